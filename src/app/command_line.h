#pragma once
// The program's command line: --help and --version print and end the program; --worksheet
// writes a class set of worksheets (with --solutions and --moodle, its solutions and Moodle
// questions) and ends the program; anything the program does not know ends it with a message and
// exit code 2; otherwise the window opens. Read before the window system is touched, so that the
// printing options need no display and the worksheets can be painted offscreen.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "class_set_writer.h"
#include "task.h"

namespace korvalin {

// Exit code for a command line the program does not understand, as in most command-line tools.
inline constexpr int CommandLineUsageError = 2;

// A class set to write, as the command line asks for it.
struct TClassSetJob {
  TClassSetRequest Request;
  TClassSetFiles Files;
  bool SeedChosen = false;  // no --seed: the program chose one, and says which
};

struct TCommandLineOutcome {
  enum class TAction { OpenWindow, Exit, WriteClassSet };
  TAction Action = TAction::OpenWindow;
  QString Output;  // for standard output
  QString Error;   // for standard error
  int ExitCode = 0;
  TClassSetJob Job;  // for WriteClassSet
};

// `arguments` starts with the program's name, as QCoreApplication::arguments() does. The options
// that every Qt program takes (-platform, -style, ...) are let through for QApplication.
TCommandLineOutcome ReadCommandLine(const QStringList& arguments);

// Writes the class set of `job` (needs a QGuiApplication; the offscreen platform will do) and
// tells what came of it: exit code 0, or a one-line message and CommandLineUsageError, with no
// file left behind.
TCommandLineOutcome RunClassSetJob(const TClassSetJob& job);

// "Korvalin <version>", the copyright and the licence, as --version prints them.
QString VersionText();

}  // namespace korvalin
