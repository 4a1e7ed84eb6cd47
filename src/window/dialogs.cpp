#include "dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace korvalin {

namespace {

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, owner);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void TMessageBoxDialogs::ShowError(const QString& text) {
  ShowMessageBox(Owner_, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void TMessageBoxDialogs::ShowInformation(const QString& text) {
  ShowMessageBox(Owner_, QMessageBox::Information, QStringLiteral("Informationen"), text);
}

}  // namespace korvalin
