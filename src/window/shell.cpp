#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace korvalin {

void TDesktopShell::Open(const QString& target, TShowMode /*mode*/) {
  const QUrl address(target, QUrl::StrictMode);
  const bool is_address = address.isValid() && address.scheme().size() > 1;
  QDesktopServices::openUrl(is_address ? address
                                       : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

}  // namespace korvalin
