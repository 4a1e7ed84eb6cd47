// What the main window tells about characters outside the alphabet, through its real widgets:
// the hint beside the input box when a typed umlaut, ß or digit is refused (and the silence for
// every other refused key), what screen readers hear of it, the count of such characters after
// an encoding, and the frame and tooltip over pasted characters in every box they travel to.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "input_hint.h"
#include "main_window_fixture.h"
#include "outside_alphabet.h"
#include "typing.h"

namespace korvalin {

using testing::StageName;

namespace {

const QString AeHint = QStringLiteral("\u00c4 gibt es im Alphabet nicht: AE schreiben");
const QString DigitHint = QStringLiteral("Ziffern gibt es nicht: als Wort schreiben");
const QString Note = QStringLiteral("z\u00e4hlt in den Pr\u00fcfzeichen wie ein Leerzeichen");

// The changes told to screen readers: which object, which property.
struct TAnnouncements {
  std::vector<std::pair<QObject*, QAccessible::Event>> Told;
  int Count(QObject* object, QAccessible::Event change) const {
    int count = 0;
    for (const auto& [sender, type] : Told)
      count += sender == object && type == change ? 1 : 0;
    return count;
  }
};

std::vector<TTextRun> Runs(std::initializer_list<TTextRun> runs) {
  return runs;
}

}  // namespace

class TFormMainAlphabetTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup();

  void refusedKeyShowsAHint_data();
  void refusedKeyShowsAHint();
  void hintGoesWithTheNextKeyTaken_data();
  void hintGoesWithTheNextKeyTaken();
  void otherRefusedKeysStaySilent_data();
  void otherRefusedKeysStaySilent();
  void composedUmlautShowsTheHint();
  void screenReadersReadTheHint();
  void hintIsToldEveryTime();

  void pastedTextPassesUnchangedAndFramed();
  void framesFollowTheEdits();
  void frameIsDrawnAroundTheCharacter_data();
  void frameIsDrawnAroundTheCharacter();
  void tooltipOverAPastedCharacter_data();
  void tooltipOverAPastedCharacter();
  void encodingCountsThemOnce_data();
  void encodingCountsThemOnce();
  void millionPastedCharactersFollowEveryEdit();

 private:
  QLabel* Hint() const { return Form_->LabelEingabeHinweis; }
  // Pastes `text` at the caret of the input box with Ctrl+V.
  void Paste(const QString& text);
  // Single-error mode, `pasted` into the input box, and all four stages.
  void RunPasted(const QString& pasted);
  QString ToolTipOver(TTextBox* box, int position) const;
  // The viewport of `box` as drawn with and without the frames.
  static QImage Drawn(TTextBox* box);
};

void TFormMainAlphabetTest::cleanup() {
  QToolTip::hideText();
  CloseWindow();
}

void TFormMainAlphabetTest::Paste(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Form_->MemoEingabe->setFocus();
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_V, Qt::ControlModifier);
}

void TFormMainAlphabetTest::RunPasted(const QString& pasted) {
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(Form_->RadioButton1->isChecked());
  Paste(pasted);
  for (int i = 0; i < 4; ++i)
    Press();
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Codieren"));
}

// ---- The hint for refused keys ---------------------------------------------------------------

