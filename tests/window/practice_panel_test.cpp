// "Selbst rechnen" in the Rechenweg window, driven through the real main window: a run with a
// burst, then a damaged word's exercise answered right, wrong and by another representative,
// with every hint step, the tally of the word and of the session, by keyboard alone, copied and
// saved as PDF, and at 200 % zoom with nothing cut off.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "form_main.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "practice_panel.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin {

namespace {

// Brings the exercise's UTF-32 texts to QString, the type the widgets give back, so the checks
// below compare like with like.
QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

// The right answer as a student types it: the number, the letter, the words of the choice.
QString RightAnswer(const TPracticeField& f) {
  // What Expected means depends on Kind: the number itself, a symbol that CharOf turns into its
  // character, or an index into Choices.
  switch (f.Kind) {
    case TAnswerKind::Exact:
    case TAnswerKind::Residue:
      return QString::number(f.Expected);
    case TAnswerKind::Character: {
      const char32_t ch = CharOf(static_cast<std::uint8_t>(f.Expected));
      // A blank is answered with the word Leerzeichen; other characters are typed as they are, as
      // a string of length one.
      return ch == U' ' ? QStringLiteral("Leerzeichen") : Q(std::u32string(1, ch));
    }
    case TAnswerKind::SquareRoot:
      // A negative Expected means there is no root, which the student answers with "keine"; 0 and
      // above are typed as numbers.
      return f.Expected < 0 ? QStringLiteral("keine") : QString::number(f.Expected);
    case TAnswerKind::Choice:
      // Expected is a zero-based index here: with Expected 1 the words of the second choice are
      // typed.
      return Q(f.Choices[static_cast<std::size_t>(f.Expected)].Words);
  }
  // Reached only by a Kind with no case above. Without this line the function would run off its
  // end for such a value.
  return {};
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests; init and cleanup
// run around each test and each data row, so no answers or tallies carry over. A slot ending in
// _data is no test but fills the table of rows for the slot of the same name. QObject has to stay
// the first base class, because moc requires it.
class TPracticePanelTest : public QObject, public testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void rightAnswersSolveEveryFieldInOrder();
  void wrongSumStaysForAnotherTry();
  void rightSumWithWrongRemainderIsNamed();
  void equivalentRepresentativeIsShownReduced_data();
  void equivalentRepresentativeIsShownReduced();
  void everyHintStepWithItsCost();
  void tallyOfTheWordAndTheSession();
  void keyboardAlone();
  void answersStayWhenTheWordIsDecoded();
  void encodingAsksTheCheckCharacters();
  void copyAndPdfGiveTheFieldsAsTheyStand();
  void screenReadersHearEachFieldByWhatItAsks();
  void nothingIsCutOffAtEveryZoom_data();
  void nothingIsCutOffAtEveryZoom();

 private:
  // Word 2 (two errors) of the decoding, as an exercise.
  void OpenPractice();
  TFormRechenweg* Window() const { return Form_->FormRechenweg; }
  TPracticePanel* Panel() const { return Form_->FormRechenweg->PracticePanel; }
  // Asks the panel again at each call, so after a change of word it gives the new word's exercise.
  // The tests that go on to the next word read WordIndex and Fields through it for this reason.
  const TPracticeExercise& Exercise() const { return Panel()->Sheet().Exercise(); }
  // The position of the field with this key. The same index serves for FieldEdit, HintButton,
  // CostLabel, FeedbackLabel and HintLabel.
  std::size_t Field(std::string_view key) const;
  // Types `text` into field `i` and presses Enter.
  void Answer(std::size_t i, const QString& text);
};

void TPracticePanelTest::init() {
  OpenWindow();
}

void TPracticePanelTest::cleanup() {
  CloseWindow();
}

void TPracticePanelTest::OpenPractice() {
  RunWithBurst();
  // The word index counts from zero: 1 is the word that the window's title calls "Codewort 2".
  Window()->ShowWord(TWalkKind::Decoding, 1);
  // Keys and the focus go to the active window, as on a desktop.
  QApplication::setActiveWindow(Window());
  QVERIFY(QTest::qWaitForWindowActive(Window()));
  QTest::mouseClick(Window()->CheckSelbst, Qt::LeftButton);
  QVERIFY(Window()->CheckSelbst->isChecked());
  // The panel and the text of the Rechenweg take each other's place: after the click exactly one
  // of the two may be visible.
  QVERIFY(Panel()->isVisible());
  QVERIFY(!Window()->TextRechenweg->isVisible());
}

std::size_t TPracticePanelTest::Field(std::string_view key) const {
  const auto& fields = Exercise().Fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Key == key) return i;
  }
  // qFatal does not return, so no value is needed after it; a mistyped key ends the whole test
  // program. The copy into a std::string gives the terminating null that a string_view does not
  // promise.
  qFatal("no field %s", std::string(key).c_str());
}

