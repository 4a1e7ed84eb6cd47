/*
 * Turns a target into a URL and hands it to the desktop.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace korvalin {

QUrl DesktopAddress(const QString& target) {
  const QUrl address(target, QUrl::StrictMode);
  // StrictMode rejects an address with a raw space, which then becomes a file path.
  if (address.isValid() && address.scheme().size() > 1) return address;
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

void TDesktopShell::Open(const QString& target, TShowMode /*mode*/) {
  QDesktopServices::openUrl(DesktopAddress(target));
}

}  // namespace korvalin
