/*
 * Shows the message boxes, file dialogs and print dialog modally, so each call returns only when
 * the user has closed its window. Both kinds of message box go through ShowMessageBox, which
 * applies the zoom; the file and print dialogs are opened without it.
 */
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "window_layout.h"

namespace korvalin {

namespace {

// Qt centres a box over its owner; this one centres itself on the screen once it has its size.
// The owner still keeps it in front and modal.
class TScreenCentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The base class handles the event first, so that the centring has the last word on the
  // position.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnScreen(this);
  }
};

void ShowMessageBox(QWidget* owner, int zoom_percent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  TScreenCentredMessageBox box(icon, title, text, QMessageBox::NoButton, owner);
  if (zoom_percent != 100) {
    QFont font = box.font();
    // A 9 point font at 150 % becomes 13.5 points; at 100 % the box keeps its font untouched.
    font.setPointSizeF(font.pointSizeF() * zoom_percent / 100.0);
    box.setFont(font);
  }
  // The box is created without a standard button and gets this one, so the caption is fixed here.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void TMessageBoxDialogs::ShowError(const QString& text) {
  // The zoom is read at each call, so a change applies from the next box on.
  ShowMessageBox(Owner_, ZoomPercent(), QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void TMessageBoxDialogs::ShowInformation(const QString& text) {
  ShowMessageBox(Owner_, ZoomPercent(), QMessageBox::Information, QStringLiteral("Informationen"),
                 text);
}

std::optional<QString> TMessageBoxDialogs::AskPdfFileName(const QString& suggested) {
  const QString name =
      QFileDialog::getSaveFileName(Owner_, QStringLiteral("Als PDF speichern"), suggested,
                                   QStringLiteral("PDF-Dateien (*.pdf)"));
  // Qt reports a cancelled dialog as an empty name, which becomes no value here and in
  // AskSaveFileName.
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> TMessageBoxDialogs::AskSaveFileName(const QString& title,
                                                           const QString& suggested,
                                                           const QString& filter) {
  const QString name = QFileDialog::getSaveFileName(Owner_, title, suggested, filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

bool TMessageBoxDialogs::AskPrintSettings(QPrinter& printer) {
  // The dialog works on the caller's printer object, which carries the chosen settings back.
  QPrintDialog dialog(&printer, Owner_);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace korvalin
