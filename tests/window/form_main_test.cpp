// The main window driven through its real widgets: key presses, mouse presses, clipboard, drops
// and input method events go to the text boxes as a user's would, and the message boxes and the
// desktop shell are recorded instead of shown or started.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "codier.h"
#include "codier1.h"
#include "find_control.h"
#include "form_main.h"
#include "mark_colours.h"
#include "recording_seams.h"
#include "text_box.h"
#include "typing.h"

namespace korvalin {

namespace {

// The recorded message is compared whole, as heading, colon and text, so a change on either side
// of the colon breaks the notice tests.
const QString NoContextMenuText =
    QStringLiteral("Informationen: Kein Kontextmen\u00fc m\u00f6glich");
// Expected as the sole entry of the log after a press with empty input, in emptyInputRefused.
const QString NothingEnteredText = QStringLiteral("Fehler: Es wurde nichts eingegeben");

// Opens the box's protected paste entry, the one that every clipboard, drop and middle-button
// route ends in.
struct TTextBoxAccess : TTextBox {
  using TTextBox::insertFromMimeData;
};

// Equal positions give a plain caret. An anchor behind the position gives a backward selection:
// Select(box, 9, 3) covers 3 to 9 with the caret at 3. Positions count UTF-16 units, as
// QTextCursor does.
void Select(TTextBox* box, int anchor, int position) {
  QTextCursor cursor = box->textCursor();
  // Moving without KeepAnchor sets anchor and caret together. Only the second move leaves the
  // anchor behind, so the two calls cannot be swapped.
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  // textCursor() returns a copy. Without handing it back the box would keep its old caret.
  box->setTextCursor(cursor);
}

// Names the rows of the tables that run in every stage: the number of presses on the stage
// button since the window was shown.
QString StageName(int presses) {
  // The fourth press brings the pipeline back to its start, so 4 must not be named "stage 4"; 2
  // gives "stage 2". The two visits to stage 0 need different names to tell their rows apart.
  return presses == 4 ? QStringLiteral("stage 0 after a run")
                      : QStringLiteral("stage %1").arg(presses);
}

// Counts the show events of a window.
class TShowCounter : public QObject {
 public:
  // Starts at 0 for a fresh counter and is read directly by infoShowsOneBox.
  int Shows = 0;

 protected:
  // Only looks on: the event is passed to the base class, whose filter stops nothing, so the
  // watched window still opens normally.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends a show event when a hidden widget appears. A show() on a window that is already
    // visible sends none and leaves the count alone.
    if (event->type() == QEvent::Show) ++Shows;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Drives the real main window through its stages and compares texts, carets, focus, messages and
// colours with fixed expectations. Qt Test pairs a slot with the slot of the same name plus _data,
// which fills the table, and runs the test once per row. The tests first bring the window into a
// stage with ReachStage or EnterOvertypeStage, then send the events under test, then compare. The
// window and its two recorders are rebuilt around each row, so rows don't depend on each other's
// order.
class TFormMainTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around each data row, not just once per test function. A table
  // of 60 rows therefore opens 60 windows one after another.
  void init();
  void cleanup();

  void inputTyping_data();
  void inputTyping();
  void inputIgnoredKeys_data();
  void inputIgnoredKeys();
  void inputDeleteKeys_data();
  void inputDeleteKeys();
  void inputCutCopyPaste_data();
  void inputCutCopyPaste();
  void inputPasteKeepsText_data();
  void inputPasteKeepsText();
  void tabMovesFocusOnly_data();
  void tabMovesFocusOnly();

  void overtypeTyped_data();
  void overtypeTyped();
  void overtypeRefusedKeys_data();
  void overtypeRefusedKeys();
  void overtypeOtherRoutes_data();
  void overtypeOtherRoutes();
  void overtypeComposedText();
  void overtypeNavigation_data();
  void overtypeNavigation();
  void interleavedLockedInOtherStages_data();
  void interleavedLockedInOtherStages();

  void rightPressNotice_data();
  void rightPressNotice();
  void otherPressesNoNotice_data();
  void otherPressesNoNotice();
  void contextMenuEventOpensNothing_data();
  void contextMenuEventOpensNothing();
  void rightPressKeepsFocus_data();
  void rightPressKeepsFocus();
  void typingAfterNoticeReachesFocusedBox();

  void halloRoad();
  void emptyInputRefused_data();
  void emptyInputRefused();
  void clearDuringRun_data();
  void clearDuringRun();
  void modeAppliesToNextRun_data();
  void modeAppliesToNextRun();
  void stageStepDropsSelections_data();
  void stageStepDropsSelections();

  void helpCommand_data();
  void helpCommand();
  void helpFileNameProperty();

  void infoShowsOneBox_data();
  void infoShowsOneBox();
  void windowTitle();
  void staticCaptions_data();
  void staticCaptions();
  void legendColours();
  void displayBoxesReadOnly_data();
  void displayBoxesReadOnly();
  void overtypeBeyondTheBasicPlane();
  void menuBar();
  void controlGeometry_data();
  void controlGeometry();
  void noTabStops_data();
  void noTabStops();
  void twoErrorModeAtStart();
  void onlyTheCheckedRadioButtonIsATabStop();

  void quitEndsEventLoop_data();
  void quitEndsEventLoop();

 private:
  // Goes through a real click rather than a call into the form, so the button's own state and its
  // effect on the focus take part in the test.
  void Press() { QTest::mouseClick(Form_->BitBtnOk, Qt::LeftButton); }
  // Types "hallo" into the input box and presses the stage button `presses` times.
  void ReachStage(int presses);
  // Single-error mode and input "ABCDEFGH", then encoded and interleaved: the interleaved box
  // holds twelve characters and takes overtyping.
  void EnterOvertypeStage();
  // otherPressesNoNotice counts on a null result for a control that is not a text box, such as
  // Edit. The callers that pass names of text boxes use the result unchecked.
  TTextBox* BoxNamed(const QString& name) const;
  QWidget* WidgetNamed(const QString& name) const;
  // Everything the stage button may change, one line per item.
  QStringList WindowState() const;
  // The comparisons inside return only from this helper when they fail. The calling test is marked
  // as failed but goes on with its next step.
  void CheckStageState(const QString& caption, bool hint, bool interleaved_editable,
                       bool group_enabled) const;

  // The form is built on references to the two recorders, so it is declared after them: members
  // are destroyed in reverse order, the form first.
  std::unique_ptr<TRecordingDialogs> Dialogs_;
  std::unique_ptr<TRecordingShell> Shell_;
  std::unique_ptr<TFormMain> Form_;
};

void TFormMainTest::init() {
  // A fresh window for every test: the pipeline keeps its stage, its mode and its texts from
  // press to press and starts only at the window's first showing, so a window handed on from the
  // previous test would begin in whatever stage that test left it.
  Dialogs_ = std::make_unique<TRecordingDialogs>();
  // The recorders must exist before the form, which receives references to both in its
  // constructor.
  Shell_ = std::make_unique<TRecordingShell>();
  Form_ = std::make_unique<TFormMain>(*Dialogs_, *Shell_);
  // The window has to be really shown: the pipeline starts with the first showing, and isVisible()
  // of the hint label is false while its window is hidden.
  Form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form_.get()));
  Form_->activateWindow();
  // QApplication::focusWidget() is null while no window of the program is active. The focus tests
  // would fail without this wait.
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
}

// Takes the objects down in the reverse order of init, the form before the recorders it refers to.
void TFormMainTest::cleanup() {
  Form_.reset();
  Shell_.reset();
  Dialogs_.reset();
  // The clipboard belongs to the whole program, not to the window. Left alone, the text of one
  // test would still be there for the next one.
  QGuiApplication::clipboard()->clear();
}