void TFormMainAlphabetTest::refusedKeyShowsAHint_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("hint");
  const QString oe = QStringLiteral("\u00d6 gibt es im Alphabet nicht: OE schreiben");
  const QString ue = QStringLiteral("\u00dc gibt es im Alphabet nicht: UE schreiben");
  const QString ss = QStringLiteral("\u00df gibt es im Alphabet nicht: SS schreiben");
  for (int presses = 0; presses <= 4; ++presses) {
    const QString stage = StageName(presses) + QStringLiteral(": ");
    const auto row = [&](const char* name, const QString& typed, const QString& hint) {
      QTest::newRow(qPrintable(stage + QLatin1String(name))) << presses << typed << hint;
    };
    row("small a umlaut", QStringLiteral("\u00e4"), AeHint);
    row("small o umlaut", QStringLiteral("\u00f6"), oe);
    row("small u umlaut", QStringLiteral("\u00fc"), ue);
    row("capital A umlaut", QStringLiteral("\u00c4"), AeHint);
    row("capital O umlaut", QStringLiteral("\u00d6"), oe);
    row("capital U umlaut", QStringLiteral("\u00dc"), ue);
    row("sharp s", QStringLiteral("\u00df"), ss);
    row("digit 0", QStringLiteral("0"), DigitHint);
    row("digit 7", QStringLiteral("7"), DigitHint);
    row("a letter, then a umlaut", QStringLiteral("k\u00e4"), AeHint);
    row("a umlaut, then a digit", QStringLiteral("\u00e49"), DigitHint);
  }
}

void TFormMainAlphabetTest::refusedKeyShowsAHint() {
  QFETCH(int, presses);
  QFETCH(QString, typed);
  QFETCH(QString, hint);
  ReachStage(presses);
  const QString before = Form_->MemoEingabe->QText();
  QVERIFY(Hint()->isHidden());

  testing::Type(Form_->MemoEingabe, typed);

  // The key is refused as before; the input box keeps only what it took.
  QVERIFY(!Form_->MemoEingabe->QText().contains(typed.back()));
  QVERIFY(Form_->MemoEingabe->QText().startsWith(before));
  QVERIFY(Hint()->isVisible());
  QVERIFY2(Hint()->text().endsWith(hint), qPrintable(Hint()->text()));
  QCOMPARE(Hint()->accessibleName(), hint);
  // A label of its own: neither the interleaving hint nor the statistics line says it.
  QVERIFY(!Form_->LabelHinweis->text().contains(hint));
  QVERIFY(!Form_->Edit->text().contains(hint));
  // Beside the input box: right under it, starting at its left edge.
  const QRect box = Form_->MemoEingabe->geometry();
  const QRect label = Hint()->geometry();
  QVERIFY(label.top() > box.bottom() && label.top() - box.bottom() <= 4);
  QCOMPARE(label.left(), box.left());
  QVERIFY(label.width() >= Hint()->sizeHint().width());
}

void TFormMainAlphabetTest::hintGoesWithTheNextKeyTaken_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("goes");
  const auto row = [](const char* name, int key, Qt::KeyboardModifiers modifiers, bool goes) {
    QTest::newRow(name) << key << modifiers << goes;
  };
  row("letter", Qt::Key_E, Qt::NoModifier, true);
  row("blank", Qt::Key_Space, Qt::NoModifier, true);
  row("'!'", Qt::Key_Exclam, Qt::ShiftModifier, true);
  row("Backspace", Qt::Key_Backspace, Qt::NoModifier, true);
  row("Delete", Qt::Key_Delete, Qt::NoModifier, true);
  row("Ctrl+V", Qt::Key_V, Qt::ControlModifier, true);
  row("Ctrl+X", Qt::Key_X, Qt::ControlModifier, true);
  row("Ctrl+C", Qt::Key_C, Qt::ControlModifier, true);
  // Keys that take nothing leave it: Shift on the way to a capital, the caret keys, refused keys.
  row("Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false);
  row("arrow left", Qt::Key_Left, Qt::NoModifier, false);
  row("End", Qt::Key_End, Qt::NoModifier, false);
  row("hyphen", Qt::Key_Minus, Qt::NoModifier, false);
  row("Enter", Qt::Key_Return, Qt::NoModifier, false);
  row("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, false);
}

void TFormMainAlphabetTest::hintGoesWithTheNextKeyTaken() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, goes);
  QGuiApplication::clipboard()->setText(QStringLiteral("AB"));
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("KLASSE"));
  testing::Type(Form_->MemoEingabe, QStringLiteral("\u00e4"));
  QVERIFY(Hint()->isVisible());
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_Left);

  QTest::keyClick(Form_->MemoEingabe, static_cast<Qt::Key>(key), modifiers);

  QCOMPARE(Hint()->isVisible(), !goes);
  QCOMPARE(Hint()->accessibleName(), goes ? QString() : AeHint);
  // The input box's description carries the hint exactly while it is shown.
  QCOMPARE(Form_->MemoEingabe->accessibleDescription().contains(AeHint), !goes);
}

