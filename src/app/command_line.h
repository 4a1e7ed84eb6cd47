#pragma once
// The program's command line: --help and --version print and end the program; anything the
// program does not know ends it with a message and exit code 2; otherwise the window opens.
// Read before the window system is touched, so that the printing options need no display.

#include <QString>
#include <QStringList>

namespace korvalin {

// Exit code for a command line the program does not understand, as in most command-line tools.
inline constexpr int CommandLineUsageError = 2;

struct TCommandLineOutcome {
  enum class TAction { OpenWindow, Exit };
  TAction Action = TAction::OpenWindow;
  QString Output;  // for standard output
  QString Error;   // for standard error
  int ExitCode = 0;
};

// `arguments` starts with the program's name, as QCoreApplication::arguments() does. The options
// that every Qt program takes (-platform, -style, ...) are let through for QApplication.
TCommandLineOutcome ReadCommandLine(const QStringList& arguments);

// "Korvalin <version>", the copyright and the licence, as --version prints them.
QString VersionText();

}  // namespace korvalin