// With 0 presses the input box stays empty. From 1 on it holds "HALLO", since the filter turns the
// typed letters into capitals, and it still does after 4 presses, when the run is over. Tests that
// need another text must set it afterwards.
void TFormMainTest::ReachStage(int presses) {
  if (presses > 0) QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  for (int i = 0; i < presses; ++i)
    Press();
}

// In single-error mode four characters become a word of six, so the eight typed letters give two
// words and 2 * 6 = 12 characters. A failing check returns only from this helper. Callers
// therefore ask QTest::currentTestFailed() before they go on.
void TFormMainTest::EnterOvertypeStage() {
  // The mode has to be chosen before the first press, because the mode group is disabled during a
  // run. The point lies inside the button, close to its left edge.
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(Form_->RadioButton1->isChecked());
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("ABCDEFGH"));
  Press();
  Press();
  // These three checks pin the starting point of the overtyping tests: the right stage, a box that
  // takes keys, and the length that the positions in their tables assume.
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving retour"));
  QVERIFY(!Form_->MemoInterLeaving->isReadOnly());
  QCOMPARE(Form_->MemoInterLeaving->QText().size(), 12);
}

TTextBox* TFormMainTest::BoxNamed(const QString& name) const {
  return testing::Find<TTextBox>(Form_.get(), name);
}

QWidget* TFormMainTest::WidgetNamed(const QString& name) const {
  return testing::Find(Form_.get(), name);
}

// Taken before and after an action, two lists show any side effect in one comparison, and a
// failure names the item through its prefix. The order matters: clearDuringRun replaces entry 0,
// the input text.
QStringList TFormMainTest::WindowState() const {
  const auto flag = [](bool value) {
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
  };
  return {
      QStringLiteral("Eingabe: ") + Form_->MemoEingabe->QText(),
      QStringLiteral("Codierung: ") + Form_->MemoRSC->QText(),
      QStringLiteral("Interleaving: ") + Form_->MemoInterLeaving->QText(),
      QStringLiteral("Re-Interleaving: ") + Form_->MemoReInterleaving->QText(),
      QStringLiteral("Ausgabe: ") + Form_->MemoAusgabe->QText(),
      QStringLiteral("Edit: ") + Form_->Edit->text(),
      QStringLiteral("Knopf: ") + Form_->BitBtnOk->text(),
      QStringLiteral("Hinweis sichtbar: ") + flag(Form_->LabelHinweis->isVisible()),
      QStringLiteral("Interleaving schreibgeschuetzt: ") +
          flag(Form_->MemoInterLeaving->isReadOnly()),
      QStringLiteral("Modus waehlbar: ") + flag(Form_->GroupBox->isEnabled()),
  };
}

// The caption identifies the stage. The other three values follow it: the hint and the editable
// interleaved box belong to the stage with "Interleaving retour", the enabled mode group to the
// one with "Codieren".
void TFormMainTest::CheckStageState(const QString& caption, bool hint, bool interleaved_editable,
                                    bool group_enabled) const {
  // Checked first, so a window in the wrong stage is reported by its caption and not by one of the
  // flags that depend on it.
  QCOMPARE(Form_->BitBtnOk->text(), caption);
  QCOMPARE(Form_->LabelHinweis->isVisible(), hint);
  QCOMPARE(Form_->MemoInterLeaving->isReadOnly(), !interleaved_editable);
  QCOMPARE(Form_->GroupBox->isEnabled(), group_enabled);
}

// ---- The input filter of the input box, in every stage --------------------------------------

void TFormMainTest::inputTyping_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  // Five passes for four stages: 4 is stage 0 again, now with the texts of a finished run in the
  // boxes. With three rows per pass the table has 15 rows.
  for (int presses = 0; presses <= 4; ++presses) {
    const QString stage = StageName(presses);
    QTest::newRow(qPrintable(stage + QStringLiteral(": words and '!'")))
        << presses << QStringLiteral("hallo welt!") << QStringLiteral("HALLO WELT!");
    QTest::newRow(qPrintable(stage + QStringLiteral(": all punctuation")))
        << presses << QStringLiteral("Ja, gut. Wer?") << QStringLiteral("JA, GUT. WER?");
    QTest::newRow(qPrintable(stage + QStringLiteral(": digits, umlauts, hyphens dropped")))
        << presses << QStringLiteral("a1-b\u00e4c\u00dc9-d") << QStringLiteral("ABCD");
  }
}

// Types into the emptied input box and compares the text and the caret after the last key.
void TFormMainTest::inputTyping() {
  QFETCH(int, presses);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  ReachStage(presses);
  // From stage 1 on the box still holds "HALLO" from ReachStage, which would end up in the result.
  Form_->MemoEingabe->clear();

  testing::Type(Form_->MemoEingabe, typed);

  QCOMPARE(Form_->MemoEingabe->QText(), expected);
  // The caret must have moved once per accepted character. A dropped key that still moved it would
  // show here even if the text were right.
  QCOMPARE(Form_->MemoEingabe->textCursor().position(), expected.size());
}

// The table crosses twelve keys with five press counts, 60 rows. In each row either Typed or Key
// is meant: a Key of 0 goes with a typed character, an empty Typed with a key code.
void TFormMainTest::inputIgnoredKeys_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("typed");  // typed key by key when not empty, else the key below
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // Modifiers is used only together with Key. A typed character is sent through testing::Type,
  // which is given no modifiers.
  struct TCase {
    const char* Name;
    QString Typed;
    int Key;
    Qt::KeyboardModifiers Modifiers;
  };
  const TCase cases[] = {
      {"digit", QStringLiteral("7"), 0, Qt::NoModifier},
      {"umlaut", QStringLiteral("\u00e4"), 0, Qt::NoModifier},
      {"hyphen", QStringLiteral("-"), 0, Qt::NoModifier},
      {"Enter", {}, Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", {}, Qt::Key_Enter, Qt::KeypadModifier},
      {"Escape", {}, Qt::Key_Escape, Qt::NoModifier},
      {"Ctrl+A", {}, Qt::Key_A, Qt::ControlModifier},
      {"Ctrl+Z", {}, Qt::Key_Z, Qt::ControlModifier},
      {"Ctrl+Y", {}, Qt::Key_Y, Qt::ControlModifier},
      {"Tab", {}, Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab", {}, Qt::Key_Backtab, Qt::ShiftModifier},
      {"Ctrl+Tab", {}, Qt::Key_Tab, Qt::ControlModifier},
  };
  for (int presses = 0; presses <= 4; ++presses) {
    for (const TCase& test_case : cases) {
      QTest::newRow(
          qPrintable(StageName(presses) + QStringLiteral(": ") + QLatin1String(test_case.Name)))
          << presses << test_case.Typed << test_case.Key << test_case.Modifiers;
    }
  }
}

// The text and both ends of the selection must survive the key. Checking the text alone would miss
// Ctrl+A, which changes nothing but the selection.
void TFormMainTest::inputIgnoredKeys() {
  QFETCH(int, presses);
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  // A selection in the middle: a key let through would replace it, Ctrl+A would widen it.
  box->setPlainText(QStringLiteral("ABC DEF"));
  // Covers "C D", positions 2 to 5 of "ABC DEF".
  Select(box, 2, 5);

  // An empty string marks the rows that send a key code. The others go through testing::Type,
  // which takes the text itself.
  if (typed.isEmpty()) {
    QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
  } else {
    testing::Type(box, typed);
  }

  QCOMPARE(box->QText(), QStringLiteral("ABC DEF"));
  QCOMPARE(box->textCursor().anchor(), 2);
  QCOMPARE(box->textCursor().position(), 5);
}

// The expected texts start from "ABCD" with the caret between B and C. Backspace takes the B and
// leaves the caret at 1, Delete takes the C and leaves it at 2.
void TFormMainTest::inputDeleteKeys_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("caret");
  // The rows need objects of the flags type. Qt Test checks the type of each value against its
  // column, and a bare Qt::NoModifier is a plain enum value of another type. The int() around the
  // key codes is there for the same reason.
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
  for (int presses = 0; presses <= 4; ++presses) {
    // Fills the first column and hands the row back, so that the caller streams the remaining five
    // values in the order in which the columns were added.
    const auto row = [&](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(StageName(presses) + QStringLiteral(": ") + name)) << presses;
    };
    // The caret stands at 2 of "ABCD"; an anchor other than 2 selects from there.
    row("Backspace") << int(Qt::Key_Backspace) << none << 2 << QStringLiteral("ACD") << 1;
    row("Delete") << int(Qt::Key_Delete) << none << 2 << QStringLiteral("ABD") << 2;
    // Ctrl+H types the backspace code, which the filter lets through: it deletes alike.
    row("Ctrl+H") << int(Qt::Key_H) << ctrl << 2 << QStringLiteral("ACD") << 1;
    // Anchor 0 and caret 2 select "AB". The key removes the selection as a whole and not one more
    // character, which leaves "CD" with the caret at 0.
    row("Ctrl+H on a selection") << int(Qt::Key_H) << ctrl << 0 << QStringLiteral("CD") << 0;
    // With nothing before the caret there is nothing to delete: text and caret stay.
    row("Ctrl+H at the start") << int(Qt::Key_H) << ctrl << -1 << QStringLiteral("ABCD") << 0;
  }
}