void TPracticePanelTest::Answer(std::size_t i, const QString& text) {
  QLineEdit* edit = Panel()->FieldEdit(i);
  edit->setFocus();
  // A wrong answer stays in the field for another try, so the old text is removed first. Otherwise
  // the result would depend on whether that text happens to be selected.
  edit->clear();
  // Real key events instead of setText, so the input takes the same way through the panel as a
  // student's, and Return is what starts the check.
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void TPracticePanelTest::rightAnswersSolveEveryFieldInOrder() {
  OpenPractice();
  QCOMPARE(Window()->windowTitle(), QStringLiteral("Selbst rechnen: Decodierung von Codewort 2"));
  const TWordReport& report = Form_->Pipeline().WordReports()[1];
  // Makes sure the burst gave the word two corrected errors, the case on which the later fields
  // and the final verdict rest.
  QCOMPARE(report.Verdict, TDecodeVerdict::CorrectedTwo);
  // The syndromes the exercise asks are those the decoder found.
  for (std::size_t k = 0; k < report.SyndromeCount; ++k)
    QCOMPARE(Exercise().Fields[Field("S" + std::to_string(k))].Expected, report.Syndromes[k]);
  const std::size_t n = Exercise().Fields.size();
  // Guards the loop below: a short exercise, like the eight fields asked before "Decodieren",
  // would let the test pass without the error search.
  QVERIFY(n > 20);
  // Hidden labels may already hold the text; only a visible one would give the positions away. The
  // check has to run before the first answer, because the sent word appears later on.
  for (QLabel* label : Panel()->Scroll()->widget()->findChildren<QLabel*>()) {
    QVERIFY2(!label->isVisible() || !label->text().startsWith(QStringLiteral("Gesendet wurde")),
             "the sent word would give the error positions away");
  }
  for (std::size_t i = 0; i < n; ++i) {
    const TPracticeField& f = Exercise().Fields[i];
    QLineEdit* edit = Panel()->FieldEdit(i);
    // Editable before its answer and read-only after it: this shows that the answers to earlier
    // fields did not settle this one too.
    QVERIFY2(!edit->isReadOnly(), f.Key.c_str());
    Answer(i, RightAnswer(f));
    QVERIFY2(edit->isReadOnly(), f.Key.c_str());
    QVERIFY2(Panel()->FeedbackLabel(i)->text().startsWith(
                 QStringLiteral("\u2713 gel\u00f6st auf Anhieb. Richtig")),
             qPrintable(Panel()->FeedbackLabel(i)->text()));
    // With the field solved there is no further hint to take, so the button is disabled and the
    // price disappears.
    QVERIFY(!Panel()->HintButton(i)->isEnabled());
    QVERIFY(!Panel()->CostLabel(i)->isVisible());
    // Enter moved on to the next field.
    if (i + 1 < n) QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(i + 1));
  }
  QCOMPARE(Panel()->FieldEdit(Field("verdict"))->text(), QStringLiteral("richtig korrigiert"));
  // The sent word showed once the fields before the verdict were done.
  const QList<QLabel*> labels = Panel()->Scroll()->widget()->findChildren<QLabel*>();
  // The labels are collected anew after the answers, so one that was created or filled in the
  // meantime is found as well.
  const auto sent = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
    return label->text().startsWith(QStringLiteral("Gesendet wurde"));
  });
  QVERIFY(sent != labels.end());
  QVERIFY((*sent)->isVisible());
  // All n fields count as solved at the first try and the other counts are zero. Only the
  // beginning is compared, since the line of the session follows.
  QVERIFY2(Panel()->LabelTally->text().startsWith(
               QStringLiteral("Dieses Wort: %1 auf Anhieb, 0 nach weiteren Versuchen, 0 mit "
                              "Hinweis, 0 gezeigt, 0 offen")
                   .arg(n)),
           qPrintable(Panel()->LabelTally->text()));
}

