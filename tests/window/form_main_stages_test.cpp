// The stage button of the main window, press by press: what each stage shows and allows, the
// refusal of an empty input, clearing and changing the code during a run, and the captions and
// title the window starts with.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "codier.h"
#include "codier1.h"
#include "main_window_fixture.h"

namespace korvalin {

using testing::Select;
using testing::StageName;

namespace {

// The tests press the stage button step by step and compare what the window then shows: four
// presses encode the input, interleave the code, undo the interleaving and decode, after which the
// button is back at its first caption. Each test starts from a window opened by init(), reaches a
// stage through the fixture and goes on with single presses. Two helpers read the window:
// WindowState() takes a snapshot for before-and-after comparisons, and CheckStageState() checks
// what a stage allows. Dialogs_ logs the messages, and an empty log is itself part of the expected
// result.
const QString NothingEnteredText = QStringLiteral("Fehler: Es wurde nichts eingegeben");

}  // namespace

class TFormMainStagesTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void halloRoad();
  void emptyInputRefused_data();
  void emptyInputRefused();
  void clearDuringRun_data();
  void clearDuringRun();
  void modeAppliesToNextRun_data();
  void modeAppliesToNextRun();
  void stageStepDropsSelections_data();
  void stageStepDropsSelections();
  void windowTitle();
  void staticCaptions_data();
  void staticCaptions();
  void twoErrorModeAtStart();

 private:
  // Everything the stage button may change, one line per item.
  QStringList WindowState() const;
  // A failed comparison in here returns from this helper only; the calling test goes on unless it
  // asks QTest::currentTestFailed().
  void CheckStageState(const QString& caption, bool hint, bool interleaved_editable,
                       bool group_enabled) const;
};

// The order of the entries matters: clearDuringRun() replaces entry 0, the input, by its index. A
// new item belongs after it, or that test has to change as well.
QStringList TFormMainStagesTest::WindowState() const {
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

void TFormMainStagesTest::CheckStageState(const QString& caption, bool hint,
                                          bool interleaved_editable, bool group_enabled) const {
  QCOMPARE(Form_->BitBtnOk->text(), caption);
  QCOMPARE(Form_->LabelHinweis->isVisible(), hint);
  QCOMPARE(Form_->MemoInterLeaving->isReadOnly(), !interleaved_editable);
  QCOMPARE(Form_->GroupBox->isEnabled(), group_enabled);
}

// One complete run with the 2-error code, damaged on the way, that checks caption, hint, write
// protection and mode group after each press.
void TFormMainStagesTest::halloRoad() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  // Typed in small letters, shown in capitals: the box converts the input.
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("HALLO"));
  CheckStageState(QStringLiteral("Codieren"), false, false, true);

  Press();
  CheckStageState(QStringLiteral("Interleaving"), false, false, false);
  const QString code = Form_->MemoRSC->QText();
  // HALLO is padded with three spaces to a word of 8 characters, and 4 check characters stand
  // before it: 4 + 8 = 12. The padded text therefore starts at index 4.
  QCOMPARE(code.size(), 12);
  QCOMPARE(code.mid(4), QStringLiteral("HALLO   "));

  Press();
  CheckStageState(QStringLiteral("Interleaving retour"), true, true, false);
  QTRY_VERIFY(Form_->MemoInterLeaving->hasFocus());
  // A single code word: reading its one row column by column keeps the order.
  QCOMPARE(Form_->MemoInterLeaving->QText(), code);

  // Index 4 is the H and index 5 the A, so typing z turns the text part HALLO into HZLLO. That is
  // exactly one wrong character in the code word, within reach of the 2-error code.
  Select(Form_->MemoInterLeaving, 5, 5);
  QTest::keyClick(Form_->MemoInterLeaving, 'z');
  QString damaged = code;
  damaged[5] = u'Z';
  QCOMPARE(Form_->MemoInterLeaving->QText(), damaged);

  Press();
  CheckStageState(QStringLiteral("Decodieren"), false, false, false);
  // Undoing the interleaving must carry the damage along unchanged; correcting it is left to the
  // last press.
  QCOMPARE(Form_->MemoReInterleaving->QText(), damaged);

  Press();
  CheckStageState(QStringLiteral("Codieren"), false, false, true);
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  // The one replaced character shows up as one word with a single corrected error, and both other
  // counts stay 0.
  QCOMPARE(Form_->Edit->text(),
           QStringLiteral("Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten "
                          "0-mal mehr als zwei Fehler auf."));
  QTRY_VERIFY(Form_->MemoEingabe->hasFocus());
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainStagesTest::emptyInputRefused_data() {
  QTest::addColumn<bool>("after_run");
  QTest::newRow("at start") << false;
  QTest::newRow("after a finished run") << true;
}