void TFormMainAlphabetTest::otherRefusedKeysStaySilent_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("hyphen") << QStringLiteral("-");
  QTest::newRow("hash") << QStringLiteral("#");
  QTest::newRow("e acute") << QStringLiteral("\u00e9");
  QTest::newRow("a grave") << QStringLiteral("\u00e0");
  QTest::newRow("euro") << QStringLiteral("\u20ac");
  QTest::newRow("superscript two") << QStringLiteral("\u00b2");
  QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663");
  QTest::newRow("emoji") << QStringLiteral("\U0001F600");
  QTest::newRow("Enter") << QStringLiteral("\n");
}

void TFormMainAlphabetTest::otherRefusedKeysStaySilent() {
  QFETCH(QString, typed);
  const QString description = Form_->MemoEingabe->accessibleDescription();

  testing::Type(Form_->MemoEingabe, typed);

  QVERIFY(Hint()->isHidden());
  QCOMPARE(Form_->MemoEingabe->QText(), QString());
  QCOMPARE(Form_->MemoEingabe->accessibleDescription(), description);

  // Nor do they touch a hint that is shown.
  testing::Type(Form_->MemoEingabe, QStringLiteral("5"));
  QVERIFY(Hint()->isVisible());
  testing::Type(Form_->MemoEingabe, typed);
  QVERIFY(Hint()->isVisible());
  QCOMPARE(Hint()->accessibleName(), DigitHint);
}

// A dead key or compose sequence commits the umlaut as composed text.
void TFormMainAlphabetTest::composedUmlautShowsTheHint() {
  Form_->MemoEingabe->setFocus();
  QInputMethodEvent event;
  event.setCommitString(QStringLiteral("\u00e4"));
  QApplication::sendEvent(Form_->MemoEingabe, &event);

  QCOMPARE(Form_->MemoEingabe->QText(), QString());
  QVERIFY(Hint()->isVisible());
  QCOMPARE(Hint()->accessibleName(), AeHint);

  QInputMethodEvent letter;
  letter.setCommitString(QStringLiteral("a"));
  QApplication::sendEvent(Form_->MemoEingabe, &letter);
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("A"));
  QVERIFY(Hint()->isHidden());
}

void TFormMainAlphabetTest::screenReadersReadTheHint() {
  const QString own_description = Form_->MemoEingabe->accessibleDescription();
  QVERIFY(!own_description.isEmpty());

  testing::Type(Form_->MemoEingabe, QStringLiteral("\u00e4"));

  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Hint());
  QVERIFY(label != nullptr);
  QCOMPARE(label->role(), QAccessible::StaticText);
  QCOMPARE(label->text(QAccessible::Name), AeHint);  // without the arrow the label shows
  QVERIFY(!label->state().invisible);
  QVERIFY(!label->text(QAccessible::Description).isEmpty());
  QAccessibleInterface* input = QAccessible::queryAccessibleInterface(Form_->MemoEingabe);
  QVERIFY(input != nullptr);
  QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Eingabe"));
  QVERIFY(input->text(QAccessible::Description).startsWith(own_description));
  QVERIFY(input->text(QAccessible::Description).endsWith(AeHint));

  // Gone with the next letter: hidden, and the input box's own description back.
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_A);
  QVERIFY(label->state().invisible);
  QCOMPARE(input->text(QAccessible::Description), own_description);
}