void TPracticePanelTest::wrongSumStaysForAnotherTry() {
  OpenPractice();
  const std::size_t i = Field("S1sum");
  // With a sum of 50, for example, 51 is typed: it leaves 20 modulo 31 where 50 leaves 19, so it
  // cannot pass as an equivalent number.
  const std::int32_t sum = Exercise().Fields[i].Expected;
  // One more than the sum, which is neither another syndrome's sum nor the same remainder.
  Answer(i, QString::number(sum + 1));
  QLineEdit* edit = Panel()->FieldEdit(i);
  QVERIFY(!edit->isReadOnly());
  QCOMPARE(QApplication::focusWidget(), edit);
  // The wrong number stays in the field but is selected, so the next key typed replaces it.
  QCOMPARE(edit->selectedText(), QString::number(sum + 1));
  const QString message = Panel()->FeedbackLabel(i)->text();
  QVERIFY2(!message.contains(QStringLiteral("Richtig")) && !message.isEmpty(), qPrintable(message));
  QVERIFY(!message.contains(QString::number(sum)));  // the answer is not given away
  // Leaving out the first summand is named.
  const TSummand& first = Exercise().Fields[i].Summands.front();
  // If the first summand is 0, leaving it out gives the right sum, which would solve the field;
  // the step is skipped then.
  if (first.Value != 0) {
    // With a sum of 50 and a first summand of 12, this types 38, and the message has to name the
    // summand worth 12.
    Answer(i, QString::number(sum - first.Value));
    QCOMPARE(Panel()->FeedbackLabel(i)->text(), QStringLiteral("Ein Summand fehlt: ") +
                                                    Q(first.Text) + QStringLiteral(" = ") +
                                                    Q(Num(first.Value)) + QStringLiteral("."));
  }
  Answer(i, QString::number(sum));
  QVERIFY(edit->isReadOnly());
  // However many wrong tries came before, the field counts once, under "nach weiteren Versuchen",
  // and no longer as solved at the first try.
  QVERIFY(Panel()->FeedbackLabel(i)->text().startsWith(
      QStringLiteral("\u2713 gel\u00f6st nach weiteren Versuchen.")));
  QVERIFY(Panel()->LabelTally->text().contains(
      QStringLiteral("Dieses Wort: 0 auf Anhieb, 1 nach weiteren Versuchen")));
}

void TPracticePanelTest::rightSumWithWrongRemainderIsNamed() {
  OpenPractice();
  const std::size_t sum = Field("S2sum");
  const std::size_t rest = Field("S2");
  const std::int32_t u = Exercise().Fields[sum].Expected;
  // The sum is solved first, because the message expected for the remainder builds on it: the sum
  // is right, only the reduction is not.
  Answer(sum, QString::number(u));
  QVERIFY(Panel()->FieldEdit(sum)->isReadOnly());
  // A remainder that is no other syndrome's.
  std::int32_t wrong = Exercise().Fields[rest].Expected;
  // S2 itself is among the keys, so the right remainder counts as taken too and the search below
  // moves off it at once.
  const auto taken = [&](std::int32_t value) {
    for (const char* key : {"S0", "S1", "S2", "S3"}) {
      if (Exercise().Fields[Field(key)].Expected == value) return true;
    }
    return false;
  };
  // At most four of the 31 remainders are taken, so the search ends. After 30 it goes on with 0:
  // with S2 = 30 and S0 = 0, and neither S1 nor S3 equal to 1, it stops at 1.
  while (taken(wrong))
    wrong = (wrong + 1) % 31;
  Answer(rest, QString::number(wrong));
  // The first arg fills both places of %1. With u = 64 and 3 typed, the text reads "Die Summe 64
  // stimmt, aber 64 mod 31 ist nicht 3."
  QCOMPARE(Panel()->FeedbackLabel(rest)->text(),
           QStringLiteral("Die Summe %1 stimmt, aber %1 mod 31 ist nicht %2.").arg(u).arg(wrong));
  QVERIFY(!Panel()->FieldEdit(rest)->isReadOnly());
  // Another syndrome's value is named as such.
  const std::size_t s3 = Field("S3");
  const std::int32_t s1 = Exercise().Fields[Field("S1")].Expected;
  // If S1 and S3 are equal, the value of S1 is the right answer for S3 and there is nothing to
  // name.
  if (s1 != Exercise().Fields[s3].Expected) {
    Answer(s3, QString::number(s1));
    QVERIFY2(Panel()->FeedbackLabel(s3)->text().startsWith(QStringLiteral("Das ist S\u2081")),
             qPrintable(Panel()->FeedbackLabel(s3)->text()));
  }
}

void TPracticePanelTest::equivalentRepresentativeIsShownReduced_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<int>("shift");  // multiples of 31 added to the remainder
  // For a remainder of 5 the three rows would type 36, -26 and 98: one multiple above, one below
  // zero, and one several multiples away.
  QTest::newRow("S0 + 31") << "S0" << 31;
  QTest::newRow("S1 - 31") << "S1" << -31;
  QTest::newRow("S3 + 3·31") << "S3" << 93;
}

