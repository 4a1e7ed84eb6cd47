// Typing into the main window through its real widgets: the input filter of the input box in
// every stage, overtyping the interleaved text (by key, composed text, paste, drop and middle
// click), and the display boxes that take no input at all.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <algorithm>

#include "main_window_fixture.h"
#include "typing.h"

namespace korvalin {

using testing::Select;
using testing::StageName;

namespace {

// Opens the box's protected paste entry, the one that every clipboard, drop and middle-button
// route ends in.
struct TTextBoxAccess : TTextBox {
  using TTextBox::insertFromMimeData;
};

}  // namespace

// Qt Test runs the private slots in declaration order. A slot named like a test plus "_data" fills
// the rows for that test, so the two names must stay in step. QObject has to remain the first base
// class, because moc requires it there; the fixture comes second and supplies Form_, the stage
// helpers and the window handling.
class TFormMainTypingTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before and cleanup() after each data row, not just once per test
  // function, and cleanup() also runs when a row fails. A row therefore must not count on anything
  // typed by the row before it.
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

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
  void overtypeTyped_data();
  void overtypeTyped();
  void overtypeRefusedKeys_data();
  void overtypeRefusedKeys();
  void overtypeOtherRoutes_data();
  void overtypeOtherRoutes();
  void overtypeComposedText();
  void overtypeNavigation_data();
  void overtypeNavigation();
  void overtypeBeyondTheBasicPlane();
  void interleavedLockedInOtherStages_data();
  void interleavedLockedInOtherStages();
  void displayBoxesReadOnly_data();
  void displayBoxesReadOnly();
};

// Three rows for each of five stages, 15 in all. The stage name goes into the row name so that a
// failure tells which stage broke.
void TFormMainTypingTest::inputTyping_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  for (int presses = 0; presses <= 4; ++presses) {
    const QString stage = StageName(presses);
    QTest::newRow(qPrintable(stage + QStringLiteral(": words and '!'")))
        << presses << QStringLiteral("hallo welt!") << QStringLiteral("HALLO WELT!");
    QTest::newRow(qPrintable(stage + QStringLiteral(": all punctuation")))
        << presses << QStringLiteral("Ja, gut. Wer?") << QStringLiteral("JA, GUT. WER?");
    // Only the letters survive here: a, b, c and d come out as "ABCD", while 1, 9, both hyphens
    // and both umlauts, small and capital, leave no trace.
    QTest::newRow(qPrintable(stage + QStringLiteral(": digits, umlauts, hyphens dropped")))
        << presses << QStringLiteral("a1-b\u00e4c\u00dc9-d") << QStringLiteral("ABCD");
  }
}

void TFormMainTypingTest::inputTyping() {
  QFETCH(int, presses);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  ReachStage(presses);
  // Emptied only after the stage is reached, so that the expected string is the whole content of
  // the box and not an addition to older text.
  Form_->MemoEingabe->clear();

  testing::Type(Form_->MemoEingabe, typed);

  QCOMPARE(Form_->MemoEingabe->QText(), expected);
  // The caret must end behind the last accepted character. Dropped keys must not move it: ten
  // typed characters that yield "ABCD" leave it at 4.
  QCOMPARE(Form_->MemoEingabe->textCursor().position(), expected.size());
}

void TFormMainTypingTest::inputIgnoredKeys_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("typed");  // typed key by key when not empty, else the key below
  QTest::addColumn<int>("key");
  // The values streamed into a row must have exactly the column's type, or Qt Test asserts at run
  // time. That is why keys are stored as int and modifiers as the flags type rather than as the
  // bare enum.
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  struct TCase {
    const char* Name;
    QString Typed;
    int Key;
    Qt::KeyboardModifiers Modifiers;
  };
  // Rows that fill Typed carry 0 as their key, which is not used then. Rows with an empty Typed
  // send Key and Modifiers instead. Twelve cases in five stages give 60 rows.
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
      // newRow copies the name, so the temporary string behind qPrintable may go at the end of the
      // statement.
      QTest::newRow(
          qPrintable(StageName(presses) + QStringLiteral(": ") + QLatin1String(test_case.Name)))
          << presses << test_case.Typed << test_case.Key << test_case.Modifiers;
    }
  }
}