// Sets the text directly, places the caret or selection, sends one key and compares. No selection
// may be left behind, whichever key it was.
void TFormMainTest::inputDeleteKeys() {
  QFETCH(int, presses);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, anchor);
  QFETCH(QString, expected);
  QFETCH(int, caret);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  box->setPlainText(QStringLiteral("ABCD"));
  // -1: the caret at the start of the text.
  if (anchor < 0) {
    Select(box, 0, 0);
  } else {
    // An anchor of 2 makes this a plain caret, an anchor of 0 a selection of the first two
    // characters.
    Select(box, anchor, 2);
  }

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(box->QText(), expected);
  QCOMPARE(box->textCursor().position(), caret);
  QVERIFY(!box->textCursor().hasSelection());
}

void TFormMainTest::inputCutCopyPaste_data() {
  QTest::addColumn<int>("presses");
  for (int presses = 0; presses <= 4; ++presses)
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

// Runs copy, paste and cut one after another on the same box, so each step starts from the text
// and clipboard that the one before it left.
void TFormMainTest::inputCutCopyPaste() {
  QFETCH(int, presses);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  QClipboard* clipboard = QGuiApplication::clipboard();
  box->setPlainText(QStringLiteral("ABCDEF"));
  // A copy that did nothing would leave "old" in place and fail the next comparison.
  clipboard->setText(QStringLiteral("old"));

  // Positions 1 to 3 of "ABCDEF" are "BC". Copying must leave the text itself alone.
  Select(box, 1, 3);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("BC"));
  QCOMPARE(box->QText(), QStringLiteral("ABCDEF"));

  // The caret goes to the end, which also drops the selection. Otherwise the paste would replace
  // "BC" instead of appending it.
  Select(box, 6, 6);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(box->QText(), QStringLiteral("ABCDEFBC"));

  // In "ABCDEFBC" positions 3 to 5 are "DE". Cutting them joins "ABC" and "FBC", and the caret
  // stays at the cut, 3.
  Select(box, 3, 5);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("DE"));
  QCOMPARE(box->QText(), QStringLiteral("ABCFBC"));
  QCOMPARE(box->textCursor().position(), 3);
}

// Both keyboard shortcuts for pasting are run in each stage, as the filter has to let both of them
// through.
void TFormMainTest::inputPasteKeepsText_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  for (int presses = 0; presses <= 4; ++presses) {
    QTest::newRow(qPrintable(StageName(presses) + QStringLiteral(": Ctrl+V")))
        << presses << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow(qPrintable(StageName(presses) + QStringLiteral(": Shift+Insert")))
        << presses << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  }
}

// Pastes two lines between X and Y to see that the text arrives unchanged. This is the counterpart
// of inputTyping, where typed letters become capitals.
void TFormMainTest::inputPasteKeepsText() {
  QFETCH(int, presses);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  box->setPlainText(QStringLiteral("XY"));
  Select(box, 1, 1);
  QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  // Pasted text bypasses the filter: lower case and the line break stay as they are.
  QCOMPARE(box->QText(), QStringLiteral("Xab\ncdY"));
  // The same text read as whole characters: the break must come out as a line feed here too, not
  // as the separator that a text document uses internally between its paragraphs.
  QCOMPARE(box->Text(), std::u32string(U"Xab\ncdY"));
}

void TFormMainTest::tabMovesFocusOnly_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("to_mode_group");
  // The radio buttons are the only tab stops, and only while the mode group is enabled.
  QTest::newRow("stage 0") << 0 << true;
  QTest::newRow("stage 1") << 1 << false;
  QTest::newRow("stage 2") << 2 << false;
  QTest::newRow("stage 0 after a run") << 4 << true;
}

// In an input box that swallowed or inserted the Tab, either the focus or the text would differ
// from what is expected here.
void TFormMainTest::tabMovesFocusOnly() {
  QFETCH(int, presses);
  QFETCH(bool, to_mode_group);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  // The stage button has moved the focus by now, in stage 2 to the interleaved box. The click
  // brings it back to the input box, where the test starts.
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  QTRY_VERIFY(box->hasFocus());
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
    // With the mode group disabled no other control takes the focus by Tab, so it has nowhere to
    // go.
    QCOMPARE(focus, box);
  }
  QCOMPARE(box->QText(), text);
}

// ---- Overtyping the interleaved text ----------------------------------------------------------

void TFormMainTest::overtypeTyped_data() {
  // -1 stands for the end of the text.
  QTest::addColumn<int>("anchor");
  // Anchor and position are separate columns so that both selection directions can be tested. What
  // counts is the lower end of the two, not the place of the caret.
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("typed");
  // Only one character may change, whatever the length of the selection. A row with -1 expects the
  // text to stay as it was.
  QTest::addColumn<int>("replaced");  // index of the replaced character, -1 for none
  QTest::addColumn<QChar>("replacement");
  QTest::addColumn<int>("caret");
  QTest::newRow("caret at the start") << 0 << 0 << QStringLiteral("x") << 0 << QChar(u'X') << 1;
  QTest::newRow("caret inside, blank") << 5 << 5 << QStringLiteral(" ") << 5 << QChar(u' ') << 6;
  QTest::newRow("caret inside, '?'") << 7 << 7 << QStringLiteral("?") << 7 << QChar(u'?') << 8;
  QTest::newRow("caret before the last")
      << 11 << 11 << QStringLiteral("k") << 11 << QChar(u'K') << 12;
  // At the end there is no character left to overtype. The key must not append one, and the caret
  // stays where it is.
  QTest::newRow("caret at the end") << -1 << -1 << QStringLiteral("x") << -1 << QChar() << -1;
  // Selecting 2 to 6 and typing q changes the character at 2 alone. The ones at 3 to 5 stay, the
  // selection is gone and the caret stands at 3.
  QTest::newRow("selection forwards") << 2 << 6 << QStringLiteral("q") << 2 << QChar(u'Q') << 3;
  // Anchor 9 and caret 3 select the same way backwards: the character at 3 is replaced, not the
  // one at 9.
  QTest::newRow("selection backwards") << 9 << 3 << QStringLiteral("q") << 3 << QChar(u'Q') << 4;
  QTest::newRow("everything selected") << 0 << -1 << QStringLiteral(",") << 0 << QChar(u',') << 1;
}