void TPracticePanelTest::equivalentRepresentativeIsShownReduced() {
  QFETCH(QString, key);
  QFETCH(int, shift);
  OpenPractice();
  const std::size_t i = Field(key.toStdString());
  const std::int32_t e = Exercise().Fields[i].Expected;
  // The shift is a multiple of 31, so the typed number is congruent to e and has to solve the
  // field. For e = 5 and a shift of -31, -26 is typed, the field then shows 5, and the feedback
  // states the congruence.
  Answer(i, QString::number(e + shift));
  QLineEdit* edit = Panel()->FieldEdit(i);
  QVERIFY(edit->isReadOnly());
  QCOMPARE(edit->text(), QString::number(e));
  QVERIFY2(Panel()->FeedbackLabel(i)->text().contains(
               Q(Num(e + shift)) + QStringLiteral(" \u2261 ") + QString::number(e)),
           qPrintable(Panel()->FeedbackLabel(i)->text()));
}

// The hint button leads through three steps: the rule, the formula with the numbers, the solution.
// Its text and the cost label name the next step, while the hint label gathers those already
// given.
void TPracticePanelTest::everyHintStepWithItsCost() {
  OpenPractice();
  const std::size_t i = Field("D");
  const TPracticeField& f = Exercise().Fields[i];
  QLineEdit* edit = Panel()->FieldEdit(i);
  QToolButton* hint = Panel()->HintButton(i);
  QLabel* cost = Panel()->CostLabel(i);
  QLabel* hints = Panel()->HintLabel(i);
  // Before any hint: what the first one costs, at the field that has the focus.
  QVERIFY(!cost->isVisible());
  edit->setFocus();
  // The price is shown only once the field has the focus, and before the hint is taken, so the
  // student can still decide against it.
  QVERIFY(cost->isVisible());
  QCOMPARE(hint->text(), QStringLiteral("Hinweis 1"));
  QVERIFY(cost->text().contains(QStringLiteral("Hinweis 1 von 3: die Regel. Kostet:")));
  QVERIFY(cost->text().contains(QStringLiteral("\u201emit Hinweis\u201c")));
  QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(hints->text(), QStringLiteral("Hinweis 1, die Regel: ") + Q(f.Rule));
  QCOMPARE(hint->text(), QStringLiteral("Hinweis 2"));
  QVERIFY(cost->text().startsWith(QStringLiteral("Hinweis 2 von 3")));
  QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
  // Each hint is added on a new line. section from index 1 gives everything after the first line,
  // which holds the rule.
  QCOMPARE(hints->text().section(QLatin1Char('\n'), 1),
           QStringLiteral("Hinweis 2, die Formel mit den Zahlen: ") + Q(f.Formula));
  // A wrong answer is told apart from the hints, which stay.
  Answer(i, QStringLiteral("xyz"));
  // Input that is no number gets a message of its own in the feedback label; the hints have a
  // separate label and are not overwritten.
  QCOMPARE(Panel()->FeedbackLabel(i)->text(), QStringLiteral("Bitte eine ganze Zahl eingeben."));
  QVERIFY(hints->text().startsWith(QStringLiteral("Hinweis 1")));
  // The formula has the word's own syndromes in it.
  const auto& s = Form_->Pipeline().WordReports()[1].Syndromes;
  // s[1] is the word's second syndrome, S1. If it is 7, the formula has to contain "D = 7²".
  QVERIFY(hints->text().contains(QStringLiteral("D = %1\u00b2").arg(s[1])));
  QCOMPARE(hint->text(), QStringLiteral("L\u00f6sung zeigen"));
  QVERIFY(cost->text().contains(QStringLiteral("\u201egezeigt\u201c, nicht als gel\u00f6st")));
  QVERIFY(!edit->isReadOnly());
  // The third step by the button: the answer, marked as shown.
  QTest::mouseClick(hint, Qt::LeftButton);
  QVERIFY(edit->isReadOnly());
  QCOMPARE(edit->text(), QString::number(f.Expected));
  // A solved field and a shown one are both read-only; the status property tells them apart.
  QCOMPARE(edit->property("status").toString(), QStringLiteral("shown"));
  QVERIFY(
      Panel()->FeedbackLabel(i)->text().startsWith(QStringLiteral("Gezeigt, nicht gel\u00f6st.")));
  QVERIFY(hints->text().endsWith(QStringLiteral("\nL\u00f6sung: ") + Q(f.Solution)));
  QVERIFY(!cost->isVisible());
  QVERIFY(!hint->isEnabled());
  QVERIFY(Panel()->LabelTally->text().contains(QStringLiteral("0 mit Hinweis, 1 gezeigt")));
  // One hint, then the right answer: solved with a hint, not at the first try.
  const std::size_t c = Field("case");
  Panel()->FieldEdit(c)->setFocus();
  QTest::keyClick(Panel()->FieldEdit(c), Qt::Key_H, Qt::ControlModifier);
  // This field is answered while the syndromes are still open, so the exercise does not force an
  // order.
  Answer(c, RightAnswer(Exercise().Fields[c]));
  QVERIFY(Panel()->FeedbackLabel(c)->text().startsWith(
      QStringLiteral("\u2713 gel\u00f6st mit Hinweis.")));
  // Each field stands in one group only: D stays under "gezeigt", and this field is added under
  // "mit Hinweis".
  QVERIFY(Panel()->LabelTally->text().contains(
      QStringLiteral("0 auf Anhieb, 0 nach weiteren Versuchen, 1 mit Hinweis, 1 gezeigt")));
}

