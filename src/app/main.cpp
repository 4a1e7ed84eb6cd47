// The program entry: the command line first, then the application, the main window (whose
// creation names the help file), the hidden about box, then the event loop, which shows the main
// window. A class set asked for on the command line is written without any window.

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <optional>
#include <vector>

#include "class_set_memory.h"
#include "command_line.h"
#include "dialogs.h"
#include "form_main.h"
#include "qt_translations.h"
#include "shell.h"
#include "unit_about.h"
#include "zoom_memory.h"

namespace {

int Print(const korvalin::TCommandLineOutcome& outcome) {
  std::fputs(outcome.Output.toLocal8Bit().constData(), stdout);
  std::fputs(outcome.Error.toLocal8Bit().constData(), stderr);
  return outcome.ExitCode;
}

// Paints the class set's pages on Qt's offscreen platform, which needs no display; a -platform
// given on the command line still wins over the environment.
int WriteClassSet(int argc, char* argv[], const korvalin::TClassSetJob& job) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication painter(argc, argv);
  return Print(korvalin::RunClassSetJob(job));
}

// Reads the command line on a QCoreApplication, which needs no display, so that --help and
// --version work on a console. Returns the exit code when the program is to end without its
// window.
std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  korvalin::TCommandLineOutcome outcome;
  {
    // QCoreApplication may take out arguments it knows; QApplication is to see them all.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication console(count, arguments.data());
    outcome = korvalin::ReadCommandLine(QCoreApplication::arguments());
  }
  using TAction = korvalin::TCommandLineOutcome::TAction;
  switch (outcome.Action) {
    case TAction::OpenWindow:
      return std::nullopt;
    case TAction::WriteClassSet:
      return WriteClassSet(argc, argv, outcome.Job);
    case TAction::Exit:
      break;
  }
  return Print(outcome);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> exit_code = HandleCommandLine(argc, argv)) return *exit_code;

  QApplication application(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(KORVALIN_VERSION));
  // Names the desktop entry, so that Wayland compositors and task bars show its name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVALIN_APP_ID));
  // The window's font is "MS Sans Serif"; Linux has no such font, and Liberation Sans has the
  // metrics the layout was drawn with.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  // Before the first window: Qt's own dialogs and buttons speak German, as the program does.
  if (!korvalin::InstallGermanQtTranslations(application)) {
    std::fputs(
        "Qt's German translations (qtbase_de.qm) are missing: Qt's own dialogs stay English\n",
        stderr);
  }

  korvalin::TMessageBoxDialogs dialogs;
  korvalin::TDesktopShell shell;
  korvalin::TFormMain FormMain(dialogs, shell);
  dialogs.SetOwner(&FormMain);
  korvalin::TAboutBox AboutBox(shell);
  FormMain.SetAboutBox(&AboutBox);
  korvalin::TSettingsZoomMemory zoom_memory;  // the zoom of the last start, for the projector
  FormMain.SetZoomMemory(&zoom_memory);
  korvalin::TSettingsClassSetMemory class_set_memory;  // the worksheet dialog's last choices
  FormMain.SetClassSetMemory(&class_set_memory);

  FormMain.show();
  return QApplication::exec();
}