void TFormMainStagesTest::emptyInputRefused() {
  QFETCH(bool, after_run);
  // After a run only the input is cleared, so the other boxes still hold results that a refused
  // press must not touch.
  if (after_run) {
    ReachStage(4);
    QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
    QTest::mouseClick(Form_->BitBtnLoeschen, Qt::LeftButton);
  }
  QCOMPARE(Form_->MemoEingabe->QText(), QString());
  // Taken after the clearing, so the comparison below covers just the refused press. It includes
  // the button's caption, which shows that the stage did not advance.
  const QStringList before = WindowState();

  Press();

  QCOMPARE(Dialogs_->Log(), QStringList{NothingEnteredText});
  QCOMPARE(WindowState(), before);
}

void TFormMainStagesTest::clearDuringRun_data() {
  QTest::addColumn<int>("presses");
  // Only the stages within a run; the empty input before and after a run is the subject of
  // emptyInputRefused().
  for (int presses = 1; presses <= 3; ++presses)
    QTest::newRow(qPrintable(StageName(presses))) << presses;
}

void TFormMainStagesTest::clearDuringRun() {
  QFETCH(int, presses);
  ReachStage(presses);
  QStringList expected = WindowState();
  // Clearing may change the input line and nothing else: code, caption, hint and mode group must
  // stay as they were.
  expected[0] = QStringLiteral("Eingabe: ");

  QTest::mouseClick(Form_->BitBtnLoeschen, Qt::LeftButton);
  QCOMPARE(WindowState(), expected);

  // Presses the rest of the four: after ReachStage(1) these are three, after ReachStage(3) only
  // one.
  for (int i = presses; i < 4; ++i)
    Press();
  // The run still ends with the whole text although the input box is empty, so the later stages
  // must not read the input again.
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  QCOMPARE(Form_->Edit->text(),
           QStringLiteral("Es wurde 0-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten "
                          "0-mal mehr als zwei Fehler auf."));
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormMainStagesTest::modeAppliesToNextRun_data() {
  QTest::addColumn<bool>("single_first");
  QTest::addColumn<QString>("first_code");
  QTest::addColumn<QString>("second_code");
  QTest::addColumn<QString>("second_status");
  // The 1-error code takes words of 4 characters, so HALLO becomes two: HALL, written out here
  // with its two check characters WL in front, and O with three spaces, computed by the coder.
  const QString single =
      QStringLiteral("WLHALL") + QString::fromStdU32String(TRSC1{}.Encode(U"O   "));
  // The 2-error code takes 8 characters at once, so the same text fits into a single padded word.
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

void TFormMainStagesTest::modeAppliesToNextRun() {
  QFETCH(bool, single_first);
  QFETCH(QString, first_code);
  QFETCH(QString, second_code);
  QFETCH(QString, second_status);
  QRadioButton* first = single_first ? Form_->RadioButton1 : Form_->RadioButton2;
  QRadioButton* second = single_first ? Form_->RadioButton2 : Form_->RadioButton1;
  // The point (6, 8) lies at the left end of the button, at half its height of 17.
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(first->isChecked());
  ReachStage(1);
  QCOMPARE(Form_->MemoRSC->QText(), first_code);
  // ReachStage(1) counts as the first press; these three complete the run and enable the mode
  // group again, without which the click on `second` would have no effect.
  for (int i = 1; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));

  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(second->isChecked());
  // Nothing is typed again: the input still holds HALLO, so this press starts the second run and
  // must already use the newly chosen code.
  Press();
  QCOMPARE(Form_->MemoRSC->QText(), second_code);
  for (int i = 1; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), QStringLiteral("HALLO"));
  // The wording follows the mode too: the 1-error code reports two counts, the 2-error code three.
  QCOMPARE(Form_->Edit->text(), second_status);
}