// The hint tells screen readers of every change, a hint that comes again included, so that the
// same mistake twice is read twice.
void TFormMainAlphabetTest::hintIsToldEveryTime() {
  QWidget window;
  auto* label = new QLabel(&window);
  label->hide();
  auto* input = new QLineEdit(&window);
  input->setAccessibleDescription(QStringLiteral("Zu sendender Text"));
  TAnnouncements announcements;
  TInputHint hint(*label, *input, [&](QObject& object, QAccessible::Event change) {
    announcements.Told.emplace_back(&object, change);
  });
  window.show();

  hint.Refused(U'\u00e4');
  QCOMPARE(announcements.Count(label, QAccessible::NameChanged), 1);
  QCOMPARE(announcements.Count(input, QAccessible::DescriptionChanged), 1);
  QCOMPARE(hint.Text(), AeHint);
  QCOMPARE(input->accessibleDescription(), QStringLiteral("Zu sendender Text. Hinweis: ") + AeHint);

  hint.Refused(U'\u00c4');
  QCOMPARE(announcements.Count(label, QAccessible::NameChanged), 2);
  QCOMPARE(announcements.Count(input, QAccessible::DescriptionChanged), 2);

  hint.Refused(U'-');
  QCOMPARE(announcements.Told.size(), std::size_t{4});

  hint.Encoded(2);
  QCOMPARE(announcements.Count(label, QAccessible::NameChanged), 3);
  QCOMPARE(label->accessibleName(),
           QStringLiteral("2 Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen"));
  QCOMPARE(input->accessibleDescription(),
           QStringLiteral("Zu sendender Text. Hinweis: ") + label->accessibleName());

  hint.Taken();
  QVERIFY(!hint.Shown());
  QCOMPARE(announcements.Count(input, QAccessible::DescriptionChanged), 4);
  QCOMPARE(input->accessibleDescription(), QStringLiteral("Zu sendender Text"));
  hint.Taken();  // nothing shown, nothing to tell
  QCOMPARE(announcements.Told.size(), std::size_t{7});
}

// ---- Pasted characters outside the alphabet ----------------------------------------------------

// Single-error mode, two data words "aBCD" and "EFGh": in the code words the data characters stand
// behind two check characters, so the pasted a and h stand at 2 and 11; interleaving the two
// words takes character c of word w to 2c + w, so a goes to 4 and h stays at 11.
void TFormMainAlphabetTest::pastedTextPassesUnchangedAndFramed() {
  RunPasted(QStringLiteral("aBCDEFGh"));
  if (QTest::currentTestFailed()) return;

  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("aBCDEFGh"));
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("aBCDEFGh"));
  QCOMPARE(Form_->MemoEingabe->OutsideAlphabetRuns(), Runs({{0, 1}, {7, 1}}));
  QCOMPARE(Form_->MemoRSC->OutsideAlphabetRuns(), Runs({{2, 1}, {11, 1}}));
  QCOMPARE(Form_->MemoInterLeaving->OutsideAlphabetRuns(), Runs({{4, 1}, {11, 1}}));
  QCOMPARE(Form_->MemoReInterleaving->OutsideAlphabetRuns(), Runs({{2, 1}, {11, 1}}));
  QCOMPARE(Form_->MemoAusgabe->OutsideAlphabetRuns(), Runs({{0, 1}, {7, 1}}));
  // The legend frames its sample alone, not its no-break spaces and umlauts.
  const QString legend = Form_->Legende->QText();
  const auto sample = static_cast<std::size_t>(legend.lastIndexOf(QStringLiteral("Ab")));
  QCOMPARE(Form_->Legende->OutsideAlphabetRuns(), Runs({{sample, 2}}));
  QVERIFY(legend.endsWith(QStringLiteral("Ab\u00a0 nicht im Alphabet")));
  QVERIFY(Form_->Legende->accessibleDescription().contains(
      QStringLiteral("nicht im Alphabet: eingerahmt")));
}

