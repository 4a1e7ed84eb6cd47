#pragma once
// Typing into the main window's two editable boxes: the input filter of the input box and the
// overtype rule of the interleaved box, for key presses and for composed text alike. It carries
// out what input_rules.h decides; the rules themselves are there.

#include <functional>

class QInputMethodEvent;
class QKeyEvent;

namespace korvalin {

class TInputHint;
class TTextBox;

class TFormMainTyping {
 public:
  // `move_focus(forward)` moves the focus to the next (or previous) control as Tab does. The
  // boxes and `input_hint`, which hears of every character the input box refuses or takes, must
  // outlive this object.
  TFormMainTyping(TTextBox& input, TTextBox& interleaved, TInputHint& input_hint,
                  std::function<void(bool)> move_focus);

  // Each returns true when the event is consumed here and must not reach the box.
  bool FilterInputKey(const QKeyEvent& event);
  bool FilterInterleavedKey(const QKeyEvent& event);
  // `box` is the input box or the interleaved box.
  bool FilterComposedText(const TTextBox& box, QInputMethodEvent& event);

 private:
  // Input filter: replaces `key` by the character the input box takes, or by 0 to discard it.
  static void MemoEingabeKeyPress(char32_t& key);
  // Discards the Delete key in the interleaved box: sets `key` to 0.
  static void MemoInterLeavingKeyDown(int& key);
  // Overtype rule: a character of the alphabet replaces the character after the caret.
  void MemoInterLeavingKeyPress(char32_t& key);
  bool TypeIntoInput(char32_t key);
  void MoveFocusByTab(const QKeyEvent& event);

  TTextBox& Input_;
  TTextBox& Interleaved_;
  TInputHint& InputHint_;
  std::function<void(bool)> MoveFocus_;
};

}  // namespace korvalin