void TFormMainStagesTest::stageStepDropsSelections_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("presses");  // before the selection is made; then one more press
  QTest::addColumn<bool>("kept");
  QTest::newRow("Codierung, stage 1") << QStringLiteral("MemoRSC") << 1 << false;
  QTest::newRow("Codierung, stage 2") << QStringLiteral("MemoRSC") << 2 << false;
  // The fifth press encodes the same input again. The box ends up with equal text, and the
  // selection must go even so.
  QTest::newRow("Codierung, the same text again") << QStringLiteral("MemoRSC") << 4 << false;
  QTest::newRow("Interleaving, stage 2") << QStringLiteral("MemoInterLeaving") << 2 << false;
  QTest::newRow("Re-Interleaving, stage 3") << QStringLiteral("MemoReInterleaving") << 3 << false;
  QTest::newRow("Ausgabe, after a run") << QStringLiteral("MemoAusgabe") << 4 << false;
  // The pipeline never shows the input box, so its selection is the user's own.
  QTest::newRow("Eingabe, stage 1") << QStringLiteral("MemoEingabe") << 1 << true;
}

void TFormMainStagesTest::stageStepDropsSelections() {
  QFETCH(QString, box);
  QFETCH(int, presses);
  QFETCH(bool, kept);
  ReachStage(presses);
  TTextBox* text_box = BoxNamed(box);
  // With fewer than three characters there might be nothing to select, and the rows that expect no
  // selection would pass without testing anything.
  QVERIFY(text_box->QText().size() >= 3);
  Select(text_box, 0, 3);

  Press();

  QCOMPARE(text_box->textCursor().hasSelection(), kept);
}

void TFormMainStagesTest::windowTitle() {
  QCOMPARE(Form_->windowTitle(),
           QStringLiteral("Korvalin (Wortl\u00e4nge: 4 (8) - Korrekturl\u00e4nge: 2 (4 )- "
                          "Fehlerkorrektur: 0-1 (0-2) pro Wort)"));
}

void TFormMainStagesTest::staticCaptions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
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
  // The group box and the status line start empty; the test reads a title or a text from them all
  // the same.
  row("GroupBox", QString());
  row("Edit", QString());
}

void TFormMainStagesTest::staticCaptions() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QString shown;
  // Each kind of control keeps its caption elsewhere, so the type decides which getter is used.
  // QAbstractButton covers the push buttons and the radio buttons alike.
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    shown = label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    shown = button->text();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    shown = group->title();
  } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
    shown = line->text();
  } else {
    // Needed because `shown` would otherwise stay empty, which equals the expected caption of the
    // rows without text, and an unknown control would pass there.
    QFAIL("a control without a caption");
  }
  QCOMPARE(shown, caption);
}

// Other tests rely on this default: halloRoad() and clearDuringRun() expect the status text of the
// 2-error code without choosing a mode.
void TFormMainStagesTest::twoErrorModeAtStart() {
  QVERIFY(Form_->RadioButton2->isChecked());
  QVERIFY(!Form_->RadioButton1->isChecked());
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormMainStagesTest)
#include "form_main_stages_test.moc"
