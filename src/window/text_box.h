#pragma once
// A multi-line text box that wraps its one long line anywhere (word wrap is quadratic on long
// runs without blanks), keeps no undo history, offers no context menu, and can be locked to
// overtyping: then no paste, drop, drag or middle-button paste can lengthen or shorten it.

#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <vector>

#include "outside_alphabet.h"
#include "repair_marks.h"

namespace korvalin {

class TTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TTextBox(QWidget* parent = nullptr);

  // While locked, the only edits are those the window makes itself.
  void SetOvertypeOnly(bool locked);
  bool OvertypeOnly() const { return OvertypeOnly_; }

  // The text exactly as held, one code point per character, line breaks as "\n".
  std::u32string Text() const;
  QString QText() const;
  // Shows a text that the program produced: replaces the whole text when it differs from what the
  // box holds, and drops any selection, so that no selection made earlier covers the marks.
  void SetText(const QString& text);

  // Paints the backgrounds of the given ranges (in characters, that is code points) in the
  // colours of their kinds; later ranges paint over earlier ones. Only the ranges in view are
  // handed to the text layout, and again whenever the view scrolls: on a long text the
  // layout's cost grows with every range it is given.
  void SetMarks(std::vector<TMarkRange> marks);
  // Frames every run of characters outside the alphabet, however they came into the box (only
  // pasting brings them into the input box; the display boxes show them as they travel on).
  // The runs follow every change of the text at the change's own cost; the frame is a line of
  // the text's colour, so it keeps apart from the marks' background colours.
  void SetMarksOutsideAlphabet(bool marked);
  // The runs of characters outside the alphabet, in document positions; empty while unmarked.
  const std::vector<TTextRun>& OutsideAlphabetRuns() const { return OutsideRuns_; }
  // Whether the character under a point of the viewport is marked as outside the alphabet.
  bool OutsideAlphabetAt(QPoint point) const;

  // Highlights character `index` on top of the marks (the cell chosen in the "Blockansicht") and
  // scrolls it into view; it never moves the caret or the selection. No value: no highlight.
  void SetHighlight(std::optional<std::size_t> index);
  std::optional<std::size_t> Highlight() const { return Highlight_; }
  // The number of characters before a position of the text document (which counts a character
  // beyond the Basic Multilingual Plane twice).
  std::size_t CharacterIndexAt(int document_position) const;
  // The document position behind the character that starts at `document_position`: one further,
  // or two for a character beyond the Basic Multilingual Plane.
  int CharacterEndAt(int document_position) const;
  // The index of the character under a point of the viewport, or no value where the point lies
  // behind the end of the text.
  std::optional<std::size_t> CharacterAt(QPoint point) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowMarksInView();
  // The document position of the character under a point of the viewport.
  std::optional<int> DocumentPositionAt(QPoint point) const;
  void FollowChange(int position, int removed, int added);
  void FrameOutsideAlphabet();
  // The document position of character `index`, clamped to the end of the text.
  int PositionOf(std::size_t index) const;
  // Scrolls so that the character at `position` is in view, without touching the caret.
  void ScrollTo(int position);

  bool OvertypeOnly_ = false;
  std::vector<TMarkRange> Marks_;
  // Document position of each character and of the end, kept only while the text holds
  // characters beyond the Basic Multilingual Plane (otherwise both counts agree).
  std::vector<int> MarkOffsets_;
  bool MarksOutside_ = false;
  std::vector<TTextRun> OutsideRuns_;
  std::size_t OutsideRunsLength_ = 0;  // the length of the text that OutsideRuns_ belong to
  std::optional<std::size_t> Highlight_;
};

// A read-only box keeps a caret that the arrow keys move, so that the keyboard reaches every
// character (and the word at the caret) as the mouse does; Qt gives a read-only box the mouse only.
inline void KeepCaretKeys(TTextBox& box) {
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace korvalin
