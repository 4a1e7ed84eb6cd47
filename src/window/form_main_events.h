#pragma once
// Routes what the user does in the main window's five text boxes: key presses and composed text
// to the typing rules, the right-button notice, no context menu, the focus left where a
// right-button press found it, and the double-click and tooltip over a code word to the view.

#include <QObject>
#include <QPointer>
#include <functional>

#include "form_main_typing.h"

class QMouseEvent;
class QWidget;

namespace korvalin {

class TDialogs;
class TFormMain;
class TFormMainView;
class TInputHint;
class TTextBox;

class TFormMainEvents : public QObject {
 public:
  // Watches the text boxes of `form` from now on. `move_focus(forward)` moves the focus as Tab
  // does. `form`, `dialogs` and `view` must outlive this object.
  TFormMainEvents(TFormMain& form, TDialogs& dialogs, const TFormMainView& view,
                  TInputHint& input_hint, std::function<void(bool)> move_focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The box whose frame or viewport `watched` is, or nullptr.
  TTextBox* BoxOf(const QObject* watched) const;
  // The code-word box (code words or de-interleaved) whose viewport `watched` is, or nullptr.
  TTextBox* CodeWordBoxOf(const QObject* watched) const;
  bool MousePress(TTextBox& box, const QObject* watched, const QMouseEvent& mouse,
                  bool double_click);
  // Right-button notice, for all five text boxes.
  void MemoEingabeMouseDown(Qt::MouseButton button);
  // Gives the focus back to where it was before a right-button press moved it into `box`.
  void KeepFocusAwayFrom(TTextBox& box);

  TFormMain& Form_;
  TDialogs& Dialogs_;
  const TFormMainView& View_;
  TFormMainTyping Typing_;
  // The box that the latest mouse press gave the focus to, until that press arrives, and the
  // widget that had the focus before.
  TTextBox* MouseFocusedBox_ = nullptr;
  QPointer<QWidget> FocusBeforeMouse_;
};

}  // namespace korvalin
