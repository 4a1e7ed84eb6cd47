/*
 * Carries the pipeline's state into the main window and links characters in its text boxes to the
 * Rechenweg and the Blockansicht. ApplyWindowState pushes a whole stage into the controls at once.
 * In the other direction, a mouse point or caret becomes a character index, then a code word or
 * table cell, which the matching window opens or selects. A cell chosen in the Blockansicht comes
 * back by signal to HighlightCell. The view keeps no copy of texts or indexes, so each call reads
 * the pipeline and the table afresh.
 */
#include "form_main_view.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <optional>

#include "block_model.h"
#include "form_block.h"
#include "form_main.h"
#include "form_rechenweg.h"
#include "input_hint.h"
#include "outside_alphabet.h"
#include "repair_marks.h"
#include "text_box.h"
#include "walkthrough.h"

namespace korvalin {

namespace {

QString ToQString(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

// Any box other than MemoRSC counts as decoding, so this gives a meaningful answer only for the
// two code-word boxes.
TWalkKind WalkKindOf(const TFormMain& form, const TTextBox& box) {
  return &box == form.MemoRSC ? TWalkKind::Encoding : TWalkKind::Decoding;
}

}  // namespace

// The form's controls, FormBlock and FormRechenweg must exist by now, because their pointers are
// used at once. With `this` as context, the connections end with the view.
TFormMainView::TFormMainView(TFormMain& form, TInputHint& input_hint)
    : Form_(form), InputHint_(input_hint) {
  for (TTextBox* box : {Form_.MemoEingabe, Form_.MemoRSC, Form_.MemoInterLeaving,
                        Form_.MemoReInterleaving, Form_.MemoAusgabe}) {
    box->SetMarksOutsideAlphabet(true);
  }
  // Overtyped characters are marked while the user types.
  connect(Form_.MemoInterLeaving, &QPlainTextEdit::textChanged, this,
          [this] { ShowInterleavedMarks(); });
  // The signal also arrives without a place; HighlightCell then clears every box.
  connect(Form_.FormBlock, &TFormBlock::CellChosen, this,
          [this](std::optional<TCellPlace> place) { HighlightCell(place); });
  // A table row is the index of a code word. It does not say which calculation is wanted, so the
  // pipeline's preferred kind decides.
  connect(Form_.FormBlock, &TFormBlock::RechenwegAsked, this, [this](std::size_t row) {
    Form_.FormRechenweg->ShowWord(PreferredWalkKind(Form_.Pipeline()), row);
  });
  // ShowBlock has to come before SelectCell, since a hidden Blockansicht takes the current run
  // only when shown. Column 0 selects the first cell of the word's row.
  connect(Form_.FormRechenweg, &TFormRechenweg::BlockViewAsked, this, [this](std::size_t row) {
    Form_.FormBlock->ShowBlock();
    Form_.FormBlock->SelectCell({row, 0});
  });
}

// The order matters: texts first, then what may be edited, then the marks, which are computed from
// the text now standing in the interleaved box. The open windows follow, and the focus moves last.
void TFormMainView::ApplyWindowState() {
  const TCodingPipeline& pipeline = Form_.Pipeline();
  Form_.MemoRSC->SetText(ToQString(pipeline.CodeText()));
  Form_.MemoInterLeaving->SetText(ToQString(pipeline.InterleavedText()));
  Form_.MemoReInterleaving->SetText(ToQString(pipeline.DeinterleavedText()));
  Form_.MemoAusgabe->SetText(ToQString(pipeline.OutputText()));
  Form_.Edit->setText(ToQString(pipeline.StatusLine()));
  Form_.BitBtnOk->setText(ToQString(pipeline.ButtonCaption()));
  Form_.LabelHinweis->setVisible(pipeline.HintVisible());
  Form_.MemoInterLeaving->setReadOnly(!pipeline.InterleavedEditable());
  // In Qt, setReadOnly(true) resets the interaction flags to mouse selection without the keyboard.
  // KeepCaretKeys must therefore follow it, and again on each call.
  if (Form_.MemoInterLeaving->isReadOnly()) KeepCaretKeys(*Form_.MemoInterLeaving);
  Form_.MemoInterLeaving->SetOvertypeOnly(pipeline.InterleavedEditable());
  Form_.GroupBox->setEnabled(pipeline.ModeGroupEnabled());
  ApplyRepairMarks();
  // Only an encoding leads to this stage.
  if (pipeline.Stage() == TStage::Interleave) {
    InputHint_.Encoded(CountOutsideAlphabet(pipeline.InputText()));
  }
  if (Form_.FormRechenweg->isVisible()) Form_.FormRechenweg->Refresh();
  // A hidden Blockansicht takes the run when it is shown.
  if (Form_.FormBlock->isVisible()) Form_.FormBlock->Refresh();
  // The focus is set after the controls are enabled or disabled: disabling the mode group while it
  // holds the focus makes Qt pass the focus on, and this choice must have the last word. ftNone
  // leaves the focus where it is.
  switch (pipeline.FocusTarget()) {
    case TFocusTarget::ftInput:
      Form_.MemoEingabe->setFocus();
      break;
    case TFocusTarget::ftInterleaved:
      Form_.MemoInterLeaving->setFocus();
      break;
    case TFocusTarget::ftNone:
      break;
  }
}

// Compares the pipeline with the interleaved box's own text, so characters overtyped there count
// even before the pipeline has them. The input box gets no repair marks.
void TFormMainView::ApplyRepairMarks() {
  const TRepairMarks marks = ComputeRepairMarks(Form_.Pipeline(), Form_.MemoInterLeaving->Text());
  Form_.MemoRSC->SetMarks(marks.Code);
  Form_.MemoInterLeaving->SetMarks(marks.Interleaved);
  Form_.MemoReInterleaving->SetMarks(marks.Deinterleaved);
  Form_.MemoAusgabe->SetMarks(marks.Output);
}

// Runs on each textChanged of the interleaved box. Outside the editable stage it leaves the marks
// to ApplyRepairMarks.
void TFormMainView::ShowInterleavedMarks() {
  const TCodingPipeline& pipeline = Form_.Pipeline();
  if (!pipeline.InterleavedEditable()) return;
  Form_.MemoInterLeaving->SetMarks(
      ComputeInterleavedMarks(pipeline, Form_.MemoInterLeaving->Text()));
}

bool TFormMainView::ShowCodeWordToolTip(TTextBox& box, const QHelpEvent& event) const {
  const std::optional<std::size_t> index = box.CharacterAt(event.pos());
  if (!index) {
    QToolTip::hideText();
    return true;
  }
  const TCodingPipeline& pipeline = Form_.Pipeline();
  QString text = ToQString(DescribeCodeWord(pipeline, pipeline.CodeWordOf(*index)));
  if (box.OutsideAlphabetAt(event.pos())) {
    text += QStringLiteral("\nDieses Zeichen ") + ToQString(std::u32string(OutsideAlphabetNote));
  }
  QToolTip::showText(event.globalPos(), text + QStringLiteral("\nRechenweg: Doppelklick oder F2\nBlockansicht: F3"),
                     &box);
  return true;
}

bool TFormMainView::ShowOutsideAlphabetToolTip(TTextBox& box, const QHelpEvent& event) const {
  if (!box.OutsideAlphabetAt(event.pos())) return false;
  QToolTip::showText(event.globalPos(), ToQString(std::u32string(OutsideAlphabetNote)), &box);
  return true;
}

// The box decides the kind: the same word opens as an encoding from MemoRSC and as a decoding from
// MemoReInterleaving.
bool TFormMainView::OpenRechenwegAt(TTextBox& box, const QPoint& point) const {
  const std::optional<std::size_t> index = box.CharacterAt(point);
  if (!index) return false;
  Form_.FormRechenweg->ShowWord(WalkKindOf(Form_, box), Form_.Pipeline().CodeWordOf(*index));
  return true;
}

void TFormMainView::OpenRechenwegAtCaret() const {
  const TCodingPipeline& pipeline = Form_.Pipeline();
  QWidget* focus = QApplication::focusWidget();
  for (TTextBox* box : {Form_.MemoRSC, Form_.MemoReInterleaving}) {
    if (focus != box) continue;
    const TWalkKind kind = WalkKindOf(Form_, *box);
    // If the focused box's kind has no words to show, the search ends and the call below the loop
    // opens word 0 of the preferred kind.
    if (WalkableWords(pipeline, kind) == 0) break;
    // The caret's document position counts UTF-16 units, so it is converted before it serves as a
    // character index.
    const std::size_t caret = box->CharacterIndexAt(box->textCursor().position());
    Form_.FormRechenweg->ShowWord(kind, pipeline.CodeWordOf(caret));
    return;
  }
  Form_.FormRechenweg->ShowWord(PreferredWalkKind(pipeline), 0);
}

// The table knows three numberings: code and de-interleaved text share the word order, the
// interleaved text has the sending order, and input and output share the data order. A box not
// named here is treated as data.
std::optional<TCellPlace> TFormMainView::CellOf(const TTextBox& box, std::size_t index) const {
  const TBlockTable& table = Form_.FormBlock->Model().Table();
  if (&box == Form_.MemoRSC || &box == Form_.MemoReInterleaving)
    return table.CellOfWordIndex(index);
  if (&box == Form_.MemoInterLeaving) return table.CellOfSendIndex(index);
  return table.CellOfDataIndex(index);
}

void TFormMainView::OpenBlockAtCaret() const {
  std::optional<TCellPlace> place;
  for (TTextBox* box : {Form_.MemoEingabe, Form_.MemoRSC, Form_.MemoInterLeaving,
                        Form_.MemoReInterleaving, Form_.MemoAusgabe}) {
    // The focus is read before ShowBlock, which may move it to the other window. With no text box
    // focused, the table opens without a new selection.
    if (QApplication::focusWidget() != box) continue;
    place = CellOf(*box, box->CharacterIndexAt(box->textCursor().position()));
  }
  Form_.FormBlock->ShowBlock();
  if (place) Form_.FormBlock->SelectCell(*place);
}

void TFormMainView::ChooseCellAt(TTextBox& box, const QPoint& point) const {
  if (!Form_.FormBlock->isVisible()) return;
  const std::optional<std::size_t> index = box.CharacterAt(point);
  if (!index) return;
  if (const std::optional<TCellPlace> place = CellOf(box, *index)) {
    Form_.FormBlock->SelectCell(*place);
  }
}

void TFormMainView::HighlightCell(std::optional<TCellPlace> place) const {
  const TCodingPipeline& pipeline = Form_.Pipeline();
  const TBlockTable& table = Form_.FormBlock->Model().Table();
  // Each box shows its character of the cell where its text still holds it.
  const auto within = [place](std::optional<std::size_t> index, std::size_t length) {
    return place && index && *index < length ? index : std::nullopt;
  };
  // Without a place all three indexes are empty, which clears all five boxes in one pass.
  const std::optional<std::size_t> word = place ? table.WordIndex(*place) : std::nullopt;
  const std::optional<std::size_t> data = place ? table.DataIndex(*place) : std::nullopt;
  const std::optional<std::size_t> send = place ? table.SendIndex(*place) : std::nullopt;
  Form_.MemoRSC->SetHighlight(within(word, pipeline.CodeText().size()));
  Form_.MemoInterLeaving->SetHighlight(within(send, pipeline.InterleavedText().size()));
  Form_.MemoReInterleaving->SetHighlight(within(word, pipeline.DeinterleavedText().size()));
  Form_.MemoEingabe->SetHighlight(within(data, pipeline.InputText().size()));
  Form_.MemoAusgabe->SetHighlight(within(data, pipeline.OutputText().size()));
}

}  // namespace korvalin
