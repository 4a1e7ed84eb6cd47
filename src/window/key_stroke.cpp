/*
 * Reduces a Qt key press to a TKeyStroke through a chain of tests in which the first match
 * decides. Named keys and the platform's editing sequences come before Ctrl with a letter, and the
 * event's own text counts only when nothing earlier applied.
 */
#include "key_stroke.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "input_rules.h"

namespace korvalin {

namespace {

TKeyStroke Typed(char32_t code) {
  return {TKeyKind::Typed, std::u32string(1, code)};
}

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

TKeyStroke KeyStrokeOf(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  // Meta counts as Alt, so Meta with a character key types nothing unless Ctrl is held too.
  const bool alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);

  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return {TKeyKind::FocusChange, {}};
  // The editing commands, whichever of their platform's keys was used.
  if (event.matches(QKeySequence::Copy)) return Typed(CopyCode);
  if (event.matches(QKeySequence::Cut)) return Typed(CutCode);
  if (event.matches(QKeySequence::Paste)) return Typed(PasteCode);
  if (event.matches(QKeySequence::SelectAll)) return Typed(SelectAllCode);
  if (event.matches(QKeySequence::Undo)) return Typed(UndoCode);
  if (event.matches(QKeySequence::Redo)) return Typed(RedoCode);
  // Must stay below the sequences: where a platform binds Shift+Delete to Cut, this test would
  // otherwise claim it first.
  if (key == Qt::Key_Delete) return {TKeyKind::Delete, {}};
  if (key == Qt::Key_Backspace) return Typed(ctrl ? DeleteCode : BackspaceCode);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return Typed(EnterCode);
  if (key == Qt::Key_Escape) return Typed(EscapeCode);
  if (IsNavigationKey(key)) return {TKeyKind::Navigation, {}};
  // Qt's letter keys are consecutive, so Ctrl+B gives 2 and Ctrl+H gives 8, whatever text the
  // event carries. Ctrl with any other key is ignored.
  if (ctrl && !alt) {
    // Ctrl with a letter types that letter's control code, as a terminal would.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      return Typed(static_cast<char32_t>(key - Qt::Key_A + 1));
    return {};
  }
  if (alt && !ctrl) return {};  // menu accelerators type nothing; Ctrl+Alt may be AltGr
  const QString text = event.text();
  if (text.isEmpty()) return {};
  // Converts to whole code points, so a character outside the BMP arrives as one element, not as
  // two surrogates.
  return {TKeyKind::Typed, text.toStdU32String()};
}

}  // namespace korvalin
