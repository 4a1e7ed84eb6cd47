#pragma once
// What the main window shows of its pipeline: the texts and state of each stage, the repair
// marks (also while the user overtypes), the tooltip over a code word, and the Rechenweg of a
// word. It reads the pipeline and changes nothing in it.

#include <QObject>
#include <cstddef>
#include <optional>

#include "block_table.h"

class QHelpEvent;
class QPoint;

namespace korvalin {

class TFormMain;
class TInputHint;
class TTextBox;

class TFormMainView : public QObject {
 public:
  // `form` must have its controls and, like `input_hint`, outlive the view. Marks the characters
  // outside the alphabet in the five text boxes from now on.
  TFormMainView(TFormMain& form, TInputHint& input_hint);

  // Shows the pipeline's texts, the stage button's caption, the hint, which boxes take input,
  // the marks, and moves the focus where the stage wants it; an open Rechenweg follows. After an
  // encoding, the hint beside the input box counts the characters outside the alphabet.
  void ApplyWindowState();

  // The tooltip over the character under the event's point of `box` (a code-word box); hides
  // any tooltip behind the end of the text. Always handles the event.
  bool ShowCodeWordToolTip(TTextBox& box, const QHelpEvent& event) const;
  // The tooltip over a character outside the alphabet in `box`; false elsewhere, where the box's
  // own handling goes on.
  bool ShowOutsideAlphabetToolTip(TTextBox& box, const QHelpEvent& event) const;
  // Opens the Rechenweg for the code word under `point` of `box` (a code-word box); false when
  // no character is there.
  bool OpenRechenwegAt(TTextBox& box, const QPoint& point) const;
  // The Rechenweg of the word at the caret of the code word box or the de-interleaved box when
  // one of them has the focus, else of the first word.
  void OpenRechenwegAtCaret() const;

  // Opens the Blockansicht with the cell of the character at the caret of the focused text box
  // chosen, where there is one.
  void OpenBlockAtCaret() const;
  // Chooses, in an open Blockansicht, the cell of the character under `point` of `box`.
  void ChooseCellAt(TTextBox& box, const QPoint& point) const;
  // Highlights the character of the cell at `place` in every box that holds it; no value clears
  // the highlights.
  void HighlightCell(std::optional<TCellPlace> place) const;

 private:
  void ApplyRepairMarks();
  void ShowInterleavedMarks();
  // The cell of character `index` of `box`.
  std::optional<TCellPlace> CellOf(const TTextBox& box, std::size_t index) const;

  TFormMain& Form_;
  TInputHint& InputHint_;
};

}  // namespace korvalin