void TFormMainTypingTest::inputIgnoredKeys() {
  QFETCH(int, presses);
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  // A selection in the middle: a key let through would replace it, Ctrl+A would widen it.
  box->setPlainText(QStringLiteral("ABC DEF"));
  // Positions 2 to 5 cover "C D". A digit let through would give "AB7EF".
  Select(box, 2, 5);

  if (typed.isEmpty()) {
    QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
  } else {
    testing::Type(box, typed);
  }

  QCOMPARE(box->QText(), QStringLiteral("ABC DEF"));
  // Anchor and position are compared separately, as the text alone would not show a selection that
  // was dropped or widened. Ctrl+A, for example, would move them to 0 and 7.
  QCOMPARE(box->textCursor().anchor(), 2);
  QCOMPARE(box->textCursor().position(), 5);
}

void TFormMainTypingTest::inputDeleteKeys_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("caret");
  // Default-constructed flags mean no modifier. The named constant also has the exact type that
  // the column demands, which a bare Qt::NoModifier would not have.
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
  for (int presses = 0; presses <= 4; ++presses) {
    // Returns the new row with its stage already filled in, so that each call below can go on
    // streaming the other five columns in their declared order.
    const auto row = [&](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(StageName(presses) + QStringLiteral(": ") + name)) << presses;
    };
    // The caret stands at 2 of "ABCD"; an anchor other than 2 selects from there.
    row("Backspace") << int(Qt::Key_Backspace) << none << 2 << QStringLiteral("ACD") << 1;
    // Delete takes the C behind the caret and leaves the caret at 2, whereas Backspace takes the B
    // before it and moves the caret to 1.
    row("Delete") << int(Qt::Key_Delete) << none << 2 << QStringLiteral("ABD") << 2;
    // Ctrl+H types the backspace code, which the filter lets through: it deletes alike.
    row("Ctrl+H") << int(Qt::Key_H) << ctrl << 2 << QStringLiteral("ACD") << 1;
    // Anchor 0 and caret 2 select "AB". The selection goes as a whole, with no further character
    // before it, so "CD" remains and the caret stands at 0.
    row("Ctrl+H on a selection") << int(Qt::Key_H) << ctrl << 0 << QStringLiteral("CD") << 0;
    // With nothing before the caret the key has nothing to delete: text and caret stay as they
    // were.
    row("Ctrl+H at the start") << int(Qt::Key_H) << ctrl << -1 << QStringLiteral("ABCD") << 0;
  }
}

void TFormMainTypingTest::inputDeleteKeys() {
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
    // With anchor 2 this is a plain caret, as both ends coincide; with anchor 0 it selects the
    // first two characters.
    Select(box, anchor, 2);
  }

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(box->QText(), expected);
  QCOMPARE(box->textCursor().position(), caret);
  QVERIFY(!box->textCursor().hasSelection());
}

void TFormMainTypingTest::inputCutCopyPaste_data() {
  QTest::addColumn<int>("presses");
  for (int presses = 0; presses <= 4; ++presses)
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

// One running sequence in which each step works on the text and clipboard left by the one before,
// so the steps cannot be reordered without working out new expected strings.
void TFormMainTypingTest::inputCutCopyPaste() {
  QFETCH(int, presses);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  QClipboard* clipboard = QGuiApplication::clipboard();
  box->setPlainText(QStringLiteral("ABCDEF"));
  // A known old value proves that Ctrl+C really writes to the clipboard, whatever it held before
  // the test.
  clipboard->setText(QStringLiteral("old"));

  Select(box, 1, 3);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("BC"));
  QCOMPARE(box->QText(), QStringLiteral("ABCDEF"));

  // The caret has to leave the copied selection first. Pasting "BC" over the selected "BC" would
  // leave "ABCDEF" unchanged and prove nothing.
  Select(box, 6, 6);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(box->QText(), QStringLiteral("ABCDEFBC"));

  // In "ABCDEFBC" positions 3 to 5 hold "DE". Cutting them leaves "ABCFBC" with the caret at 3,
  // where the gap closed.
  Select(box, 3, 5);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("DE"));
  QCOMPARE(box->QText(), QStringLiteral("ABCFBC"));
  QCOMPARE(box->textCursor().position(), 3);
}

