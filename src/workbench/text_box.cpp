#include "text_box.h"

#include <QMouseEvent>
#include <QTextDocument>

namespace korvalin {

TTextBox::TTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setWordWrapMode(QTextOption::WrapAnywhere);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::NoContextMenu);
  setUndoRedoEnabled(false);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::ClickFocus);
}

void TTextBox::SetOvertypeOnly(bool locked) {
  OvertypeOnly_ = locked;
  setAcceptDrops(!locked);
}

QString TTextBox::QText() const {
  // The raw text keeps every character as it is (toPlainText would turn a no-break space into a
  // blank); only the paragraph separator between blocks stands for a line break.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

std::u32string TTextBox::Text() const {
  return QText().toStdU32String();
}

void TTextBox::SetText(const QString& text) {
  if (text.size() == document()->characterCount() - 1 && text == QText()) return;
  setPlainText(text);
}

bool TTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return !OvertypeOnly_ && QPlainTextEdit::canInsertFromMimeData(source);
}

void TTextBox::insertFromMimeData(const QMimeData* source) {
  if (!OvertypeOnly_) QPlainTextEdit::insertFromMimeData(source);
}

void TTextBox::mousePressEvent(QMouseEvent* event) {
  if (OvertypeOnly_) {
    if (event->button() == Qt::MiddleButton) return;  // X11 selection paste
    // A press inside the selection would start dragging it out, and a move drag removes the
    // dragged text; dropping the selection first turns the press into a plain click.
    if (event->button() == Qt::LeftButton && textCursor().hasSelection()) {
      QTextCursor cursor = textCursor();
      cursor.clearSelection();
      setTextCursor(cursor);
    }
  }
  QPlainTextEdit::mousePressEvent(event);
}

}  // namespace korvalin