void TFormMainAlphabetTest::framesFollowTheEdits() {
  TTextBox* input = Form_->MemoEingabe;
  Paste(QStringLiteral("ab\n10"));
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{0, 5}}));

  // Typed letters before, inside and behind the run.
  QTextCursor cursor = input->textCursor();
  cursor.setPosition(0);
  input->setTextCursor(cursor);
  QTest::keyClick(input, Qt::Key_X);
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{1, 5}}));
  cursor.setPosition(3);
  input->setTextCursor(cursor);
  QTest::keyClick(input, Qt::Key_Y);
  QCOMPARE(input->QText(), QStringLiteral("XabY\n10"));
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{1, 2}, {4, 3}}));
  // Backspace joins the two again, Delete shortens them, a paste inside lengthens them.
  QTest::keyClick(input, Qt::Key_Backspace);
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{1, 5}}));
  QTest::keyClick(input, Qt::Key_Delete);
  QCOMPARE(input->QText(), QStringLiteral("Xab10"));
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{1, 4}}));
  Paste(QStringLiteral("\u00e4\U0001F600"));
  QCOMPARE(input->QText(), QStringLiteral("Xab\u00e4\U0001F60010"));
  QCOMPARE(input->OutsideAlphabetRuns(), Runs({{1, 7}}));  // the emoji counts twice in UTF-16
  // Clearing leaves nothing to frame.
  QTest::mouseClick(Form_->BitBtnLoeschen, Qt::LeftButton);
  QVERIFY(input->OutsideAlphabetRuns().empty());

  // Overtyping a pasted character in the interleaved text takes its frame away.
  Paste(QStringLiteral("aBCD"));
  QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  Press();
  Press();
  TTextBox* interleaved = Form_->MemoInterLeaving;
  QCOMPARE(interleaved->OutsideAlphabetRuns(), Runs({{2, 1}}));
  cursor = interleaved->textCursor();
  cursor.setPosition(2);
  interleaved->setTextCursor(cursor);
  QTest::keyClick(interleaved, Qt::Key_Q);
  QCOMPARE(interleaved->QText().mid(2, 1), QStringLiteral("Q"));
  QVERIFY(interleaved->OutsideAlphabetRuns().empty());
}

QImage TFormMainAlphabetTest::Drawn(TTextBox* box) {
  return box->viewport()->grab().toImage();
}

void TFormMainAlphabetTest::frameIsDrawnAroundTheCharacter_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("position");
  QTest::newRow("input") << QStringLiteral("MemoEingabe") << 0;
  QTest::newRow("code words") << QStringLiteral("MemoRSC") << 2;
  QTest::newRow("interleaved") << QStringLiteral("MemoInterLeaving") << 4;
  QTest::newRow("de-interleaved") << QStringLiteral("MemoReInterleaving") << 11;
  QTest::newRow("output") << QStringLiteral("MemoAusgabe") << 7;
}

