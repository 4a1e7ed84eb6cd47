#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace korvalin {

bool InstallGermanQtTranslations(QCoreApplication& application) {
  auto translator = std::make_unique<QTranslator>();
  // German by name rather than the desktop's locale, which may be any language.
  if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  translator.release()->setParent(&application);
  return true;
}

}  // namespace korvalin