// Both common paste shortcuts are tried in each stage, as they reach the box as different key
// events.
void TFormMainTypingTest::inputPasteKeepsText_data() {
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

void TFormMainTypingTest::inputPasteKeepsText() {
  QFETCH(int, presses);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  ReachStage(presses);
  TTextBox* box = Form_->MemoEingabe;
  box->setPlainText(QStringLiteral("XY"));
  // The caret stands between X and Y, so the pasted text must appear inside the old text and not
  // replace any of it.
  Select(box, 1, 1);
  QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  // Pasted text bypasses the filter: lower case and the line break stay as they are.
  QCOMPARE(box->QText(), QStringLiteral("Xab\ncdY"));
  // The UTF-32 view of the box must agree with the QString view and also give the line break as a
  // plain newline.
  QCOMPARE(box->Text(), std::u32string(U"Xab\ncdY"));
}

void TFormMainTypingTest::overtypeTyped_data() {
  // -1 stands for the end of the text.
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("typed");
  // The expected text is the original with at most this one character changed, so its length is
  // the same in all rows.
  QTest::addColumn<int>("replaced");  // index of the replaced character, -1 for none
  QTest::addColumn<QChar>("replacement");
  QTest::addColumn<int>("caret");
  QTest::newRow("caret at the start") << 0 << 0 << QStringLiteral("x") << 0 << QChar(u'X') << 1;
  QTest::newRow("caret inside, blank") << 5 << 5 << QStringLiteral(" ") << 5 << QChar(u' ') << 6;
  QTest::newRow("caret inside, '?'") << 7 << 7 << QStringLiteral("?") << 7 << QChar(u'?') << 8;
  // Index 11 is the highest one used, so the overtype stage must supply an interleaved text of at
  // least 12 characters.
  QTest::newRow("caret before the last")
      << 11 << 11 << QStringLiteral("k") << 11 << QChar(u'K') << 12;
  // Behind the last character there is nothing to overtype. The key must not lengthen the text,
  // and the caret stays at the end.
  QTest::newRow("caret at the end") << -1 << -1 << QStringLiteral("x") << -1 << QChar() << -1;
  // A selection is not deleted. Only its first character is overtyped: with 2 to 6 selected, index
  // 2 becomes Q, indexes 3 to 5 keep their characters and the caret goes to 3.
  QTest::newRow("selection forwards") << 2 << 6 << QStringLiteral("q") << 2 << QChar(u'Q') << 3;
  // The left end counts, not the anchor. Dragged from 9 back to 3, the selection has index 3
  // replaced and the caret put at 4.
  QTest::newRow("selection backwards") << 9 << 3 << QStringLiteral("q") << 3 << QChar(u'Q') << 4;
  QTest::newRow("everything selected") << 0 << -1 << QStringLiteral(",") << 0 << QChar(u',') << 1;
}

void TFormMainTypingTest::overtypeTyped() {
  QFETCH(int, anchor);
  QFETCH(int, position);
  QFETCH(QString, typed);
  QFETCH(int, replaced);
  QFETCH(QChar, replacement);
  QFETCH(int, caret);
  EnterOvertypeStage();
  // A failed check inside a helper returns only from that helper. Without this line the test would
  // go on with a window that never reached the overtype stage.
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  // Turns -1 into the length of the original text. It reads the saved copy and not the box, so the
  // answer stays the same after typing.
  const auto at = [&original](int index) { return index < 0 ? int(original.size()) : index; };
  QString expected = original;
  if (replaced >= 0) expected[replaced] = replacement;
  Select(box, at(anchor), at(position));

  testing::Type(box, typed);

  QCOMPARE(box->QText(), expected);
  QCOMPARE(box->textCursor().position(), at(caret));
  QVERIFY(!box->textCursor().hasSelection());
}

void TFormMainTypingTest::overtypeRefusedKeys_data() {
  QTest::addColumn<QString>("typed");  // typed key by key when not empty, else the key below
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("digit") << QStringLiteral("4") << 0 << Qt::KeyboardModifiers();
  QTest::newRow("umlaut") << QStringLiteral("\u00f6") << 0 << Qt::KeyboardModifiers();
  QTest::newRow("hyphen") << QStringLiteral("-") << 0 << Qt::KeyboardModifiers();
  // The parameter types convert the enum arguments to the int and flags types that the columns
  // need. The empty first column tells the test to send the key.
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

void TFormMainTypingTest::overtypeRefusedKeys() {
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  // Two letters that overtyping accepts, so a paste that got through would alter the text instead
  // of being dropped as unsuitable characters.
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
  // A selection makes every deleting, cutting or replacing key visible in the text.
  Select(box, 3, 6);

  if (typed.isEmpty()) {
    QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
  } else {
    testing::Type(box, typed);
  }

  QCOMPARE(box->QText(), original);
  // Counts the document itself as a second check besides its text. Qt's count includes the closing
  // paragraph separator, hence the minus 1.
  QCOMPARE(box->document()->characterCount() - 1, original.size());
}

// These strings choose the branch in overtypeOtherRoutes(). A name that matches none of the first
// three falls through to the composed digit, so a new route needs its own branch there.
void TFormMainTypingTest::overtypeOtherRoutes_data() {
  QTest::addColumn<QString>("route");
  QTest::newRow("middle click") << QStringLiteral("middle click");
  QTest::newRow("drop") << QStringLiteral("drop");
  QTest::newRow("paste entry") << QStringLiteral("paste entry");
  QTest::newRow("composed digit") << QStringLiteral("composed digit");
}

void TFormMainTypingTest::overtypeOtherRoutes() {
  QFETCH(QString, route);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
  // On platforms with a separate mouse selection, such as X11, the middle button pastes from that
  // and not from the clipboard, so both have to hold the text.
  if (QGuiApplication::clipboard()->supportsSelection())
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"), QClipboard::Selection);
  Select(box, 4, 4);
  QMimeData mime;
  mime.setText(QStringLiteral("ab"));

  if (route == QLatin1String("middle click")) {
    // Mouse and drop events of a Qt scroll area arrive at its viewport, so these routes address
    // the viewport, while the composed text goes to the box itself.
    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(4, 4));
  } else if (route == QLatin1String("drop")) {
    const QPointF at(4, 4);
    // A real drag enters the widget before it drops, so both events are sent in that order. They
    // hold only a pointer to mime, which must therefore outlive them.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
  } else if (route == QLatin1String("paste entry")) {
    // The using declaration in TTextBoxAccess makes the protected member nameable, and the
    // resulting pointer can be used on a plain TTextBox without a cast. The member is virtual in
    // Qt, so the call still reaches the version that belongs to the box's real class.
    void (TTextBox::*insert)(const QMimeData*) = &TTextBoxAccess::insertFromMimeData;
    (box->*insert)(&mime);
  } else {
    QInputMethodEvent composed;
    // A digit, which the filter refuses when typed as a key. overtypeComposedText() covers the
    // opposite case, composed letters that are accepted.
    composed.setCommitString(QStringLiteral("1"));
    QApplication::sendEvent(box, &composed);
  }

  QCOMPARE(box->QText(), original);
  QCOMPARE(box->document()->characterCount() - 1, original.size());
}

// An input method delivers both letters in one event without any key press, so the box has to
// upcase and overtype character by character within a single commit.
void TFormMainTypingTest::overtypeComposedText() {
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

void TFormMainTypingTest::overtypeNavigation_data() {
  // The caret starts at 3; -1 stands for the end of the text.
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 2 << 2;
  QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 4 << 4;
  // Home and End move within the visible line. Reaching 0 and the end of the text from position 3
  // therefore also requires that the text is not wrapped.
  QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << 0 << 0;
  QTest::newRow("End") << int(Qt::Key_End) << Qt::KeyboardModifiers() << -1 << -1;
  // Extending a selection is still allowed: the anchor stays at 3 while the position moves on to
  // 4.
  QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << 3 << 4;
}

void TFormMainTypingTest::overtypeNavigation() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, anchor);
  QFETCH(int, position);
  EnterOvertypeStage();
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Form_->MemoInterLeaving;
  const QString original = box->QText();
  const auto at = [&original](int index) { return index < 0 ? int(original.size()) : index; };
  Select(box, 3, 3);

  QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(box->textCursor().anchor(), at(anchor));
  QCOMPARE(box->textCursor().position(), at(position));
  // Moving the caret must not count as typing, so the text is compared as well.
  QCOMPARE(box->QText(), original);
}

