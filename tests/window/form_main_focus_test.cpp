// Where the keyboard focus goes in the main window and what the mouse's right button does: Tab
// and its few stops, the notice instead of a context menu, and the focus left where a right-button
// press found it.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "main_window_fixture.h"

namespace korvalin {

using testing::NoContextMenuText;
using testing::Select;
using testing::StageName;

// The tests send mouse, key and context-menu events to the main window and then check three
// things: which widget has the focus, which text the boxes hold and what the recorded dialogs
// logged. Most tests come in pairs: a _data method lists rows, usually a control name and a number
// of stage presses, and its partner fetches one row, brings the window to that stage and acts. The
// fixture's Form_ and Dialogs_ are shared by all steps of a test, so the order within a test
// matters: reach the stage, act, then compare.
class TFormMainFocusTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each data row, not once per test function, and cleanup() after it.
  // Presses and focus changes made by one row therefore need no undoing inside the test.
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void tabMovesFocusOnly_data();
  void tabMovesFocusOnly();
  void noTabStops_data();
  void noTabStops();
  void onlyTheCheckedRadioButtonIsATabStop();
  void rightPressNotice_data();
  void rightPressNotice();
  void otherPressesNoNotice_data();
  void otherPressesNoNotice();
  void contextMenuEventOpensNothing_data();
  void contextMenuEventOpensNothing();
  void rightPressKeepsFocus_data();
  void rightPressKeepsFocus();
  void typingAfterNoticeReachesFocusedBox();
};

void TFormMainFocusTest::tabMovesFocusOnly_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("to_mode_group");
  // The radio buttons are the only tab stops, and only while the mode group is enabled.
  QTest::newRow("stage 0") << 0 << true;
  // In stages 1 and 2 the mode group is disabled, which leaves Tab no place to go, so the focus
  // has to stay in the box.
  QTest::newRow("stage 1") << 1 << false;
  QTest::newRow("stage 2") << 2 << false;
  // The fourth press ends the run and enables the mode group again, so this row must behave like
  // stage 0.
  QTest::newRow("stage 0 after a run") << 4 << true;
}

void TFormMainFocusTest::tabMovesFocusOnly() {
  QFETCH(int, presses);
  QFETCH(bool, to_mode_group);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  // The click goes to the viewport, the child widget that receives the mouse events over the text.
  // It is needed because a stage may leave the focus elsewhere: after two presses it lies in
  // MemoInterLeaving.
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  QTRY_VERIFY(box->hasFocus());
  // Kept for the last comparison, which fails if the Tab key wrote a tab character into the box.
  const QString text = box->QText();

  QTest::keyClick(box, Qt::Key_Tab);

  QCoreApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr);
  if (to_mode_group) {
    // Of the two radio buttons only the checked one is a tab stop.
    QCOMPARE(focus, Form_->RadioButton2->isChecked() ? static_cast<QWidget*>(Form_->RadioButton2)
                                                     : static_cast<QWidget*>(Form_->RadioButton1));
  } else {
    QCOMPARE(focus, box);
  }
  QCOMPARE(box->QText(), text);
}

void TFormMainFocusTest::noTabStops_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving",
                           "MemoAusgabe", "BitBtnOk", "BitBtnLoeschen", "Edit"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

void TFormMainFocusTest::noTabStops() {
  QFETCH(QString, name);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  // Tests the TabFocus bit alone, so a widget may still take the focus by a click: ClickFocus
  // passes, while StrongFocus, which contains both bits, fails.
  QVERIFY(!(widget->focusPolicy() & Qt::TabFocus));
}

void TFormMainFocusTest::onlyTheCheckedRadioButtonIsATabStop() {
  QVERIFY(Form_->RadioButton2->focusPolicy() & Qt::TabFocus);
  QVERIFY(!(Form_->RadioButton1->focusPolicy() & Qt::TabFocus));
  // Checking the other button has to move the tab stop along with the check mark. Both policies
  // are read again below, because a button that gained the bit while the first one kept it would
  // make two stops.
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton);
  QVERIFY(Form_->RadioButton1->isChecked());
  QVERIFY(Form_->RadioButton1->focusPolicy() & Qt::TabFocus);
  QVERIFY(!(Form_->RadioButton2->focusPolicy() & Qt::TabFocus));
}

void TFormMainFocusTest::rightPressNotice_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    // Runs to 4 inclusive, so the state after a finished run is covered too: five boxes times five
    // press counts give 25 rows.
    for (int presses = 0; presses <= 4; ++presses) {
      QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + StageName(presses)))
          << QString::fromLatin1(box) << presses;
    }
  }
}

void TFormMainFocusTest::rightPressNotice() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  ReachStage(presses);
  // Makes sure that reaching the stage logged nothing; otherwise an older message could be taken
  // for the notice.
  QVERIFY(Dialogs_->Messages.isEmpty());
  QWidget* viewport = BoxNamed(box)->viewport();

  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 10));

  // The whole log is compared, so a second notice, for instance one on the release, fails as well
  // as a missing one.
  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TFormMainFocusTest::otherPressesNoNotice_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<int>("button");
  // Edit is the one right-button row: the notice belongs to the five text boxes, so a right click
  // here must log nothing.
  QTest::newRow("right on Edit") << QStringLiteral("Edit") << int(Qt::RightButton);
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    QTest::newRow(qPrintable(QStringLiteral("left on ") + QLatin1String(box)))
        << QString::fromLatin1(box) << int(Qt::LeftButton);
  }
}

