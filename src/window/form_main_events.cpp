/*
 * Watches the five text boxes of the main window and decides what becomes of an event before the
 * box sees it. One event filter sits on each box and on its viewport, because keys, composed text
 * and focus arrive at the box while mouse presses and tooltips arrive at the viewport. Typing goes
 * to Typing_, and tooltips, cell choice and the Rechenweg go to View_. A right-button press is
 * answered with a message and gives the focus back, which relies on two members filled in by the
 * focus change that comes just before the press.
 */
#include "form_main_events.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "dialogs.h"
#include "form_main.h"
#include "form_main_view.h"
#include "text_box.h"

namespace korvalin {

// The boxes are dereferenced here, so the form must have placed its controls first.
TFormMainEvents::TFormMainEvents(TFormMain& form, TDialogs& dialogs, const TFormMainView& view,
                                 TInputHint& input_hint, std::function<void(bool)> move_focus)
    : Form_(form),
      Dialogs_(dialogs),
      View_(view),
      Typing_(*form.MemoEingabe, *form.MemoInterLeaving, input_hint, std::move(move_focus)) {
  for (TTextBox* box : {Form_.MemoEingabe, Form_.MemoRSC, Form_.MemoInterLeaving,
                        Form_.MemoReInterleaving, Form_.MemoAusgabe}) {
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }
  // Qt moves the focus to a text box on any button's press before the press reaches the
  // event filter; a right-button press must leave it where it was, so the filter needs to know
  // where that was.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // Qt delivers FocusIn before it emits focusChanged, so the filter has already noted the box
    // when this runs. Other focus changes, by Tab for instance, leave the remembered widget alone.
    if (now != nullptr && now == MouseFocusedBox_) FocusBeforeMouse_ = old;
  });
}

TTextBox* TFormMainEvents::BoxOf(const QObject* watched) const {
  for (TTextBox* box : {Form_.MemoEingabe, Form_.MemoRSC, Form_.MemoInterLeaving,
                        Form_.MemoReInterleaving, Form_.MemoAusgabe}) {
    if (watched == box || watched == box->viewport()) return box;
  }
  return nullptr;
}

// Matches viewports only, since the mouse positions passed on with the result are in viewport
// coordinates.
TTextBox* TFormMainEvents::CodeWordBoxOf(const QObject* watched) const {
  if (watched == Form_.MemoRSC->viewport()) return Form_.MemoRSC;
  if (watched == Form_.MemoReInterleaving->viewport()) return Form_.MemoReInterleaving;
  return nullptr;
}

bool TFormMainEvents::eventFilter(QObject* watched, QEvent* event) {
  TTextBox* box = BoxOf(watched);
  if (box == nullptr) return QObject::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::FocusIn:
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        MouseFocusedBox_ = box;  // only a box itself gets the focus
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return MousePress(*box, watched, *static_cast<QMouseEvent*>(event),
                        event->type() == QEvent::MouseButtonDblClick);
    case QEvent::ContextMenu:
      return true;  // no context menu, also not from the menu key or Shift+F10
    case QEvent::ToolTip:
      if (TTextBox* code_words = CodeWordBoxOf(watched)) {
        return View_.ShowCodeWordToolTip(*code_words, *static_cast<QHelpEvent*>(event));
      }
      // On the box itself the first test fails, so the event goes on to the box unhandled.
      return watched == box->viewport() &&
             View_.ShowOutsideAlphabetToolTip(*box, *static_cast<QHelpEvent*>(event));
    case QEvent::KeyPress:
      if (watched == Form_.MemoEingabe) {
        return Typing_.FilterInputKey(*static_cast<QKeyEvent*>(event));
      }
      if (watched == Form_.MemoInterLeaving) {
        return Typing_.FilterInterleavedKey(*static_cast<QKeyEvent*>(event));
      }
      return false;
    case QEvent::InputMethod:
      if (watched == Form_.MemoEingabe || watched == Form_.MemoInterLeaving) {
        return Typing_.FilterComposedText(*box, *static_cast<QInputMethodEvent*>(event));
      }
      return false;
    default:
      return false;
  }
}

bool TFormMainEvents::MousePress(TTextBox& box, const QObject* watched, const QMouseEvent& mouse,
                                 bool double_click) {
  // Taking the note clears it, so it counts for this one press. It is null when the box already
  // had the focus, and then there is nothing to give back.
  TTextBox* focused_by_press = std::exchange(MouseFocusedBox_, nullptr);
  const bool right = mouse.button() == Qt::RightButton;
  // Example: the caret is in MemoEingabe and the right button goes down on MemoRSC. FocusIn notes
  // MemoRSC, focusChanged notes MemoEingabe, and here the focus returns to MemoEingabe before the
  // message opens.
  if (right && focused_by_press == &box) KeepFocusAwayFrom(box);
  MemoEingabeMouseDown(mouse.button());
  if (right) return true;
  // A double-click is preceded by an ordinary press, which has already chosen the cell. The press
  // is not consumed, so the box still places its caret.
  if (!double_click && mouse.button() == Qt::LeftButton && watched == box.viewport()) {
    View_.ChooseCellAt(box, mouse.position().toPoint());
  }
  TTextBox* code_words = CodeWordBoxOf(watched);
  if (double_click && mouse.button() == Qt::LeftButton && code_words != nullptr) {
    return View_.OpenRechenwegAt(*code_words, mouse.position().toPoint());
  }
  return false;
}

void TFormMainEvents::MemoEingabeMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    Dialogs_.ShowInformation(QStringLiteral("Kein Kontextmen\u00fc m\u00f6glich"));
  }
}

void TFormMainEvents::KeepFocusAwayFrom(TTextBox& box) {
  QWidget* before = FocusBeforeMouse_;
  // The widget focused before may be missing or belong to another window; then the box merely
  // gives up the focus.
  if (before != nullptr && before->window() == Form_.window()) {
    // With a reason other than the mouse, the FocusIn this causes is not noted as a new mouse
    // focus.
    before->setFocus(Qt::OtherFocusReason);
  } else {
    box.clearFocus();
  }
}

}  // namespace korvalin