void TFormMainTypingTest::overtypeBeyondTheBasicPlane() {
  // A pasted emoji travels through the run as one character; overtyping it replaces both halves
  // of its surrogate pair.
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  const QString emoji = QStringLiteral("\U0001F600");
  // Set directly, as a key press would have to pass the input filter. The input has 8 characters
  // but 9 UTF-16 units, because the emoji takes two.
  Form_->MemoEingabe->setPlainText(QStringLiteral("AB") + emoji + QStringLiteral("DEFGH"));
  Press();
  Press();
  TTextBox* box = Form_->MemoInterLeaving;
  const std::u32string before = box->Text();
  // Counted in whole characters, with the emoji as one. A box that counted its halves separately
  // would report more than 12.
  QCOMPARE(before.size(), 12u);
  const QString text = box->QText();
  const int at = int(text.indexOf(emoji));
  // indexOf gives -1 when the emoji got lost or was split on the way, and that must not be used as
  // a caret position.
  QVERIFY(at > 0);
  Select(box, at, at);

  QTest::keyClick(box, 'x');

  // Nothing before the emoji is a surrogate, so its place counts characters.
  std::u32string expected = before;
  expected[static_cast<std::size_t>(at)] = U'X';
  QCOMPARE(box->Text(), expected);
  // The pair of two units shrinks to the single unit X, so the caret belongs one unit further, not
  // two.
  QCOMPARE(box->textCursor().position(), at + 1);
  const QString after = box->QText();
  // Looks at the raw UTF-16 units, where a leftover half would show up directly.
  for (const QChar ch : after)
    QVERIFY2(!ch.isSurrogate(), "half a surrogate pair is left");
}

