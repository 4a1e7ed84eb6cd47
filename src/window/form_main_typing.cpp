#include "form_main_typing.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <optional>
#include <utility>

#include "input_hint.h"
#include "input_rules.h"
#include "key_stroke.h"
#include "text_box.h"

namespace korvalin {

TFormMainTyping::TFormMainTyping(TTextBox& input, TTextBox& interleaved, TInputHint& input_hint,
                                 std::function<void(bool)> move_focus)
    : Input_(input),
      Interleaved_(interleaved),
      InputHint_(input_hint),
      MoveFocus_(std::move(move_focus)) {}

void TFormMainTyping::MemoEingabeKeyPress(char32_t& key) {
  key = FilterInputCharacter(key).value_or(0);
}

void TFormMainTyping::MemoInterLeavingKeyDown(int& key) {
  if (key == Qt::Key_Delete) key = 0;
}

void TFormMainTyping::MemoInterLeavingKeyPress(char32_t& key) {
  QTextCursor cursor = Interleaved_.textCursor();
  // Document positions count a character beyond the Basic Multilingual Plane twice; the rule
  // only compares the selection start with the end, which both count alike.
  const int length = Interleaved_.document()->characterCount() - 1;
  const std::optional<TOvertype> overtype = Overtype(
      key, static_cast<std::size_t>(cursor.selectionStart()), static_cast<std::size_t>(length));
  if (!overtype) {
    key = 0;
    return;
  }
  key = overtype->Character;
  if (Interleaved_.isReadOnly()) return;  // the box itself changes nothing then
  // The whole character is replaced, both halves of a surrogate pair; the caret ends behind it.
  const auto start = static_cast<int>(overtype->Position);
  cursor.setPosition(start);
  cursor.setPosition(Interleaved_.CharacterEndAt(start), QTextCursor::KeepAnchor);
  cursor.insertText(QString::fromUcs4(&key, 1));
  Interleaved_.setTextCursor(cursor);
}

bool TFormMainTyping::FilterInputKey(const QKeyEvent& event) {
  const TKeyStroke stroke = KeyStrokeOf(event);
  switch (stroke.Kind) {
    case TKeyKind::Navigation:
      return false;
    case TKeyKind::Delete:
      InputHint_.Taken();
      return false;
    case TKeyKind::FocusChange:
      MoveFocusByTab(event);
      return true;
    case TKeyKind::Ignored:
      return true;
    case TKeyKind::Typed:
      break;
  }
  for (const char32_t key : stroke.Typed) {
    if (!TypeIntoInput(key)) continue;
    // Backspace is carried out here, whichever key typed it (Ctrl+H means nothing to the box).
    if (key == BackspaceCode) {
      QTextCursor cursor = Input_.textCursor();
      cursor.deletePreviousChar();
      Input_.setTextCursor(cursor);
      return true;
    }
    // The box carries out copy, paste and cut from this very key itself.
    return stroke.Typed.size() != 1;
  }
  return true;
}

// Feeds one typed character through the input filter and inserts what it lets through. Returns
// true for an editing command (copy, backspace, paste, cut), which the box has to carry out.
bool TFormMainTyping::TypeIntoInput(char32_t key) {
  const char32_t typed = key;
  MemoEingabeKeyPress(key);
  if (key == 0) {
    InputHint_.Refused(typed);
    return false;
  }
  InputHint_.Taken();
  if (IsEditingCommand(key)) return true;
  Input_.insertPlainText(QString::fromUcs4(&key, 1));
  return false;
}

// Tab and Shift+Tab in the two editable boxes move the focus as QWidget does (backwards with
// Shift or as Backtab, not at all with Ctrl or Alt) and never reach the box: left to the box, the
// key types a tab character whenever no other control takes the focus, as during a run, when the
// mode group is disabled and every other control takes the focus by click only.
void TFormMainTyping::MoveFocusByTab(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
  const bool backward =
      event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
  MoveFocus_(!backward);
}

bool TFormMainTyping::FilterInterleavedKey(const QKeyEvent& event) {
  const TKeyStroke stroke = KeyStrokeOf(event);
  if (stroke.Kind == TKeyKind::Delete) {
    int key = Qt::Key_Delete;
    MemoInterLeavingKeyDown(key);
    return key == 0;
  }
  if (stroke.Kind == TKeyKind::FocusChange) {
    MoveFocusByTab(event);
    return true;
  }
  if (stroke.Kind == TKeyKind::Navigation) return false;
  for (char32_t key : stroke.Typed)
    MemoInterLeavingKeyPress(key);
  return true;
}

bool TFormMainTyping::FilterComposedText(const TTextBox& box, QInputMethodEvent& event) {
  // A dead key or compose sequence counts as the characters it commits; the preview of an
  // unfinished composition is not shown.
  for (char32_t key : event.commitString().toStdU32String()) {
    if (&box == &Input_) {
      TypeIntoInput(key);  // a composed control character commands nothing
    } else {
      MemoInterLeavingKeyPress(key);
    }
  }
  event.accept();
  return true;
}

}  // namespace korvalin
