// The program entry: the application, the main window (whose creation names the help file), the
// hidden about box, then the event loop, which shows the main window.

#include <QApplication>
#include <QFont>

#include "dialogs.h"
#include "form_main.h"
#include "shell.h"
#include "unit_about.h"
#include "zoom_memory.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The window's font is "MS Sans Serif"; Linux has no such font, and Liberation Sans has the
  // metrics the layout was drawn with.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  korvalin::TMessageBoxDialogs dialogs;
  korvalin::TDesktopShell shell;
  korvalin::TFormMain FormMain(dialogs, shell);
  dialogs.SetOwner(&FormMain);
  korvalin::TAboutBox AboutBox(shell);
  FormMain.SetAboutBox(&AboutBox);
  korvalin::TSettingsZoomMemory zoom_memory;  // the zoom of the last start, for the projector
  FormMain.SetZoomMemory(&zoom_memory);

  FormMain.show();
  return QApplication::exec();
}