// Builds the expected text from the actual one by changing at most a single character. The
// comparison therefore also proves that the length stays at 12.
void TFormMainTest::overtypeTyped() {
  QFETCH(int, anchor);
  QFETCH(int, position);
  QFETCH(QString, typed);
  QFETCH(int, replaced);
  QFETCH(QChar, replacement);
  QFETCH(int, caret);
  EnterOvertypeStage();
  // A failed check inside the helper returns only from the helper. Without this line the test
  // would run on in the wrong stage and report misleading differences.
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  // Turns the -1 of the table into the end of the text, 12 here, for both ends of the selection
  // and for the expected caret.
  const auto at = [&original](int index) { return index < 0 ? int(original.size()) : index; };
  QString expected = original;
  if (replaced >= 0) expected[replaced] = replacement;
  Select(box, at(anchor), at(position));

  testing::Type(box, typed);

  QCOMPARE(box->QText(), expected);
  QCOMPARE(box->textCursor().position(), at(caret));
  QVERIFY(!box->textCursor().hasSelection());
}

// Keys that would shorten, lengthen or break up the text if they were let through, and others such
// as Tab or Ctrl+A that must leave it alone as well.
void TFormMainTest::overtypeRefusedKeys_data() {
  QTest::addColumn<QString>("typed");  // typed key by key when not empty, else the key below
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("digit") << QStringLiteral("4") << 0 << Qt::KeyboardModifiers();
  QTest::newRow("umlaut") << QStringLiteral("\u00f6") << 0 << Qt::KeyboardModifiers();
  QTest::newRow("hyphen") << QStringLiteral("-") << 0 << Qt::KeyboardModifiers();
  // Fills the typed column with an empty string, which sends the test down the key path. Taking
  // the modifiers as a parameter of the flags type converts the enum values to the type of the
  // column.
  const auto key = [](const char* name, int code, Qt::KeyboardModifiers modifiers) {
    QTest::newRow(name) << QString() << code << modifiers;
  };
  key("Backspace", Qt::Key_Backspace, Qt::NoModifier);
  key("Delete", Qt::Key_Delete, Qt::NoModifier);
  key("Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier);
  key("Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier);
  key("Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier);
  key("Enter", Qt::Key_Return, Qt::NoModifier);
  key("Ctrl+V", Qt::Key_V, Qt::ControlModifier);
  key("Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier);
  key("Ctrl+X", Qt::Key_X, Qt::ControlModifier);
  key("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier);
  key("Ctrl+Y", Qt::Key_Y, Qt::ControlModifier);
  key("Ctrl+A", Qt::Key_A, Qt::ControlModifier);
  key("Tab", Qt::Key_Tab, Qt::NoModifier);
  key("Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier);
  key("Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier);
}

// Compares only the text, not the selection, so a refused key is free to change what is selected.
void TFormMainTest::overtypeRefusedKeys() {
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  // Gives Ctrl+V and Shift+Insert something to paste. With an empty clipboard those rows would
  // pass without proving anything.
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
  // A selection makes every deleting, cutting or replacing key visible in the text.
  Select(box, 3, 6);

  if (typed.isEmpty()) {
    QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
  } else {
    testing::Type(box, typed);
  }

  QCOMPARE(box->QText(), original);
  // Asks the document itself as well. Its count includes the closing paragraph separator, hence
  // the minus one: 12 characters are counted as 13.
  QCOMPARE(box->document()->characterCount() - 1, original.size());
}

// Ways for text to reach the box without a key press. Each row names a branch of the test below,
// and a name that matches none of the first three falls through to the composed digit.
void TFormMainTest::overtypeOtherRoutes_data() {
  QTest::addColumn<QString>("route");
  QTest::newRow("middle click") << QStringLiteral("middle click");
  QTest::newRow("drop") << QStringLiteral("drop");
  QTest::newRow("paste entry") << QStringLiteral("paste entry");
  QTest::newRow("composed digit") << QStringLiteral("composed digit");
}

// Sends the same two letters by click, drop or paste entry, or a digit by input method. None of
// them may change the text, although the box takes typed letters in this stage.
void TFormMainTest::overtypeOtherRoutes() {
  QFETCH(QString, route);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
  // Where the platform has a primary selection, as X11 does, a middle click pastes from there and
  // not from the clipboard. It must hold text as well for that row to mean something.
  if (QGuiApplication::clipboard()->supportsSelection())
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"), QClipboard::Selection);
  Select(box, 4, 4);
  // Lives on the stack until the end of the test. The drag and drop events only point to it, and
  // they are handled before sendEvent returns.
  QMimeData mime;
  mime.setText(QStringLiteral("ab"));

  if (route == QLatin1String("middle click")) {
    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(4, 4));
  } else if (route == QLatin1String("drop")) {
    const QPointF at(4, 4);
    // In a real drag the enter event comes before the drop, so the viewport gets both in that
    // order.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
  } else if (route == QLatin1String("paste entry")) {
    // The using declaration makes the protected member reachable by name, but it still belongs to
    // TTextBox. The pointer therefore fits a plain TTextBox, and no TTextBoxAccess object is
    // needed. As the function is virtual in Qt, the call ends in the box's own override.
    void (TTextBox::*insert)(const QMimeData*) = &TTextBoxAccess::insertFromMimeData;
    (box->*insert)(&mime);
  } else {
    // A committed text arrives without any key event, so a filter that looked at keys only would
    // miss the digit.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("1"));
    QApplication::sendEvent(box, &composed);
  }

  QCOMPARE(box->QText(), original);
  QCOMPARE(box->document()->characterCount() - 1, original.size());
}

// An input method may commit several characters in one event. They have to be handled one by one,
// each overtyping the character at the caret and moving it on.
void TFormMainTest::overtypeComposedText() {
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  Select(box, 0, 0);

  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("ab"));
  QApplication::sendEvent(box, &composed);

  // Like typing a, then b: two characters overtyped, the caret behind them.
  QString expected = original;
  expected[0] = u'A';
  expected[1] = u'B';
  QCOMPARE(box->QText(), expected);
  QCOMPARE(box->textCursor().position(), 2);
}

void TFormMainTest::overtypeNavigation_data() {
  // The caret starts at 3; -1 stands for the end of the text.
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 2 << 2;
  QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 4 << 4;
  QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << 0 << 0;
  QTest::newRow("End") << int(Qt::Key_End) << Qt::KeyboardModifiers() << -1 << -1;
  // Shift leaves the anchor at 3 and moves only the caret, which selects one character.
  QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << 3 << 4;
}

// Moving and selecting must keep working in a box that refuses so many keys. Only the caret or
// selection may change, so the text is compared as well.
void TFormMainTest::overtypeNavigation() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, anchor);
  QFETCH(int, position);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  const auto at = [&original](int index) { return index < 0 ? int(original.size()) : index; };
  // From 3 there is room on both sides, so each of the keys in the table has a visible effect.
  Select(box, 3, 3);

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(box->textCursor().anchor(), at(anchor));
  QCOMPARE(box->textCursor().position(), at(position));
  QCOMPARE(box->QText(), original);
}

// Stage 2 is left out because it is the one in which this box takes overtyping.
void TFormMainTest::interleavedLockedInOtherStages_data() {
  QTest::addColumn<int>("presses");
  for (int presses : {0, 1, 3, 4})
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

// Sends typing, deleting, pasting and composed text in a row and compares once at the end, so a
// failure doesn't tell which of them got through.
void TFormMainTest::interleavedLockedInOtherStages() {
  QFETCH(int, presses);
  ReachStage(presses);
  TTextBox* box = Form_->MemoInterLeaving;
  QVERIFY(box->isReadOnly());
  const QString original = box->QText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));

  Select(box, 0, 0);
  QTest::keyClick(box, 'x');
  // Where the box is still empty this gives 0, as position 2 does not exist there. With text in
  // the box Backspace and Delete both have a character next to the caret.
  const int inside = std::min(2, int(original.size()));
  Select(box, inside, inside);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("ab"));
  QApplication::sendEvent(box, &composed);

  QCOMPARE(box->QText(), original);
}

// ---- The right-button notice ---------------------------------------------------------------

void TFormMainTest::rightPressNotice_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    for (int presses = 0; presses <= 4; ++presses) {
      QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + StageName(presses)))
          << QString::fromLatin1(box) << presses;
    }
  }
}