void TPracticePanelTest::tallyOfTheWordAndTheSession() {
  OpenPractice();
  Answer(0, RightAnswer(Exercise().Fields[0]));
  Answer(1, RightAnswer(Exercise().Fields[1]));
  Panel()->FieldEdit(2)->setFocus();
  // The third step gives the solution, so this field ends as shown. Two solved fields and one
  // shown leave n - 3 open.
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(Panel()->FieldEdit(2), Qt::Key_H, Qt::ControlModifier);
  const int n = static_cast<int>(Exercise().Fields.size());
  const QString word = QStringLiteral(
                           "Dieses Wort: 2 auf Anhieb, 0 nach weiteren Versuchen, 0 mit "
                           "Hinweis, 1 gezeigt, %1 offen")
                           .arg(n - 3);
  // The tally has two lines, the word and the session. Both give the same counts here, because
  // this is the first word worked on in the session.
  QCOMPARE(Panel()->LabelTally->text().section(QLatin1Char('\n'), 0, 0), word);
  QCOMPARE(Panel()->LabelTally->text().section(QLatin1Char('\n'), 1, 1),
           QStringLiteral("Sitzung: 2 auf Anhieb, 0 nach weiteren Versuchen, 0 mit Hinweis, 1 "
                          "gezeigt, %1 offen")
               .arg(n - 3));
  // "Nächstes Wort" goes on to the next word's exercise; the session keeps what was done.
  QTest::mouseClick(Window()->BitBtnNaechstes, Qt::LeftButton);
  QCOMPARE(Exercise().WordIndex, std::size_t{2});
  QCOMPARE(Window()->windowTitle(), QStringLiteral("Selbst rechnen: Decodierung von Codewort 3"));
  const int m = static_cast<int>(Exercise().Fields.size());
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(0));
  Answer(0, RightAnswer(Exercise().Fields[0]));
  // The session adds up what was done, 2 + 1 at the first try, but counts as open only the fields
  // of the current word. With n = 30 and m = 25 it shows 24 open, not 27 + 24.
  QCOMPARE(Panel()->LabelTally->text(),
           QStringLiteral("Dieses Wort: 1 auf Anhieb, 0 nach weiteren Versuchen, 0 mit Hinweis, 0 "
                          "gezeigt, %1 offen\nSitzung: 3 auf Anhieb, 0 nach weiteren Versuchen, 0 "
                          "mit Hinweis, 1 gezeigt, %1 offen")
               .arg(m - 1));
  // A step of the run that leaves the word as it was keeps the answers...
  Window()->Refresh();
  QVERIFY(Panel()->FieldEdit(0)->isReadOnly());
  // ... and a new run starts a new tally.
  Press();  // "Codieren" again
  // Unlike Refresh, a new run empties both lines of the tally, even though the window stays on the
  // same word.
  QVERIFY(Panel()->LabelTally->text().startsWith(
      QStringLiteral("Dieses Wort: 0 auf Anhieb, 0 nach weiteren Versuchen, 0 mit Hinweis, 0 "
                     "gezeigt")));
  QVERIFY2(Panel()->LabelTally->text().contains(QStringLiteral(
               "Sitzung: 0 auf Anhieb, 0 nach weiteren Versuchen, 0 mit Hinweis, 0 gezeigt")),
           qPrintable(Panel()->LabelTally->text()));
}

