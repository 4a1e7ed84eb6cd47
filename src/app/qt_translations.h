#pragma once
// Qt draws some dialogs itself (the file and print dialogs, the buttons of message boxes); their
// words come from Qt's own translations, which the program loads in German whatever language
// the desktop speaks, so that every word on the screen is German.

class QCoreApplication;

namespace korvalin {

// Installs Qt's German translations (qtbase_de.qm from Qt's translations folder) on
// `application`, which owns them. Returns false, and Qt's dialogs stay English, where the file
// is missing.
bool InstallGermanQtTranslations(QCoreApplication& application);

}  // namespace korvalin