// The press and release together must produce exactly one message, in any of the five boxes and at
// any of the five press counts.
void TFormMainTest::rightPressNotice() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  ReachStage(presses);
  // Getting to the stage must not have recorded a message, or the comparison below would count it
  // too.
  QVERIFY(Dialogs_->Messages.isEmpty());
  // The text area of a box is its viewport, a child widget. A click by the user lands there and
  // not on the box itself.
  QWidget* viewport = BoxNamed(box)->viewport();

  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 10));

  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// The counterpart of rightPressNotice: the notice belongs to the right button on a text box. Edit
// is a line edit, so even the right button gives no notice there.
void TFormMainTest::otherPressesNoNotice_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<int>("button");
  QTest::newRow("right on Edit") << QStringLiteral("Edit") << int(Qt::RightButton);
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    QTest::newRow(qPrintable(QStringLiteral("left on ") + QLatin1String(box)))
        << QString::fromLatin1(box) << int(Qt::LeftButton);
  }
}

void TFormMainTest::otherPressesNoNotice() {
  QFETCH(QString, target);
  QFETCH(int, button);
  ReachStage(2);  // every box holds text
  TTextBox* box = BoxNamed(target);
  // For Edit the first lookup finds no text box and the plain widget is used, since a line edit
  // has no viewport.
  QWidget* widget = box != nullptr ? box->viewport() : WidgetNamed(target);
  QVERIFY(widget != nullptr);

  QTest::mouseClick(widget, static_cast<Qt::MouseButton>(button), {}, QPoint(10, 10));

  QCOMPARE(Dialogs_->Log(), QStringList());
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// The menu key reaches the widget that has the focus, the box itself, while a right click goes to
// its viewport. Hence the two targets for each box.
void TFormMainTest::contextMenuEventOpensNothing_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("to_viewport");
  QTest::addColumn<int>("reason");
  for (const char* box :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe"}) {
    QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", keyboard")))
        << QString::fromLatin1(box) << false << int(QContextMenuEvent::Keyboard);
    QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", mouse on the viewport")))
        << QString::fromLatin1(box) << true << int(QContextMenuEvent::Mouse);
  }
}

// Sends only the context menu event, without a mouse press before it. Neither a menu nor the
// notice may appear, so the notice has to hang on the press and not on this event.
void TFormMainTest::contextMenuEventOpensNothing() {
  QFETCH(QString, box);
  QFETCH(bool, to_viewport);
  QFETCH(int, reason);
  ReachStage(2);
  TTextBox* text_box = BoxNamed(box);
  QWidget* target = to_viewport ? text_box->viewport() : static_cast<QWidget*>(text_box);
  const QPoint at(10, 10);

  // Carries the point twice, relative to the target and on the screen, as a real event does.
  QContextMenuEvent event(static_cast<QContextMenuEvent::Reason>(reason), at,
                          target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  // Gives a menu that is opened with a delay the chance to appear before the checks look for it.
  QCoreApplication::processEvents();

  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  // A menu can be visible without being the active popup, so the top-level windows are searched as
  // well.
  const QWidgetList top_levels = QApplication::topLevelWidgets();
  for (const QWidget* widget : top_levels) {
    QVERIFY2(!(qobject_cast<const QMenu*>(widget) != nullptr && widget->isVisible()),
             "a context menu is open");
  }
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainTest::rightPressKeepsFocus_data() {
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
  QTest::newRow("frame of MemoAusgabe, stage 0") << QStringLiteral("MemoAusgabe") << 0 << true;
  QTest::newRow("frame of MemoEingabe, stage 2") << QStringLiteral("MemoEingabe") << 2 << true;
}

// A right press on a box must not pull the focus over to it. The rows cover boxes with and without
// the focus, and the frame around the text area.
void TFormMainTest::rightPressKeepsFocus() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  QFETCH(bool, on_frame);
  ReachStage(presses);
  QWidget* focused = QApplication::focusWidget();
  // Settles the starting point first: in stage 2 the focus is in the interleaved box, in stage 0
  // and after a finished run in the input box.
  QCOMPARE(focused, presses == 2 ? static_cast<QWidget*>(Form_->MemoInterLeaving)
                                 : static_cast<QWidget*>(Form_->MemoEingabe));
  TTextBox* text_box = BoxNamed(box);
  QWidget* target = on_frame ? static_cast<QWidget*>(text_box) : text_box->viewport();
  // The corner (0, 0) of the box belongs to its frame, outside the viewport. The press then
  // reaches the box itself instead of its text area.
  const QPoint at = on_frame ? QPoint(0, 0) : QPoint(10, 10);

  QTest::mousePress(target, Qt::RightButton, {}, at);
  QTest::mouseRelease(target, Qt::RightButton, {}, at);

  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});
  QCOMPARE(QApplication::focusWidget(), focused);
}

// Shows what a moved focus would do to the user: the next key would land in the wrong box. The key
// goes to whichever widget has the focus after the notice, not to a box chosen by the test.
void TFormMainTest::typingAfterNoticeReachesFocusedBox() {
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  const QString input = Form_->MemoEingabe->QText();
  const QString interleaved = Form_->MemoInterLeaving->QText();
  Select(Form_->MemoInterLeaving, 0, 0);
  QWidget* viewport = Form_->MemoEingabe->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QCOMPARE(Dialogs_->Log(), QStringList{NoContextMenuText});

  QTest::keyClick(QApplication::focusWidget(), 'z');

  QCOMPARE(Form_->MemoEingabe->QText(), input);
  // The Z took the place of the first character and the rest is unchanged, so the focused box also
  // kept its caret at 0.
  QCOMPARE(Form_->MemoInterLeaving->QText(), QLatin1Char('Z') + interleaved.mid(1));
}

// ---- The stage button ------------------------------------------------------------------------