void TFormMainTypingTest::interleavedLockedInOtherStages_data() {
  QTest::addColumn<int>("presses");
  // Two presses are left out because that is the stage in which this box accepts overtyping.
  for (int presses : {0, 1, 3, 4})
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

void TFormMainTypingTest::interleavedLockedInOtherStages() {
  QFETCH(int, presses);
  ReachStage(presses);
  TTextBox* box = Form_->MemoInterLeaving;
  QVERIFY(box->isReadOnly());
  const QString original = box->QText();
  QGuiApplication::clipboard()->setText(QStringLiteral("ab"));

  Select(box, 0, 0);
  QTest::keyClick(box, 'x');
  // Keeps the caret within the text when it is shorter than two characters: an empty text gives 0,
  // one of 12 characters gives 2, with something to delete on both sides.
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

// Four boxes in five stages make 20 rows. The names are turned into widgets by WidgetNamed(), so
// they must match what that lookup knows.
void TFormMainTypingTest::displayBoxesReadOnly_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");
  for (const char* box : {"MemoRSC", "MemoReInterleaving", "MemoAusgabe", "Edit"}) {
    for (int presses = 0; presses <= 4; ++presses) {
      QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + StageName(presses)))
          << QString::fromLatin1(box) << presses;
    }
  }
}

void TFormMainTypingTest::displayBoxesReadOnly() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  ReachStage(presses);
  QWidget* widget = WidgetNamed(box);
  QVERIFY(widget != nullptr);
  auto* text_box = qobject_cast<TTextBox*>(widget);
  auto* line = qobject_cast<QLineEdit*>(widget);
  // The boxes are of two unrelated widget types. Exactly one cast may succeed, and this check must
  // come before text() is called, since its second branch dereferences line.
  QVERIFY(text_box != nullptr || line != nullptr);
  const auto text = [&] { return text_box != nullptr ? text_box->QText() : line->text(); };
  const QString original = text();
  QVERIFY(text_box != nullptr ? text_box->isReadOnly() : line->isReadOnly());
  // The input box stays editable in the same stage, which shows that the lock belongs to the
  // display boxes and not to the whole window.
  QVERIFY(!Form_->MemoEingabe->isReadOnly());

  QTest::mouseClick(text_box != nullptr ? text_box->viewport() : widget, Qt::LeftButton, {},
                    QPoint(4, 4));
  // Aims for the start of the text, so that the later Delete would have a character to remove if
  // the box took input.
  QTest::keyClick(widget, Qt::Key_Home);
  testing::Type(widget, QStringLiteral("xy"));
  QTest::keyClick(widget, Qt::Key_Delete);

  QCOMPARE(text(), original);
}

}  // namespace korvalin

// Creates the QApplication before the test object, as widgets and clipboard need it, then runs the
// slots. Since the Q_OBJECT class is defined in a .cpp, its moc output has to be included below,
// after the full class definition.
QTEST_MAIN(korvalin::TFormMainTypingTest)
#include "form_main_typing_test.moc"
