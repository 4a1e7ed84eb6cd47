#include "text_box.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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

std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The first of `runs` that ends behind `position`.
std::vector<TTextRun>::const_iterator FirstRunEndingBehind(const std::vector<TTextRun>& runs,
                                                           std::size_t position) {
  return std::lower_bound(runs.begin(), runs.end(), position,
                          [](const TTextRun& run, std::size_t at) { return run.End() <= at; });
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
  // Queued: the box also scrolls from inside a change of its document (setPlainText), where
  // replacing the extra selections would free cursors that the document is still walking.
  connect(
      verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ShowMarksInView(); },
      Qt::QueuedConnection);
  connect(document(), &QTextDocument::contentsChange, this, &TTextBox::FollowChange);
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

void TTextBox::RefreshMarks() {
  ShowMarksInView();
  viewport()->update();
}

std::pair<int, int> TTextBox::PositionsInView() const {
  const int first = cursorForPosition(QPoint(0, 0)).position();
  const int last =
      cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position() + 1;
  return {first, last};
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
  // Finding the characters in view costs the layout of a long line: they are found again only
  // when the text, the scroll position, the size or the font has changed since.
  const TView view{document()->revision(), verticalScrollBar()->value(), viewport()->size(),
                   font()};
  if (View_ != view) {
    ViewFirst_ = cursorForPosition(QPoint(0, 0)).position();
    ViewLast_ = cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position() + 1;
    View_ = view;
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
  ShowMarksInView();
}

void TTextBox::SetMarksOutsideAlphabet(bool marked) {
  MarksOutside_ = marked;
  OutsideRuns_.clear();
  OutsideRunsLength_ = static_cast<std::size_t>(document()->characterCount() - 1);
  if (marked) OutsideRuns_ = korvalin::OutsideAlphabetRuns(Utf16(document()->toRawText()));
  viewport()->update();
}

// Follows one change of the document: `removed` characters at `position` gave way to `added`.
// Qt counts the document's closing paragraph separator along in some changes (a text set anew),
// so the lengths before and after decide how much came.
void TTextBox::FollowChange(int position, int removed, int /*added*/) {
  if (!MarksOutside_) return;
  const auto length = static_cast<std::size_t>(document()->characterCount() - 1);
  const std::size_t before = OutsideRunsLength_;
  const std::size_t at =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), before);
  const std::size_t gone =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(removed, 0)), before - at);
  if (length + gone < before || at + (length + gone - before) > length) {
    SetMarksOutsideAlphabet(true);  // a change that does not add up: search the whole text
    return;
  }
  const std::size_t come = length + gone - before;
  if (gone == before) {
    // A text set anew: one search through it, with nothing to join.
    SetMarksOutsideAlphabet(true);
    return;
  }
  QString text;
  if (come <= 64) {
    for (std::size_t i = at; i < at + come; ++i)
      text += document()->characterAt(static_cast<int>(i));
  } else {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + come), QTextCursor::KeepAnchor);
    text = cursor.selectedText();
  }
  SpliceOutsideAlphabetRuns(OutsideRuns_, at, gone, Utf16(text));
  OutsideRunsLength_ = length;
}

void TTextBox::ShowOutsideAlphabetFrames(std::vector<TTextRun> runs) {
  MarksOutside_ = false;
  OutsideRuns_ = std::move(runs);
  viewport()->update();
}

bool TTextBox::OutsideAlphabetAt(QPoint point) const {
  const std::optional<int> position = DocumentPositionAt(point);
  return position && InOutsideAlphabetRun(OutsideRuns_, static_cast<std::size_t>(*position));
}

void TTextBox::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const int line_width = MarkLineWidth(CurrentMarkPalette(), QFontInfo(font()).pixelSize());
  if (line_width > 0 && !Marks_.empty()) PaintThickLines(line_width);
  if (!OutsideRuns_.empty()) FrameOutsideAlphabet();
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

// Draws a frame around each piece of a run on each line in view. Only the lines in view are
// looked at: a long text is one block of many lines, and the first line in view is found by a
// binary search over its lines.
void TTextBox::FrameOutsideAlphabet() {
  QPainter painter(viewport());
  QPen pen(palette().color(QPalette::Text));
  const int width = std::max(1, fontMetrics().height() / 12);
  pen.setWidth(width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal inset = width / 2.0;
  // The sides stand a line's width outside the characters, in the room that the glyphs leave at
  // their edges, so that they cut no letter; two runs never touch, so their frames never meet.
  const auto frame = [&](const QPointF& origin, qreal left, qreal right, const QTextLine& line) {
    QRectF rect(left, line.y(), right - left, line.height());
    rect.translate(origin);
    painter.drawRect(rect.adjusted(inset - width, inset, width - inset, -inset));
  };

  const QPointF offset = contentOffset();
  const int bottom = viewport()->height();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF area = blockBoundingGeometry(block).translated(offset);
    if (area.top() > bottom) break;
    const QTextLayout* layout = block.layout();
    if (!block.isVisible() || layout == nullptr || layout->lineCount() == 0) continue;
    const auto block_start = static_cast<std::size_t>(block.position());
    // The first line whose bottom lies in view.
    int low = 0;
    int high = layout->lineCount();
    while (low < high) {
      const int middle = (low + high) / 2;
      if (area.top() + layout->lineAt(middle).rect().bottom() < 0) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    for (int n = low; n < layout->lineCount(); ++n) {
      const QTextLine line = layout->lineAt(n);
      if (area.top() + line.y() > bottom) break;
      const std::size_t line_start = block_start + static_cast<std::size_t>(line.textStart());
      const std::size_t line_end = line_start + static_cast<std::size_t>(line.textLength());
      for (auto run = FirstRunEndingBehind(OutsideRuns_, line_start);
           run != OutsideRuns_.end() && run->Start < line_end; ++run) {
        const auto from = static_cast<int>(std::max(run->Start, line_start) - block_start);
        const auto to = static_cast<int>(std::min(run->End(), line_end) - block_start);
        frame(area.topLeft(), line.cursorToX(from), line.cursorToX(to), line);
      }
    }
    // A line break has no width of its own: its frame stands behind the last line, a character
    // wide.
    const std::size_t separator = block_start + static_cast<std::size_t>(block.length()) - 1;
    if (block.next().isValid() && InOutsideAlphabetRun(OutsideRuns_, separator)) {
      const QTextLine last = layout->lineAt(layout->lineCount() - 1);
      const qreal left = last.cursorToX(block.length() - 1);
      frame(area.topLeft(), left, left + fontMetrics().averageCharWidth(), last);
    }
  }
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
  const std::optional<int> position = DocumentPositionAt(point);
  if (!position) return std::nullopt;
  return CharacterIndexAt(*position);
}

std::optional<int> TTextBox::DocumentPositionAt(QPoint point) const {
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
  return cursor.position();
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