void TFormMainTest::halloRoad() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("HALLO"));
  CheckStageState(QStringLiteral("Codieren"), false, false, true);

  Press();
  CheckStageState(QStringLiteral("Interleaving"), false, false, false);
  // Kept for the rest of the run: it is compared with the interleaved text and is the base of the
  // damaged one.
  const QString code = Form_->MemoRSC->QText();
  // In two-error mode eight characters become a word of twelve: four check characters in front,
  // then the text. "HALLO" has five letters and is filled up with three blanks.
  QCOMPARE(code.size(), 12);
  QCOMPARE(code.mid(4), QStringLiteral("HALLO   "));

  Press();
  CheckStageState(QStringLiteral("Interleaving retour"), true, true, false);
  QTRY_VERIFY(Form_->MemoInterLeaving->hasFocus());
  // A single code word: reading its one row column by column keeps the order.
  QCOMPARE(Form_->MemoInterLeaving->QText(), code);

  // Position 5 is the second data character, as the four check characters take 0 to 3. The z
  // therefore overwrites the A of "HALLO".
  Select(Form_->MemoInterLeaving, 5, 5);
  QTest::keyClick(Form_->MemoInterLeaving, 'z');
  QString damaged = code;
  damaged[5] = u'Z';
  QCOMPARE(Form_->MemoInterLeaving->QText(), damaged);

  Press();
  CheckStageState(QStringLiteral("Decodieren"), false, false, false);
  QCOMPARE(Form_->MemoReInterleaving->QText(), damaged);

  Press();
  CheckStageState(QStringLiteral("Codieren"), false, false, true);
  // The single wrong character is corrected, and the three blanks used for filling up are gone
  // again.
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  // One word with one wrong character counts once in the first number. The other two stay at 0.
  QCOMPARE(Form_->Edit->text(),
           QStringLiteral("Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten "
                          "0-mal mehr als zwei Fehler auf."));
  QTRY_VERIFY(Form_->MemoEingabe->hasFocus());
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainTest::emptyInputRefused_data() {
  QTest::addColumn<bool>("after_run");
  QTest::newRow("at start") << false;
  QTest::newRow("after a finished run") << true;
}

// Refused input means one message and no other change. The run must not start, so the button keeps
// its caption and the mode group stays enabled.
void TFormMainTest::emptyInputRefused() {
  QFETCH(bool, after_run);
  if (after_run) {
    ReachStage(4);
    QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
    // After a run the input box still holds "HALLO", which the next press would accept.
    QTest::mouseClick(Form_->BitBtnLoeschen, Qt::LeftButton);
  }
  QCOMPARE(Form_->MemoEingabe->QText(), QString());
  // Taken after the clearing, so only the effect of the press is compared.
  const QStringList before = WindowState();

  Press();

  QCOMPARE(Dialogs_->Log(), QStringList{NothingEnteredText});
  QCOMPARE(WindowState(), before);
}

void TFormMainTest::clearDuringRun_data() {
  QTest::addColumn<int>("presses");
  for (int presses = 1; presses <= 3; ++presses)
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

// Clearing the input in the middle of a run must touch nothing but the input box. The run still
// ends with "HALLO", so it can't depend on the box after the first press.
void TFormMainTest::clearDuringRun() {
  QFETCH(int, presses);
  ReachStage(presses);
  QStringList expected = WindowState();
  // Entry 0 is the input text, the only line that the button may change.
  expected[0] = QStringLiteral("Eingabe: ");

  QTest::mouseClick(Form_->BitBtnLoeschen, Qt::LeftButton);
  QCOMPARE(WindowState(), expected);

  // Does the presses still missing from the full round of four: three from stage 1, one from stage
  // 3.
  for (int i = presses; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  QCOMPARE(Form_->Edit->text(),
           QStringLiteral("Es wurde 0-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten "
                          "0-mal mehr als zwei Fehler auf."));
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainTest::modeAppliesToNextRun_data() {
  QTest::addColumn<bool>("single_first");
  QTest::addColumn<QString>("first_code");
  QTest::addColumn<QString>("second_code");
  QTest::addColumn<QString>("second_status");
  // In single-error mode "HALLO   " is cut into "HALL" and "O   ", each coded to six characters
  // with two check characters in front. The first word is spelled out, the second computed, and
  // together they are the 12 characters shown after the first press.
  const QString single =
      QStringLiteral("WLHALL") + QString::fromStdU32String(TRSC1{}.Encode(U"O   "));
  // In two-error mode the same eight characters form one word, coded in a single step.
  const QString double_ = QString::fromStdU32String(TRSC{}.Encode(U"HALLO   "));
  QTest::newRow("1-error code after a 2-error run")
      << false << double_ << single
      << QStringLiteral(
             "Es wurde 0-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf.");
  QTest::newRow("2-error code after a 1-error run")
      << true << single << double_
      << QStringLiteral(
             "Es wurde 0-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten "
             "0-mal mehr als zwei Fehler auf.");
}

// Does two full runs with the same input and a change of mode in between. The second code and the
// second status line must both follow the new mode.
void TFormMainTest::modeAppliesToNextRun() {
  QFETCH(bool, single_first);
  QFETCH(QString, first_code);
  QFETCH(QString, second_code);
  QFETCH(QString, second_status);
  QRadioButton* first = single_first ? Form_->RadioButton1 : Form_->RadioButton2;
  QRadioButton* second = single_first ? Form_->RadioButton2 : Form_->RadioButton1;
  // RadioButton2 is checked at the start, so in the first row this click only confirms it.
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(first->isChecked());
  ReachStage(1);
  QCOMPARE(Form_->MemoRSC->QText(), first_code);
  for (int i = 1; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));

  // Possible only here: the mode group is disabled during a run and enabled again after the fourth
  // press.
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(second->isChecked());
  // The input box still holds "HALLO", so this press starts the next run without typing anything.
  Press();
  QCOMPARE(Form_->MemoRSC->QText(), second_code);
  for (int i = 1; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  QCOMPARE(Form_->Edit->text(), second_status);
}

void TFormMainTest::stageStepDropsSelections_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");  // before the selection is made; then one more press
  QTest::addColumn<bool>("kept");
  QTest::newRow("Codierung, stage 1") << QStringLiteral("MemoRSC") << 1 << false;
  QTest::newRow("Codierung, stage 2") << QStringLiteral("MemoRSC") << 2 << false;
  // After a finished run the next press produces the same code as before. The selection has to go
  // even though the text does not change.
  QTest::newRow("Codierung, the same text again") << QStringLiteral("MemoRSC") << 4 << false;
  QTest::newRow("Interleaving, stage 2") << QStringLiteral("MemoInterLeaving") << 2 << false;
  QTest::newRow("Re-Interleaving, stage 3") << QStringLiteral("MemoReInterleaving") << 3 << false;
  QTest::newRow("Ausgabe, after a run") << QStringLiteral("MemoAusgabe") << 4 << false;
  // The pipeline never shows the input box, so its selection is the user's own.
  QTest::newRow("Eingabe, stage 1") << QStringLiteral("MemoEingabe") << 1 << true;
}

// Selects three characters, presses the button once more and looks only at whether a selection is
// left.
void TFormMainTest::stageStepDropsSelections() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  QFETCH(bool, kept);
  ReachStage(presses);
  TTextBox* text_box = BoxNamed(box);
  // With fewer than three characters the selection could not be made, and the rows that expect
  // none afterwards would pass for nothing.
  QVERIFY(text_box->QText().size() >= 3);
  Select(text_box, 0, 3);

  Press();

  QCOMPARE(text_box->textCursor().hasSelection(), kept);
}

// ---- Help --------------------------------------------------------------------------------------

void TFormMainTest::helpCommand_data() {
  QTest::addColumn<QString>("present");  // what carries the help file's name, if anything
  QTest::addColumn<QStringList>("opened");
  QTest::addColumn<QStringList>("messages");
  // Shared by two rows: a directory with the right name counts as a missing file.
  const QStringList missing{
      QStringLiteral("Informationen: Die Hilfedatei Korvalin.chm ist nicht vorhanden")};
  QTest::newRow("file present") << QStringLiteral("file")
                                << QStringList{QStringLiteral("Normal: Korvalin.chm")}
                                << QStringList();
  QTest::newRow("file missing") << QString() << QStringList() << missing;
  QTest::newRow("directory of that name")
      << QStringLiteral("directory") << QStringList() << missing;
}

// Runs the help command in an empty directory of its own, so that it depends on the row alone
// whether the help file is found. In each row either the shell or the message box is used, not
// both.
void TFormMainTest::helpCommand() {
  QFETCH(QString, present);
  QFETCH(QStringList, opened);
  QFETCH(QStringList, messages);
  QTemporaryDir directory;
  QVERIFY(directory.isValid());
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(directory.path()));
  // Declared after the temporary directory and so run before that is removed: the program has left
  // it by then. It also runs when a failing check returns early.
  const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
  if (present == QLatin1String("file")) {
    // The file object goes out of scope with this block, which closes the file before the command
    // looks for it.
    QFile file(QStringLiteral("Korvalin.chm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ITSF");
  } else if (present == QLatin1String("directory")) {
    QVERIFY(QDir().mkdir(QStringLiteral("Korvalin.chm")));
  }

  Form_->Hilfe->trigger();

  QCOMPARE(Shell_->Log(), opened);
  QCOMPARE(Dialogs_->Log(), messages);
}

// init has already built a form, so the property may be set from there. Setting an invalid value
// removes it first, and only the new form can have put it back.
void TFormMainTest::helpFileNameProperty() {
  qApp->setProperty(TFormMain::HelpFileNameProperty, QVariant());
  TRecordingDialogs dialogs;
  TRecordingShell shell;

  const TFormMain form(dialogs, shell);

  QCOMPARE(qApp->property(TFormMain::HelpFileNameProperty).toString(),
           QStringLiteral("Korvalin.chm"));
}

// ---- Info, title, menu and layout ---------------------------------------------------------

void TFormMainTest::infoShowsOneBox_data() {
  QTest::addColumn<bool>("closed_between");
  QTest::addColumn<int>("shows");
  QTest::newRow("twice in a row") << false << 1;
  QTest::newRow("again after closing") << true << 2;
}

// Triggers the command twice with a window of the test's own as the about box and counts how often
// it really appears: once if it stays open, twice if it was closed in between.
void TFormMainTest::infoShowsOneBox() {
  QFETCH(bool, closed_between);
  QFETCH(int, shows);
  QWidget about;
  TShowCounter counter;
  about.installEventFilter(&counter);
  Form_->SetAboutBox(&about);

  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  // The window lives on the stack and closing merely hides it, so the second trigger can show it
  // again.
  if (closed_between) about.close();
  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));

  QCOMPARE(counter.Shows, shows);
  // Collects the visible windows apart from the main one. The list must hold the given about box
  // alone, with no second window created beside it.
  QWidgetList visible;
  const QWidgetList top_levels = QApplication::topLevelWidgets();
  for (QWidget* widget : top_levels) {
    if (widget->isVisible() && widget != Form_.get()) visible.append(widget);
  }
  QCOMPARE(visible, QWidgetList{&about});
  // The local window is destroyed when the test returns, but the form lives on until cleanup and
  // must not keep a pointer to it.
  Form_->SetAboutBox(nullptr);
}

