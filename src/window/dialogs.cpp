#include "dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace korvalin {

namespace {

void ShowMessageBox(QWidget* owner, int zoom_percent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, owner);
  if (zoom_percent != 100) {
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * zoom_percent / 100.0);
    box.setFont(font);
  }
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void TMessageBoxDialogs::ShowError(const QString& text) {
  ShowMessageBox(Owner_, ZoomPercent(), QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void TMessageBoxDialogs::ShowInformation(const QString& text) {
  ShowMessageBox(Owner_, ZoomPercent(), QMessageBox::Information, QStringLiteral("Informationen"),
                 text);
}

}  // namespace korvalin
