#include "text_box.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <optional>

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
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ShowMarksInView(); });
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

void TTextBox::RefreshMarks() {
  ShowMarksInView();
  viewport()->update();
}

int TTextBox::PositionOf(std::size_t index) const {
  const int length = document()->characterCount() - 1;
  if (MarkOffsets_.empty()) return static_cast<int>(std::min<std::size_t>(index, length));
  return MarkOffsets_[std::min(index, MarkOffsets_.size() - 1)];
}

std::pair<int, int> TTextBox::PositionsInView() const {
  const int first = cursorForPosition(QPoint(0, 0)).position();
  const int last =
      cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position() + 1;
  return {first, last};
}

void TTextBox::ShowMarksInView() {
  const int length = document()->characterCount() - 1;
  const auto [first, last] = PositionsInView();
  QList<QTextEdit::ExtraSelection> selections;
  for (const TMarkRange& mark : Marks_) {
    const int start = PositionOf(mark.Start);
    const int end = PositionOf(mark.Start + mark.Length);
    if (end < first || start > last) continue;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document());
    selection.cursor.setPosition(std::max(start, first));
    selection.cursor.setPosition(std::min(end, length), QTextCursor::KeepAnchor);
    selection.format = MarkFormat(mark.Kind);
    selections.append(selection);
  }
  setExtraSelections(selections);
}

void TTextBox::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const int line_width = MarkLineWidth(CurrentMarkPalette(), QFontInfo(font()).pixelSize());
  if (line_width > 0 && !Marks_.empty()) PaintThickLines(line_width);
}

void TTextBox::PaintThickLines(int line_width) {
  const int length = document()->characterCount() - 1;
  const auto [first, view_end] = PositionsInView();
  const int last = std::min(view_end, length);
  if (last <= first) return;
  // The kind of mark at each position in view; the later mark wins, as its colour does.
  std::vector<std::optional<TMarkKind>> kinds(static_cast<std::size_t>(last - first));
  for (const TMarkRange& mark : Marks_) {
    const int start = std::max(PositionOf(mark.Start), first);
    const int end = std::min(PositionOf(mark.Start + mark.Length), last);
    for (int position = start; position < end; ++position)
      kinds[static_cast<std::size_t>(position - first)] = mark.Kind;
  }

  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink = palette().color(QPalette::Text);
  const QFontMetrics metrics(font());
  QTextCursor cursor(document());
  for (int position = first; position < last; position = CharacterEndAt(position)) {
    const std::optional<TMarkKind> kind = kinds[static_cast<std::size_t>(position - first)];
    const QChar character = document()->characterAt(position);
    if (!kind.has_value() || character == QChar::ParagraphSeparator) continue;
    cursor.setPosition(position);
    const QRect here = cursorRect(cursor);
    cursor.setPosition(CharacterEndAt(position));
    const QRect next = cursorRect(cursor);
    const int left = here.left();
    const int right =
        next.top() == here.top() ? next.left() : left + metrics.horizontalAdvance(character);
    if (right <= left) continue;
    const int baseline = here.top() + metrics.ascent();
    const int under = std::min(baseline + 1, here.bottom() - 2 * line_width + 1);
    const int strike = baseline - metrics.xHeight() / 2 - line_width / 2;
    const auto bar = [&](int top) { painter.fillRect(left, top, right - left, line_width, ink); };
    switch (*kind) {
      case TMarkKind::WordStripe:  // dots a line's width wide, a line's width apart
        for (int x = left - left % (2 * line_width); x < right; x += 2 * line_width) {
          const int dot_left = std::max(x, left);
          painter.fillRect(dot_left, under, std::min(x + line_width, right) - dot_left, line_width,
                           ink);
        }
        break;
      case TMarkKind::Damaged: {  // a zigzag as high as two lines' widths
        QPen pen(ink, line_width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        QPolygon wave;
        const int period = 4 * line_width;
        for (int x = left - left % period; x <= right + period; x += period / 2) {
          const bool up = (x / (period / 2)) % 2 == 0;
          wave << QPoint(std::clamp(x, left, right), under + (up ? 0 : line_width));
        }
        painter.setClipRect(left, under - line_width, right - left, 3 * line_width);
        painter.drawPolyline(wave);
        painter.setClipping(false);
        break;
      }
      case TMarkKind::Corrected:
        bar(under);
        break;
      case TMarkKind::Uncorrectable:
        bar(strike);
        break;
      case TMarkKind::WrongOutput:
        bar(strike);
        bar(under);
        break;
    }
  }
}

void TTextBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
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