// Compared character by character, including the blank in "(4 )- ". Tidying the spacing of the
// title breaks this test.
void TFormMainTest::windowTitle() {
  QCOMPARE(Form_->windowTitle(),
           QStringLiteral("Korvalin (Wortl\u00e4nge: 4 (8) - Korrekturl\u00e4nge: 2 (4 )- "
                          "Fehlerkorrektur: 0-1 (0-2) pro Wort)"));
}

void TFormMainTest::staticCaptions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  // The object name serves as row name and as the key for the lookup, so a failing row names its
  // control.
  const auto row = [](const char* name, const QString& caption) {
    QTest::newRow(name) << QString::fromLatin1(name) << caption;
  };
  row("LabelEingabe", QStringLiteral("Eingabe"));
  row("LabelRSC", QStringLiteral("Codierung"));
  row("LabelInterleaving", QStringLiteral("Interleaving"));
  row("LabelReInterleaving", QStringLiteral("Re-Interleaving"));
  row("LabelAusgabe", QStringLiteral("Ausgabe"));
  row("LabelHinweis",
      QStringLiteral("<-- Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden"));
  row("BitBtnLoeschen", QStringLiteral("Loeschen"));
  row("BitBtnOk", QStringLiteral("Codieren"));
  row("RadioButton1", QStringLiteral("1-Fehler-Korrektur"));
  row("RadioButton2", QStringLiteral("2-Fehler-Korrektur"));
  row("GroupBox", QString());
  row("Edit", QString());
}

// Each kind of control keeps its caption under a different property. The push buttons and radio
// buttons share a base class and are covered by one branch.
void TFormMainTest::staticCaptions() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QString shown;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    shown = label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    shown = button->text();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    shown = group->title();
  } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
    shown = line->text();
  } else {
    // A control of any other kind fails the row outright instead of being compared with an empty
    // caption, which GroupBox and Edit legitimately have.
    QFAIL("a control without a caption");
  }
  QCOMPARE(shown, caption);
}

// Reads the legend the way a user sees it: the HTML of the label is laid out in a document and the
// colours are taken from its table. They must be the very colours that MarkColour returns for the
// marks.
void TFormMainTest::legendColours() {
  const auto* legend = testing::Find<QLabel>(Form_.get(), QStringLiteral("LabelLegende"));
  QVERIFY(legend != nullptr);
  QTextDocument document;
  document.setHtml(legend->text());
  QTextTable* table = nullptr;
  const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
  for (QTextFrame* frame : frames)
    table = table != nullptr ? table : qobject_cast<QTextTable*>(frame);
  QVERIFY(table != nullptr);
  QMap<QString, QColor> shown;
  for (int row = 0; row < table->rows(); ++row) {
    // A cell has no direct access to its text, so a cursor selects from its first to its last
    // position and returns what it covers.
    QTextCursor meaning = table->cellAt(row, 1).firstCursorPosition();
    meaning.setPosition(table->cellAt(row, 1).lastCursorPosition().position(),
                        QTextCursor::KeepAnchor);
    // Stored by meaning, so the order of the rows is free. A missing or additional meaning still
    // fails the comparison of the maps.
    shown.insert(meaning.selectedText().trimmed(),
                 table->cellAt(row, 0).format().background().color());
  }
  const QMap<QString, QColor> expected{
      {QStringLiteral("\u00fcberschrieben"), MarkColour(TMarkKind::Damaged)},
      {QStringLiteral("korrigiert"), MarkColour(TMarkKind::Corrected)},
      {QStringLiteral("nicht korrigierbar"), MarkColour(TMarkKind::Uncorrectable)},
      {QStringLiteral("falsch ausgegeben"), MarkColour(TMarkKind::WrongOutput)},
      {QStringLiteral("jedes 2. Codewort"), MarkColour(TMarkKind::WordStripe)},
  };
  QCOMPARE(shown, expected);
}

void TFormMainTest::displayBoxesReadOnly_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");
  for (const char* box : {"MemoRSC", "MemoReInterleaving", "MemoAusgabe", "Edit"}) {
    for (int presses = 0; presses <= 4; ++presses) {
      QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + StageName(presses)))
          << QString::fromLatin1(box) << presses;
    }
  }
}

