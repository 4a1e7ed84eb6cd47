#pragma once
// What a key press amounts to in a text box. Qt delivers keys, not typed characters, and their
// text differs between platforms (Ctrl+V arrives as "v" under Qt Test and as "\x16" under X11),
// so the meaning is decided from the key, its modifiers and the standard key sequences first.

#include <string>

class QKeyEvent;

namespace korvalin {

enum class TKeyKind {
  Typed,        // types the characters in Typed, control codes included (input_rules.h)
  Navigation,   // moves the caret or extends the selection: arrows, Home, End, page keys
  FocusChange,  // Tab and Shift+Tab
  Delete,       // the Delete key, with or without Shift or Ctrl, where no sequence above matched
  Ignored,      // types nothing and moves nothing: function keys, Insert, the menu key, ...
};

struct TKeyStroke {
  TKeyKind Kind = TKeyKind::Ignored;
  std::u32string Typed;
};

TKeyStroke KeyStrokeOf(const QKeyEvent& event);

}  // namespace korvalin