void TFormMainFocusTest::otherPressesNoNotice() {
  QFETCH(QString, target);
  QFETCH(int, button);
  ReachStage(2);  // every box holds text
  TTextBox* box = BoxNamed(target);
  // A text box is clicked on its viewport; a target that is not a text box is clicked directly.
  QWidget* widget = box != nullptr ? box->viewport() : WidgetNamed(target);
  QVERIFY(widget != nullptr);

  QTest::mouseClick(widget, static_cast<Qt::MouseButton>(button), {}, QPoint(10, 10));

  QCOMPARE(Dialogs_->Log(), QStringList());
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TFormMainFocusTest::contextMenuEventOpensNothing_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("to_viewport");
  QTest::addColumn<int>("reason");
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    // The two rows per box differ in the receiver too: the keyboard event goes to the box itself,
    // the mouse event to its viewport.
    QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", keyboard")))
        << QString::fromLatin1(box) << false << int(QContextMenuEvent::Keyboard);
    QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", mouse on the viewport")))
        << QString::fromLatin1(box) << true << int(QContextMenuEvent::Mouse);
  }
}

void TFormMainFocusTest::contextMenuEventOpensNothing() {
  QFETCH(QString, box);
  QFETCH(bool, to_viewport);
  QFETCH(int, reason);
  ReachStage(2);
  TTextBox* text_box = BoxNamed(box);
  QWidget* target = to_viewport ? text_box->viewport() : static_cast<QWidget*>(text_box);
  const QPoint at(10, 10);

  // The event is built by hand and sent without any button press, which separates this path from
  // the one that brings the notice.
  QContextMenuEvent event(static_cast<QContextMenuEvent::Reason>(reason), at,
                          target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  // Handles posted events first, so that a menu opened by way of the event queue would also be
  // seen.
  QCoreApplication::processEvents();

  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  const QWidgetList top_levels = QApplication::topLevelWidgets();
  // Looks beyond the active popup: a QMenu that is visible as any top-level window fails the test,
  // while one that exists but stays hidden is allowed.
  for (const QWidget* widget : top_levels) {
    QVERIFY2(!(qobject_cast<const QMenu*>(widget) != nullptr && widget->isVisible()),
             "a context menu is open");
  }
  // The notice hangs on the button press, so the context-menu event alone must leave the log
  // empty.
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainFocusTest::rightPressKeepsFocus_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("on_frame");  // on the box's frame instead of its text area
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    // The focus lies in the input box in stage 0 and in the interleaved box in stage 2.
    for (int presses : {0, 2, 4}) {
      QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + StageName(presses)))
          << QString::fromLatin1(box) << presses << false;
    }
  }
  // In both frame rows the pressed box is not the focused one, so a press that took the focus
  // would show.
  QTest::newRow("frame of MemoAusgabe, stage 0") << QStringLiteral("MemoAusgabe") << 0 << true;
  QTest::newRow("frame of MemoEingabe, stage 2") << QStringLiteral("MemoEingabe") << 2 << true;
}

void TFormMainFocusTest::rightPressKeepsFocus() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  QFETCH(bool, on_frame);
  ReachStage(presses);
  QWidget* focused = QApplication::focusWidget();
  // Pins down the starting point. Without it the final comparison could hold for a widget the test
  // never meant, or for no widget at all.
  QCOMPARE(focused, presses == 2 ? static_cast<QWidget*>(Form_->MemoInterLeaving)
                                 : static_cast<QWidget*>(Form_->MemoEingabe));
  TTextBox* text_box = BoxNamed(box);
  QWidget* target = on_frame ? static_cast<QWidget*>(text_box) : text_box->viewport();
  // The corner (0, 0) of the box belongs to its frame and lies outside the viewport; (10, 10) is a
  // point within the viewport.
  const QPoint at = on_frame ? QPoint(0, 0) : QPoint(10, 10);

  QTest::mousePress(target, Qt::RightButton, {}, at);
  QTest::mouseRelease(target, Qt::RightButton, {}, at);

  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});
  QCOMPARE(QApplication::focusWidget(), focused);
}

void TFormMainFocusTest::typingAfterNoticeReachesFocusedBox() {
  EnterOvertypeStage();
  // A failed check inside a helper returns from the helper only, so the test has to ask for the
  // failure and stop by itself.
  if (QTest::currentTestFailed()) return;
  const QString input = Form_->MemoEingabe->QText();
  const QString interleaved = Form_->MemoInterLeaving->QText();
  // An empty selection at 0 puts the cursor before the first character, the one that the key typed
  // below must replace.
  Select(Form_->MemoInterLeaving, 0, 0);
  QWidget* viewport = Form_->MemoEingabe->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});

  // The key goes to whichever widget has the focus, not to a named box. Had the right press moved
  // the focus to MemoEingabe, the letter would miss the interleaved box.
  QTest::keyClick(QApplication::focusWidget(), 'z');

  QCOMPARE(Form_->MemoEingabe->QText(), input);
  // Overtyping replaces one character and turns it into a capital: "ABCD" would become "ZBCD",
  // with its length unchanged.
  QCOMPARE(Form_->MemoInterLeaving->QText(), QLatin1Char('Z') + interleaved.mid(1));
}

}  // namespace korvalin

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(korvalin::TFormMainFocusTest)
#include "form_main_focus_test.moc"