// Tries to change a display box by clicking into it, typing and deleting, in each stage. One test
// serves both text boxes and the line edit.
void TFormMainTest::displayBoxesReadOnly() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  ReachStage(presses);
  QWidget* widget = WidgetNamed(box);
  QVERIFY(widget != nullptr);
  // One of the two casts succeeds and decides below how the text is read and where the click goes.
  auto* text_box = qobject_cast<TTextBox*>(widget);
  auto* line = qobject_cast<QLineEdit*>(widget);
  QVERIFY(text_box != nullptr || line != nullptr);
  const auto text = [&] { return text_box != nullptr ? text_box->QText() : line->text(); };
  const QString original = text();
  QVERIFY(text_box != nullptr ? text_box->isReadOnly() : line->isReadOnly());
  // The input box, in contrast, stays editable throughout the run, which the filter tests for the
  // later stages rely on.
  QVERIFY(!Form_->MemoEingabe->isReadOnly());

  QTest::mouseClick(text_box != nullptr ? text_box->viewport() : widget, Qt::LeftButton, {},
                    QPoint(4, 4));
  // Puts the caret at the start, so that the Delete below would have a character to remove.
  QTest::keyClick(widget, Qt::Key_Home);
  testing::Type(widget, QStringLiteral("xy"));
  QTest::keyClick(widget, Qt::Key_Delete);

  QCOMPARE(text(), original);
}

void TFormMainTest::overtypeBeyondTheBasicPlane() {
  // A pasted emoji travels through the run as one character; overtyping it replaces both halves
  // of its surrogate pair.
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  const QString emoji = QStringLiteral("\U0001F600");
  // Set directly because the input filter would not let the emoji through. "AB", the emoji and
  // "DEFGH" are eight characters but nine UTF-16 units.
  Form_->MemoEingabe->setPlainText(QStringLiteral("AB") + emoji + QStringLiteral("DEFGH"));
  Press();
  Press();
  TTextBox* box = Form_->MemoInterLeaving;
  const std::u32string before = box->Text();
  // Two words of six characters. If the emoji counted as two, the text would be longer than this.
  QCOMPARE(before.size(), 12u);
  const QString text = box->QText();
  const int at = int(text.indexOf(emoji));
  // Rules out both -1, the emoji not found, and 0, where nothing would stand before it.
  QVERIFY(at > 0);
  Select(box, at, at);

  QTest::keyClick(box, 'x');

  // Nothing before the emoji is a surrogate, so its place counts characters.
  std::u32string expected = before;
  expected[static_cast<std::size_t>(at)] = U'X';
  QCOMPARE(box->Text(), expected);
  // The replacement takes a single unit, so the caret stands one behind the old place and not two.
  QCOMPARE(box->textCursor().position(), at + 1);
  const QString after = box->QText();
  for (const QChar ch : after)
    QVERIFY2(!ch.isSurrogate(), "half a surrogate pair is left");
}

// The entries sit directly in the bar and act on a click, without submenus. The second comparison
// ties the texts to the form's own actions, in the same order.
void TFormMainTest::menuBar() {
  const QList<QAction*> actions = Form_->menuBar()->actions();
  QStringList texts;
  for (const QAction* action : actions) {
    texts.append(action->text());
    QCOMPARE(action->menu(), nullptr);
  }
  QCOMPARE(texts, (QStringList{QStringLiteral("&Hilfe"), QStringLiteral("&Info"),
                               QStringLiteral("&Beenden")}));
  QCOMPARE(actions, (QList<QAction*>{Form_->Hilfe, Form_->Info, Form_->Beenden}));
}

void TFormMainTest::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  // Left, top, width and height, as QRect takes them, not the right and bottom edges.
  const auto row = [](const char* name, int left, int top, int width, int height) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
  };
  row("MemoEingabe", 16, 40, 185, 241);
  row("BitBtnLoeschen", 128, 8, 75, 25);
  row("MemoInterLeaving", 408, 40, 185, 241);
  row("MemoReInterleaving", 216, 312, 185, 241);
  row("MemoAusgabe", 16, 312, 185, 241);
  row("BitBtnOk", 416, 312, 129, 25);
  row("LabelHinweis", 600, 40, 110, 52);
  row("MemoRSC", 216, 40, 185, 241);
  row("GroupBox", 440, 376, 185, 105);
  row("RadioButton1", 24, 24, 113, 17);
  row("RadioButton2", 24, 56, 113, 17);
  row("Edit", 16, 576, 689, 21);
}

// geometry() is relative to the parent widget, so a control that moves to another parent needs new
// numbers here even if it stays in place on the screen.
void TFormMainTest::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->geometry(), geometry);
}

void TFormMainTest::noTabStops_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving",
                           "MemoAusgabe", "BitBtnOk", "BitBtnLoeschen", "Edit"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

// Looks only at the Tab part of the policy. Taking the focus by a click is still allowed, and
// tabMovesFocusOnly needs it for the input box.
void TFormMainTest::noTabStops() {
  QFETCH(QString, name);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QVERIFY(!(widget->focusPolicy() & Qt::TabFocus));
}

// The tab stop wanders with the check mark: at the start it is on RadioButton2, after the click on
// RadioButton1, and the other button loses it.
void TFormMainTest::onlyTheCheckedRadioButtonIsATabStop() {
  QVERIFY(Form_->RadioButton2->focusPolicy() & Qt::TabFocus);
  QVERIFY(!(Form_->RadioButton1->focusPolicy() & Qt::TabFocus));
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton);
  QVERIFY(Form_->RadioButton1->isChecked());
  QVERIFY(Form_->RadioButton1->focusPolicy() & Qt::TabFocus);
  QVERIFY(!(Form_->RadioButton2->focusPolicy() & Qt::TabFocus));
}

// Many tests rely on this start: ReachStage chooses no mode, so its runs use the two-error code
// with its words of twelve characters.
void TFormMainTest::twoErrorModeAtStart() {
  QVERIFY(Form_->RadioButton2->isChecked());
  QVERIFY(!Form_->RadioButton1->isChecked());
}

// ---- Ending the program ------------------------------------------------------------------

void TFormMainTest::quitEndsEventLoop_data() {
  QTest::addColumn<bool>("by_closing");
  QTest::newRow("Beenden") << false;
  QTest::newRow("closing the main window") << true;
}

// Runs a real event loop and ends it by the menu entry or by closing the main window. Either way
// the loop must return 0 by itself.
void TFormMainTest::quitEndsEventLoop() {
  QFETCH(bool, by_closing);
  // The about box stays open: the loop must end although a window is still visible.
  QWidget about;
  Form_->SetAboutBox(&about);
  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));

  TFormMain* form = Form_.get();
  // A timer of 0 ms fires only once the loop is running. Ending the program before exec() would
  // have no effect on the loop started afterwards.
  QTimer::singleShot(0, form, [form, by_closing] {
    if (by_closing) {
      form->close();
    } else {
      form->Beenden->trigger();
    }
  });
  bool timed_out = false;
  QTimer safety;
  safety.setSingleShot(true);
  // If the loop does not end by itself, this stops it with code 1 after 5 s. The test then fails
  // with a message instead of hanging.
  connect(&safety, &QTimer::timeout, this, [&timed_out] {
    timed_out = true;
    QCoreApplication::exit(1);
  });
  safety.start(5000);

  const int result = QCoreApplication::exec();

  // Checked before the result, so a hang is reported as such and not as a wrong exit code.
  QVERIFY2(!timed_out, "the event loop was still running after 5 s");
  QCOMPARE(result, 0);
  // The local window is gone before cleanup destroys the form, so the form has to let go of it
  // here.
  Form_->SetAboutBox(nullptr);
}

}  // namespace korvalin

// Creates the application object and runs the slots of the class. The class is declared in a
// source file, so the code that moc generates for it has to be included at the end.
QTEST_MAIN(korvalin::TFormMainTest)
#include "form_main_test.moc"