void TPracticePanelTest::keyboardAlone() {
  // OpenPractice is not used here, since it switches the practice on with a mouse click.
  RunWithBurst();
  QApplication::setActiveWindow(Form_.get());
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  QTest::keyClick(Form_.get(), Qt::Key_F2);  // the first word: the caret is elsewhere
  TFormRechenweg* window = Window();
  QVERIFY(window->isVisible());
  QApplication::setActiveWindow(window);
  QVERIFY(QTest::qWaitForWindowActive(window));
  // A mnemonic clicks its control after a short animation.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  // The click comes only after the animation, so the macro keeps processing events until the box
  // is checked. A plain QVERIFY would look too early.
  QTRY_VERIFY(window->CheckSelbst->isChecked());
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(0));
  // Type, Enter: the next field; a wrong answer keeps the focus.
  const auto type = [](const QString& text) {
    // The keys go to whatever has the focus, not to a field chosen by index, so a focus in the
    // wrong place shows up as a failing check.
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  type(RightAnswer(Exercise().Fields[0]));
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(1));
  type(QStringLiteral("x"));
  QCOMPARE(Panel()->FeedbackLabel(1)->text(), QStringLiteral("Bitte eine ganze Zahl eingeben."));
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(1));
  // One key is enough, as the field holds only "x"; without it a leftover letter could spoil the
  // next answer.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  type(RightAnswer(Exercise().Fields[1]));
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(2));
  // Tab reaches the field's hint button; Ctrl+H works from there as from the field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Panel()->HintButton(2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
  QVERIFY(Panel()->HintLabel(2)->text().startsWith(QStringLiteral("Hinweis 1")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // presses the hint button
  QVERIFY(Panel()->HintLabel(2)->text().contains(QStringLiteral("\nHinweis 2")));
  // Shift+Tab reaches widgets as Key_Backtab with the Shift modifier, so it is sent that way here.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(2));
  type(RightAnswer(Exercise().Fields[2]));
  // Field 1 still counts as solved at the first try, although "x" was entered before: input that
  // is no number does not use up a try. Field 2 took two hints and counts once under "mit
  // Hinweis".
  QVERIFY(Panel()->LabelTally->text().startsWith(
      QStringLiteral("Dieses Wort: 2 auf Anhieb, 0 nach weiteren Versuchen, 1 mit Hinweis")));
  // Alt+N: the next word's exercise, the focus in its first field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  QTRY_COMPARE(Exercise().WordIndex, std::size_t{1});
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(0));
  QVERIFY(Panel()->LabelTally->text().contains(QStringLiteral("Sitzung: 2 auf Anhieb")));
  // Alt+S again: back to the Rechenweg's text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(!window->CheckSelbst->isChecked());
  QVERIFY(window->TextRechenweg->isVisible());
  QVERIFY(!Panel()->isVisible());
  QCOMPARE(QApplication::focusWidget(), window->TextRechenweg);
}

void TPracticePanelTest::answersStayWhenTheWordIsDecoded() {
  // The argument false stops the run before the decoding, so that "Decodieren" can be pressed
  // while the exercise is already begun.
  RunWithBurst(false);
  Window()->ShowWord(TWalkKind::Decoding, 1);
  QApplication::setActiveWindow(Window());
  QVERIFY(QTest::qWaitForWindowActive(Window()));
  QTest::mouseClick(Window()->CheckSelbst, Qt::LeftButton);
  // Before "Decodieren" only the syndromes are asked.
  QCOMPARE(Exercise().Fields.size(), std::size_t{8});
  Answer(0, RightAnswer(Exercise().Fields[0]));
  Answer(1, RightAnswer(Exercise().Fields[1]));
  Press();  // "Decodieren"
  // The decoding adds fields to the exercise. The answered ones are looked for at their old
  // indexes 0 and 1, so new fields have to come after them.
  QVERIFY(Exercise().Fields.size() > 8);
  QVERIFY(Panel()->FieldEdit(0)->isReadOnly());
  QVERIFY(Panel()->FieldEdit(1)->isReadOnly());
  QVERIFY(!Panel()->FieldEdit(2)->isReadOnly());
  // This step continues the same run, so the tally of the session is kept; only coding again
  // starts a new one.
  QVERIFY2(Panel()->LabelTally->text().contains(QStringLiteral("Sitzung: 2 auf Anhieb")),
           qPrintable(Panel()->LabelTally->text()));
}

