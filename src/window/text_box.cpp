#include "text_box.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "mark_colours.h"

namespace korvalin {

namespace {

// Whether UTF-16 unit `i` of `text` begins a character, that is, is not the second half of a
// surrogate pair.
bool BeginsCharacter(const QString& text, qsizetype i) {
  return !(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
}

}  // namespace

TTextBox::TTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setWordWrapMode(QTextOption::WrapAnywhere);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::NoContextMenu);
  setUndoRedoEnabled(false);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    ViewKnown_ = false;
    ShowMarksInView();
  });
  // The characters in view, noted by ShowMarksInView, hold until the text changes.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { ViewKnown_ = false; });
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
  if (text.size() == document()->characterCount() - 1 && text == QText()) {
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return;
    cursor.clearSelection();
    setTextCursor(cursor);
    return;
  }
  setPlainText(text);
}

void TTextBox::SetMarks(std::vector<TMarkRange> marks) {
  Marks_ = std::move(marks);
  MarkOffsets_.clear();
  const QString text = QText();
  if (std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isSurrogate(); })) {
    MarkOffsets_.reserve(static_cast<std::size_t>(text.size()) + 1);
    for (int i = 0; i < text.size(); ++i) {
      if (BeginsCharacter(text, i)) MarkOffsets_.push_back(i);
    }
    MarkOffsets_.push_back(static_cast<int>(text.size()));
  }
  ShowMarksInView();
}

int TTextBox::PositionOf(std::size_t index) const {
  const int length = document()->characterCount() - 1;
  if (MarkOffsets_.empty()) return static_cast<int>(std::min<std::size_t>(index, length));
  return MarkOffsets_[std::min(index, MarkOffsets_.size() - 1)];
}

void TTextBox::SetHighlight(std::optional<std::size_t> index) {
  // In a longer text every highlight costs Qt the layout of the whole line anew (about 0.15 s
  // per box at a million characters): such a text shows none.
  if (document()->characterCount() > HighlightLimit) index.reset();
  if (index == Highlight_) return;
  Highlight_ = index;
  if (index) ScrollTo(PositionOf(*index));
  ShowMarksInView();
}

void TTextBox::ScrollTo(int position) {
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid() || block.layout() == nullptr) return;
  // The box scrolls by lines of its layout; the block's own lines count from its first one.
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  if (!line.isValid()) return;
  const int target = block.firstLineNumber() + line.lineNumber();
  QScrollBar* bar = verticalScrollBar();
  const int visible = std::max(1, viewport()->height() / std::max(1, fontMetrics().height()));
  if (target < bar->value() || target >= bar->value() + visible)
    bar->setValue(std::max(0, target - visible / 2));
}

void TTextBox::ShowMarksInView() {
  const int length = document()->characterCount() - 1;
  const auto position = [this](std::size_t index) { return PositionOf(index); };
  if (!ViewKnown_) {
    ViewFirst_ = cursorForPosition(QPoint(0, 0)).position();
    ViewLast_ = cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position() + 1;
    ViewKnown_ = true;
  }
  const int first = ViewFirst_;
  const int last = ViewLast_;
  QList<QTextEdit::ExtraSelection> selections;
  for (const TMarkRange& mark : Marks_) {
    const int start = position(mark.Start);
    const int end = position(mark.Start + mark.Length);
    if (end < first || start > last) continue;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document());
    selection.cursor.setPosition(std::max(start, first));
    selection.cursor.setPosition(std::min(end, length), QTextCursor::KeepAnchor);
    selection.format = MarkFormat(mark.Kind);
    selections.append(selection);
  }
  // Like the marks, only where it is in view: a selection elsewhere costs its line's layout.
  if (Highlight_ && PositionOf(*Highlight_) < length && PositionOf(*Highlight_) >= first &&
      PositionOf(*Highlight_) <= last) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document());
    selection.cursor.setPosition(PositionOf(*Highlight_));
    selection.cursor.setPosition(CharacterEndAt(PositionOf(*Highlight_)), QTextCursor::KeepAnchor);
    selection.format.setBackground(palette().color(QPalette::Highlight));
    selection.format.setForeground(palette().color(QPalette::HighlightedText));
    selections.append(selection);
  }
  setExtraSelections(selections);
}

void TTextBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  ViewKnown_ = false;
  ShowMarksInView();
}

std::size_t TTextBox::CharacterIndexAt(int document_position) const {
  const QString text = QText();
  const qsizetype end = std::clamp<qsizetype>(document_position, 0, text.size());
  std::size_t index = 0;
  for (qsizetype i = 0; i < end; ++i) {
    if (BeginsCharacter(text, i)) ++index;
  }
  return index;
}

int TTextBox::CharacterEndAt(int document_position) const {
  const QTextDocument* doc = document();
  const bool pair = doc->characterAt(document_position).isHighSurrogate() &&
                    doc->characterAt(document_position + 1).isLowSurrogate();
  return document_position + (pair ? 2 : 1);
}

std::optional<std::size_t> TTextBox::CharacterAt(QPoint point) const {
  QTextCursor cursor = cursorForPosition(point);
  QRect caret = cursorRect(cursor);
  // The cursor of a point is the nearest place between two characters: over the right half of a
  // character it lies behind that character, for the last character of a line even at the start
  // of the next line.
  const bool behind =
      caret.top() > point.y() || (caret.bottom() >= point.y() && caret.left() > point.x());
  if (behind && !cursor.atStart()) {
    cursor.movePosition(QTextCursor::PreviousCharacter);
    caret = cursorRect(cursor);
  }
  if (cursor.atEnd() || point.y() < caret.top() || point.y() > caret.bottom()) return std::nullopt;
  return CharacterIndexAt(cursor.position());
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