// The frame is what tells the boxes with and without marks apart, and it lies on the character.
void TFormMainAlphabetTest::frameIsDrawnAroundTheCharacter() {
  QFETCH(QString, box);
  QFETCH(int, position);
  RunPasted(QStringLiteral("aBCDEFGh"));
  if (QTest::currentTestFailed()) return;
  TTextBox* text_box = BoxNamed(box);
  QVERIFY(text_box != nullptr);
  Form_->Edit->setFocus();  // no caret blinks in either picture
  QVERIFY(
      InOutsideAlphabetRun(text_box->OutsideAlphabetRuns(), static_cast<std::size_t>(position)));

  const QImage framed = Drawn(text_box);
  text_box->SetMarksOutsideAlphabet(false);
  const QImage plain = Drawn(text_box);
  text_box->SetMarksOutsideAlphabet(true);
  QCOMPARE(Drawn(text_box), framed);

  // The cell of a character: from its left edge to the next one's, the height of its line.
  const auto cell_of = [text_box](int index) {
    QTextCursor at(text_box->document());
    at.setPosition(index);
    const QRect left = text_box->cursorRect(at);
    at.setPosition(index + 1);
    const QRect right = text_box->cursorRect(at);
    return QRect(QPoint(left.left(), left.top()), QPoint(right.left(), left.bottom()))
        .adjusted(-2, -2, 2, 2);
  };
  QList<QRect> cells;
  for (const TTextRun& run : text_box->OutsideAlphabetRuns()) {
    for (std::size_t i = run.Start; i < run.End(); ++i)
      cells.append(cell_of(static_cast<int>(i)));
  }
  const QRect cell = cell_of(position);
  const qreal scale = framed.devicePixelRatio();
  int differing_in_cell = 0;
  for (int y = 0; y < framed.height(); ++y) {
    for (int x = 0; x < framed.width(); ++x) {
      if (framed.pixel(x, y) == plain.pixel(x, y)) continue;
      const QPoint logical(static_cast<int>(x / scale), static_cast<int>(y / scale));
      QVERIFY2(std::any_of(cells.begin(), cells.end(),
                           [&](const QRect& rect) { return rect.contains(logical); }),
               qPrintable(QStringLiteral("changed at %1, %2, on no character outside")
                              .arg(logical.x())
                              .arg(logical.y())));
      differing_in_cell += cell.contains(logical) ? 1 : 0;
    }
  }
  // Both sides of the frame at least, each as high as the character's line.
  QVERIFY2(differing_in_cell >= 2 * (cell.height() - 4),
           qPrintable(QString::number(differing_in_cell)));
}

QString TFormMainAlphabetTest::ToolTipOver(TTextBox* box, int position) const {
  QTextCursor cursor(box->document());
  cursor.setPosition(position);
  const QRect left = box->cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect right = box->cursorRect(cursor);
  const QPoint at((left.left() + right.left()) / 2, left.center().y());
  // A tooltip goes only after a moment; the next one must not be mistaken for it.
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
  QHelpEvent event(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
  QApplication::sendEvent(box->viewport(), &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void TFormMainAlphabetTest::tooltipOverAPastedCharacter_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("outside");
  QTest::addColumn<int>("inside");
  QTest::addColumn<bool>("code_words");
  QTest::newRow("input") << QStringLiteral("MemoEingabe") << 7 << 6 << false;
  QTest::newRow("code words") << QStringLiteral("MemoRSC") << 2 << 3 << true;
  QTest::newRow("interleaved") << QStringLiteral("MemoInterLeaving") << 4 << 5 << false;
  QTest::newRow("de-interleaved") << QStringLiteral("MemoReInterleaving") << 11 << 10 << true;
  QTest::newRow("output") << QStringLiteral("MemoAusgabe") << 0 << 1 << false;
}

void TFormMainAlphabetTest::tooltipOverAPastedCharacter() {
  QFETCH(QString, box);
  QFETCH(int, outside);
  QFETCH(int, inside);
  QFETCH(bool, code_words);
  RunPasted(QStringLiteral("aBCDEFGh"));
  if (QTest::currentTestFailed()) return;
  TTextBox* text_box = BoxNamed(box);
  QVERIFY(text_box != nullptr);

  const QString over = ToolTipOver(text_box, outside);
  const QString beside = ToolTipOver(text_box, inside);

  QVERIFY2(over.contains(Note), qPrintable(over));
  QVERIFY2(!beside.contains(Note), qPrintable(beside));
  if (code_words) {
    // The code word's own tooltip stays, with the note in it before the keys it names.
    QVERIFY2(over.startsWith(QStringLiteral("Codewort ")), qPrintable(over));
    const qsizetype keys = over.indexOf(QStringLiteral("\nRechenweg: Doppelklick oder F2"));
    QVERIFY2(keys > over.indexOf(Note), qPrintable(over));
    QVERIFY(beside.startsWith(QStringLiteral("Codewort ")));
    QCOMPARE(over.left(over.indexOf(QStringLiteral("\nDieses Zeichen "))),
             beside.left(beside.indexOf(QStringLiteral("\nRechenweg: "))));
  } else {
    QCOMPARE(over, Note);
    QCOMPARE(beside, QString());
  }
}

void TFormMainAlphabetTest::encodingCountsThemOnce_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("hint");
  QTest::newRow("three")
      << QStringLiteral("KLASSE 10b")
      << QStringLiteral("3 Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen");
  QTest::newRow("one") << QStringLiteral("HALLO\n")
                       << QStringLiteral(
                              "1 Zeichen au\u00dferhalb des Alphabets z\u00e4hlt wie ein "
                              "Leerzeichen");
  QTest::newRow("seven, one beyond the Basic Multilingual Plane")
      << QStringLiteral("asse 1\U0001F600b")
      << QStringLiteral("7 Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen");
  QTest::newRow("none") << QStringLiteral("KLASSE ZEHN B") << QString();
}

void TFormMainAlphabetTest::encodingCountsThemOnce() {
  QFETCH(QString, pasted);
  QFETCH(QString, hint);
  Paste(pasted);
  QVERIFY(Hint()->isHidden());  // pasting alone says nothing

  Press();

  QCOMPARE(Hint()->isVisible(), !hint.isEmpty());
  QCOMPARE(Hint()->accessibleName(), hint);
  // Once: the later stages, where the characters stand in other boxes, count nothing anew.
  for (int i = 0; i < 3; ++i) {
    Press();
    QCOMPARE(Hint()->accessibleName(), hint);
  }
  QCOMPARE(Form_->MemoAusgabe->QText(), pasted);
  // The next letter typed takes it away; a new encoding counts again.
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_A);
  QVERIFY(Hint()->isHidden());
  Press();
  QCOMPARE(Hint()->accessibleName(), hint);
}

