#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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

std::optional<QString> TMessageBoxDialogs::AskPdfFileName(const QString& suggested) {
  const QString name =
      QFileDialog::getSaveFileName(Owner_, QStringLiteral("Als PDF speichern"), suggested,
                                   QStringLiteral("PDF-Dateien (*.pdf)"));
  if (name.isEmpty()) return std::nullopt;
  return name;
}

bool TMessageBoxDialogs::AskPrintSettings(QPrinter& printer) {
  QPrintDialog dialog(&printer, Owner_);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace korvalin