void TPracticePanelTest::encodingAsksTheCheckCharacters() {
  OpenPractice();
  QTest::mouseClick(Window()->BitBtnCodierung, Qt::LeftButton);
  QCOMPARE(Window()->windowTitle(), QStringLiteral("Selbst rechnen: Codierung von Codewort 2"));
  QCOMPARE(QApplication::focusWidget(), Panel()->FieldEdit(0));
  // A word is 12 characters long, so word 2 takes positions 12 to 23 of the code text. Its first
  // two characters are the check characters c0 and c1.
  const std::u32string_view code = std::u32string_view(Form_->Pipeline().CodeText()).substr(12, 12);
  const std::size_t c0 = Field("c0char");
  const std::size_t c1 = Field("c1char");
  QCOMPARE(Exercise().Fields[c0].Expected, SymbolOf(code[0]));
  QCOMPARE(Exercise().Fields[c1].Expected, SymbolOf(code[1]));
  // The symbol before the remainder is not yet a character.
  Answer(c0, QString::number(Exercise().Fields[c0].Expected + 31));
  QVERIFY(Panel()->FeedbackLabel(c0)->text().contains(QStringLiteral("noch nicht reduziert")));
  // If both check characters are the same, the one of c1 is also right for c0 and would solve the
  // field.
  if (code[0] != code[1]) {
    Answer(c0, Q(std::u32string(1, code[1])));
    QCOMPARE(Panel()->FeedbackLabel(c0)->text(),
             QStringLiteral("Das geh\u00f6rt zu c\u2081, nicht zu c\u2080."));
  }
  // A letter in lower case counts; the field shows the character with its symbol.
  Answer(c0, Q(std::u32string(1, code[0])).toLower());
  QVERIFY(Panel()->FieldEdit(c0)->isReadOnly());
  QCOMPARE(Panel()->FieldEdit(c0)->text(), Q(ShownSymbol(SymbolOf(code[0]))));
}

void TPracticePanelTest::copyAndPdfGiveTheFieldsAsTheyStand() {
  OpenPractice();
  const std::size_t i = Field("S0");
  const std::int32_t e = Exercise().Fields[i].Expected;
  // An equivalent number is typed on purpose: the copy and the PDF have to show the reduced e, as
  // the field does, and not e + 31.
  Answer(i, QString::number(e + 31));
  QTest::mouseClick(Window()->BitBtnKopieren, Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY(copied.startsWith(QStringLiteral("Selbst rechnen: Decodierung von Codewort 2\n")));
  QVERIFY2(
      copied.contains(Q(Exercise().Fields[i].Prompt) + QStringLiteral(" [ %1 ] (richtig)").arg(e)),
      qPrintable(copied));
  QVERIFY(copied.contains(Q(Exercise().Fields[Field("S1")].Prompt) +
                          QStringLiteral(" [__________] (offen)")));
  QVERIFY(copied.contains(QStringLiteral("Sitzung: 1 auf Anhieb")));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // A missing tool fails the test instead of skipping it, so the check of the PDF cannot drop out
  // unnoticed.
  if (pdftotext.isEmpty()) QFAIL("pdftotext (poppler-utils) is missing; ./test installs it");
  QTemporaryDir dir;
  Dialogs_->PdfFileName = dir.filePath(QStringLiteral("uebung.pdf"));
  QTest::mouseClick(Window()->BitBtnPdf, Qt::LeftButton);
  QVERIFY(QFile::exists(*Dialogs_->PdfFileName));
  QProcess process;
  // The "-" sends the text to standard output, and UTF-8 keeps the check mark and the umlauts that
  // are compared below.
  process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), *Dialogs_->PdfFileName,
                            QStringLiteral("-")});
  QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
  // The page layout breaks lines and adds spaces; simplified turns each run of white space into
  // one blank, so a phrase is found across a line break.
  const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
  QVERIFY2(text.contains(QStringLiteral("Selbst rechnen: Decodierung von Codewort 2")),
           qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("[ %1 ] \u2713 gel\u00f6st auf Anhieb.").arg(e)),
           qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("[ __________ ]")));
  // Without practice the same buttons give the Rechenweg again.
  QTest::mouseClick(Window()->CheckSelbst, Qt::LeftButton);
  QTest::mouseClick(Window()->BitBtnKopieren, Qt::LeftButton);
  QVERIFY(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("Rechenweg: Decodierung von Codewort 2\n")));
}