// A million pasted characters, many of them outside the alphabet, and edits at the start, in the
// middle and at the end: the frames are always those of a fresh search through the whole text.
void TFormMainAlphabetTest::millionPastedCharactersFollowEveryEdit() {
  QString text;
  text.reserve(1'000'000);
  const QString pool = QStringLiteral("AB C,x9\n\u00e4\U0001F600.?");
  quint32 state = 12345;
  while (text.size() < 1'000'000) {
    state = state * 1103515245U + 12345U;
    const int at = static_cast<int>((state >> 16) % static_cast<quint32>(pool.size()));
    if (pool.at(at).isSurrogate()) {
      text += pool.mid(pool.at(at).isHighSurrogate() ? at : at - 1, 2);
    } else {
      text += pool.at(at);
    }
  }
  TTextBox* input = Form_->MemoEingabe;
  Paste(text);
  QCOMPARE(input->QText().size(), text.size());
  const auto fresh = [input] {
    const QString now = input->document()->toRawText();
    return OutsideAlphabetRuns(
        std::u16string_view(reinterpret_cast<const char16_t*>(now.utf16()), now.size()));
  };
  QVERIFY(input->OutsideAlphabetRuns().size() > 100'000);
  QVERIFY(input->OutsideAlphabetRuns() == fresh());

  for (int position : {0, 500'000, static_cast<int>(text.size())}) {
    if (position < text.size() && text.at(position).isLowSurrogate()) ++position;
    QTextCursor cursor = input->textCursor();
    cursor.setPosition(position);
    input->setTextCursor(cursor);
    QTest::keyClick(input, Qt::Key_Q);
    QVERIFY(input->OutsideAlphabetRuns() == fresh());
    QTest::keyClick(input, Qt::Key_Backspace);
    QVERIFY(input->OutsideAlphabetRuns() == fresh());
  }
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormMainAlphabetTest)
#include "form_main_alphabet_test.moc"