void TPracticePanelTest::screenReadersHearEachFieldByWhatItAsks() {
  OpenPractice();
  QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(Window()->CheckSelbst);
  QCOMPARE(toggle->role(), QAccessible::CheckBox);
  QCOMPARE(toggle->text(QAccessible::Name), QStringLiteral("Selbst rechnen"));
  QVERIFY(toggle->state().checked);
  QVERIFY(toggle->text(QAccessible::Description).contains(QStringLiteral("Alt+S")));
  // The interface belongs to Qt's accessibility cache and must not be deleted. It reads the
  // widget's texts when asked, so the same pointer shows the new description after the answer
  // below.
  QAccessibleInterface* s2 = QAccessible::queryAccessibleInterface(Panel()->FieldEdit(Field("S2")));
  QCOMPARE(s2->role(), QAccessible::EditableText);
  QCOMPARE(s2->text(QAccessible::Name), QStringLiteral("S\u2082, Syndrom 2"));
  QVERIFY(s2->text(QAccessible::Description).contains(QStringLiteral("Strg+H")));
  QVERIFY(s2->text(QAccessible::Description).contains(QStringLiteral("Kostet")));
  for (std::size_t i = 0; i < Exercise().Fields.size(); ++i) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Panel()->FieldEdit(i));
    QCOMPARE(field->text(QAccessible::Name), Q(Exercise().Fields[i].Name));
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(Panel()->HintButton(i));
    QCOMPARE(hint->text(QAccessible::Name),
             QStringLiteral("Hinweis zu ") + Q(Exercise().Fields[i].Symbol));
  }
  // After a check, the field's description says what the check said.
  Answer(Field("S2"), QStringLiteral("1000"));
  QVERIFY(s2->text(QAccessible::Description).contains(Panel()->FeedbackLabel(Field("S2"))->text()));
}

void TPracticePanelTest::nothingIsCutOffAtEveryZoom_data() {
  QTest::addColumn<int>("percent");
  QTest::newRow("100 %") << 100;
  QTest::newRow("200 %") << 200;
}

void TPracticePanelTest::nothingIsCutOffAtEveryZoom() {
  QFETCH(int, percent);
  OpenPractice();
  Form_->SetZoomPercent(percent);
  // Gives the event loop time to carry out the new layout; the sizes measured below would
  // otherwise be those before the zoom.
  QTest::qWait(50);
  QScrollArea* scroll = Panel()->Scroll();
  QWidget* content = scroll->widget();
  // A font set in pixels reports -1 as its point size, and two such fonts would pass the
  // comparison that follows.
  QVERIFY(content->font().pointSizeF() > 0);
  QCOMPARE(content->font().pointSizeF(), Window()->font().pointSizeF());
  // Every control fits inside the scrolled content, which the scroll bars reach entirely.
  const QList<QWidget*> children = content->findChildren<QWidget*>();
  // Guards the loop: with hardly any controls in the content it would pass without having measured
  // much.
  QVERIFY(children.size() > 50);
  for (QWidget* child : children) {
    if (child->isHidden()) continue;
    const QString name = child->objectName() + QLatin1Char(' ') + child->metaObject()->className();
    QVERIFY2(content->rect().contains(child->geometry()), qPrintable(name));
    if (auto* label = qobject_cast<QLabel*>(child)) {
      // The height of a wrapped label depends on its width, so it is asked for the width the label
      // really has; for a label without wrapping the size hint is enough.
      const int needed =
          label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
      QVERIFY2(needed <= label->height(), qPrintable(name + label->text()));
      // A wrapped label may be narrower than its size hint, because the text moves to further
      // lines; only an unwrapped one would lose text at the side.
      if (!label->wordWrap())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    } else {
      // A plain widget without a layout has no minimum size hint and reports -1, so it passes; the
      // others must not be squeezed below theirs.
      QVERIFY2(child->width() >= child->minimumSizeHint().width(), qPrintable(name));
      QVERIFY2(child->height() >= child->minimumSizeHint().height(), qPrintable(name));
    }
  }
  // The right edge of the content is reached if the visible width and the scroll range together
  // cover it: 900 pixels in a viewport of 600 need a range of at least 300.
  QVERIFY(content->width() <=
          scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum());
  // The tally above the fields is whole, and the toggle too.
  QLabel* tally = Panel()->LabelTally;
  QVERIFY(tally->heightForWidth(tally->width()) <= tally->height());
  QVERIFY(Window()->CheckSelbst->width() >= Window()->CheckSelbst->sizeHint().width());
  QVERIFY(Window()->rect().contains(Panel()->geometry()));
}

}  // namespace korvalin

// QTEST_MAIN makes the QApplication and runs the slots. As the class is defined in this source
// file, the moc output has to be included after it.
QTEST_MAIN(korvalin::TPracticePanelTest)
#include "practice_panel_test.moc"
