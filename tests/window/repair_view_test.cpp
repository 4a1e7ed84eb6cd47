// The repair marks and the code-word tooltips as the real window shows them: after runs with
// overtyped characters, the colour painted on top of each character of a box, and the tooltip
// over a character, are read back from the widgets themselves.

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <memory>

#include "find_control.h"
#include "form_main.h"
#include "mark_colours.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin {

namespace {

// One letter per character of a box: the kind of mark painted on top of it ('-' for none).
// s word stripe, d damaged, c corrected, u not correctable, w wrong output.
QString PaintedKinds(const TTextBox& box) {
  const auto letter = [](const QColor& colour) {
    const std::pair<TMarkKind, QChar> kinds[] = {
        {TMarkKind::WordStripe, u's'},  {TMarkKind::Damaged, u'd'},
        {TMarkKind::Corrected, u'c'},   {TMarkKind::Uncorrectable, u'u'},
        {TMarkKind::WrongOutput, u'w'},
    };
    for (const auto& [kind, ch] : kinds) {
      if (MarkColour(kind) == colour) return ch;
    }
    return QChar(u'?');
  };
  QString painted(box.QText().size(), u'-');
  // Later selections paint over earlier ones.
  for (const QTextEdit::ExtraSelection& selection : box.extraSelections()) {
    const QChar kind = letter(selection.format.background().color());
    for (int i = selection.cursor.selectionStart(); i < selection.cursor.selectionEnd(); ++i)
      painted[i] = kind;
  }
  return painted;
}

}  // namespace

class TRepairViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void marksAfterARun_data();
  void marksAfterARun();
  void liveMarksWhileOvertyping();
  void tooltipNamesWordAndVerdict_data();
  void tooltipNamesWordAndVerdict();
  void tooltipDescribesTheRunOnScreen_data();
  void tooltipDescribesTheRunOnScreen();
  void noTooltipBehindTheText();
  void legendColours();

 private:
  TTextBox* Box(const char* name) const { return testing::Find<TTextBox>(Form_.get(), name); }
  void Press() { QTest::mouseClick(Form_->BitBtnOk, Qt::LeftButton); }
  // Chooses the code, types `input`, encodes and interleaves it, overtypes the given 0-based
  // positions of the interleaved text with the characters of `replacements`, and finishes the
  // run.
  // With no `replacements`, every overtyped character becomes a Q.
  void Run(bool two_error_mode, const QString& input, const QList<int>& overtyped,
           const QString& replacements = {});
  // The tooltip text over character `index` of `box`, the same over its left and right part.
  QString ToolTipOver(TTextBox* box, int index) const;

  std::unique_ptr<TRecordingDialogs> Dialogs_;
  std::unique_ptr<TRecordingShell> Shell_;
  std::unique_ptr<TFormMain> Form_;
};

void TRepairViewTest::init() {
  // A fresh window per test: the pipeline keeps the stage and mode of the previous run.
  Dialogs_ = std::make_unique<TRecordingDialogs>();
  Shell_ = std::make_unique<TRecordingShell>();
  Form_ = std::make_unique<TFormMain>(*Dialogs_, *Shell_);
  Form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form_.get()));
}

void TRepairViewTest::cleanup() {
  QToolTip::hideText();
  Form_.reset();
  Shell_.reset();
  Dialogs_.reset();
}

void TRepairViewTest::Run(bool two_error_mode, const QString& input, const QList<int>& overtyped,
                          const QString& replacements) {
  auto* mode =
      testing::Find<QRadioButton>(Form_.get(), two_error_mode ? QStringLiteral("RadioButton2")
                                                              : QStringLiteral("RadioButton1"));
  QVERIFY(mode != nullptr);
  QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(mode->isChecked());
  TTextBox* input_box = Box("MemoEingabe");
  QTest::keyClicks(input_box, input);
  Press();
  Press();
  TTextBox* interleaved = Box("MemoInterLeaving");
  QVERIFY(!interleaved->isReadOnly());
  for (qsizetype i = 0; i < overtyped.size(); ++i) {
    const int at = overtyped[i];
    const QChar replacement = replacements.isEmpty() ? QChar(u'Q') : replacements.at(i);
    QTextCursor cursor = interleaved->textCursor();
    cursor.setPosition(at);
    interleaved->setTextCursor(cursor);
    QVERIFY(interleaved->QText().at(at) != replacement);
    QTest::keyClick(interleaved, replacement.toLatin1());
  }
  Press();
  Press();
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Codieren"));
}

QString TRepairViewTest::ToolTipOver(TTextBox* box, int index) const {
  QTextCursor cursor(box->document());
  cursor.setPosition(index);
  const QRect left_edge = box->cursorRect(cursor);
  cursor.setPosition(index + 1);
  const QRect right_edge = box->cursorRect(cursor);
  // A character at the end of a line has its right edge at the start of the next line.
  const int width = right_edge.top() == left_edge.top() ? right_edge.x() - left_edge.x() : 6;
  const auto tip_at = [box](QPoint at) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // The left and the right quarter of the character must give the same tooltip.
  const int y = left_edge.center().y();
  const QString left = tip_at(QPoint(left_edge.x() + width / 4, y));
  const QString right = tip_at(QPoint(left_edge.x() + width * 3 / 4, y));
  return left == right ? left : QStringLiteral("left: %1; right: %2").arg(left, right);
}

void TRepairViewTest::marksAfterARun_data() {
  QTest::addColumn<bool>("two_error_mode");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QList<int>>("overtyped");
  QTest::addColumn<QString>("replacements");
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("interleaved");
  QTest::addColumn<QString>("deinterleaved");
  QTest::addColumn<QString>("output");
  // Two words of six: interleaved position q belongs to word q mod 2, character q div 2. The
  // burst at 2 and 3 hits character 1 of both words; both are corrected.
  QTest::newRow("burst of two, corrected")
      << false << QStringLiteral("ABCDEFGH") << QList<int>{2, 3} << QString()
      << QStringLiteral("------ssssss") << QStringLiteral("--dd--------")
      << QStringLiteral("-c----scssss") << QStringLiteral("--------");
  // Three words: position 12 is character 0 of the third word, directly behind the striped
  // second word. The second word takes two errors (positions 13 and 16: its characters 4 and 5),
  // which the single-error code cannot correct.
  QTest::newRow("damage right behind a stripe, a word not correctable")
      << false << QStringLiteral("ABCDEFGHIJKL") << QList<int>{2, 13, 16} << QString()
      << QStringLiteral("------ssssss------") << QStringLiteral("--d----------d--d-")
      << QStringLiteral("------uuuuddc-----") << QStringLiteral("------ww----");
  // One word of twelve with three errors that the double-error code does not see: the
  // syndromes S0 and S1 are both 0.
  QTest::newRow("three errors unseen")
      << true << QStringLiteral("HALLO") << QList<int>{5, 6, 7} << QStringLiteral("RI?")
      << QStringLiteral("------------") << QStringLiteral("-----ddd----")
      << QStringLiteral("-----ddd----") << QStringLiteral("-www-");
}

void TRepairViewTest::marksAfterARun() {
  QFETCH(bool, two_error_mode);
  QFETCH(QString, input);
  QFETCH(QList<int>, overtyped);
  QFETCH(QString, replacements);
  QFETCH(QString, code);
  QFETCH(QString, interleaved);
  QFETCH(QString, deinterleaved);
  QFETCH(QString, output);
  Run(two_error_mode, input, overtyped, replacements);
  if (QTest::currentTestFailed()) return;

  QCOMPARE(PaintedKinds(*Box("MemoRSC")), code);
  QCOMPARE(PaintedKinds(*Box("MemoInterLeaving")), interleaved);
  QCOMPARE(PaintedKinds(*Box("MemoReInterleaving")), deinterleaved);
  QCOMPARE(PaintedKinds(*Box("MemoAusgabe")), output);
  QCOMPARE(PaintedKinds(*Box("MemoEingabe")), QString(input.size(), u'-'));
}

void TRepairViewTest::liveMarksWhileOvertyping() {
  QTest::keyClicks(Box("MemoEingabe"), QStringLiteral("HALLO"));
  Press();
  Press();
  TTextBox* box = Box("MemoInterLeaving");
  const QString original = box->QText();
  QCOMPARE(PaintedKinds(*box), QStringLiteral("------------"));
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(4);
  box->setTextCursor(cursor);

  QTest::keyClick(box, 'q');
  QCOMPARE(PaintedKinds(*box), QStringLiteral("----d-------"));

  // Typing the character that was there takes the mark away again.
  cursor.setPosition(4);
  box->setTextCursor(cursor);
  QTest::keyClick(box, original.at(4).toLatin1());
  QCOMPARE(PaintedKinds(*box), QStringLiteral("------------"));
}

void TRepairViewTest::tooltipNamesWordAndVerdict_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("first_line");
  QTest::addColumn<QString>("last_line");
  // The second row of the table above: word 1 clean, word 2 not correctable, word 3 corrected
  // at its position 0.
  const QString clean = QStringLiteral("Nichts zu korrigieren.");
  const QString corrected = QStringLiteral("Korrigiert: Stelle 0 um ");
  const QString uncorrectable =
      QStringLiteral("Nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb des Wortes");
  for (const char* box : {"MemoRSC", "MemoReInterleaving"}) {
    const auto row = [box](const char* where) -> QTestData& {
      return QTest::newRow(qPrintable(QLatin1String(box) + QStringLiteral(", ") + where))
             << QString::fromLatin1(box);
    };
    row("first character") << 0 << QStringLiteral("Codewort 1") << clean;
    row("last character of word 1") << 5 << QStringLiteral("Codewort 1") << clean;
    row("first character of word 2") << 6 << QStringLiteral("Codewort 2") << uncorrectable;
    row("second half of word 2") << 10 << QStringLiteral("Codewort 2") << uncorrectable;
    row("last character of word 2") << 11 << QStringLiteral("Codewort 2") << uncorrectable;
    row("first character of word 3") << 12 << QStringLiteral("Codewort 3") << corrected;
    row("last character") << 17 << QStringLiteral("Codewort 3") << corrected;
  }
}

void TRepairViewTest::tooltipNamesWordAndVerdict() {
  QFETCH(QString, box);
  QFETCH(int, index);
  QFETCH(QString, first_line);
  QFETCH(QString, last_line);
  Run(false, QStringLiteral("ABCDEFGHIJKL"), {2, 13, 16});
  if (QTest::currentTestFailed()) return;

  const QStringList lines = ToolTipOver(Box(qPrintable(box)), index).split(u'\n');

  QCOMPARE(lines.first(), first_line);
  // The verdict, then the ways to the word's Rechenweg and to the Blockansicht.
  QVERIFY(lines.size() >= 4);
  QVERIFY2(lines[lines.size() - 3].startsWith(last_line), qPrintable(lines[lines.size() - 3]));
  QCOMPARE(lines[lines.size() - 2], QStringLiteral("Rechenweg: Doppelklick oder F2"));
  QCOMPARE(lines.last(), QStringLiteral("Blockansicht: F3"));
}

void TRepairViewTest::tooltipDescribesTheRunOnScreen_data() {
  QTest::addColumn<bool>("two_error_run");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("expected");
  // A run of two words of twelve (word 2 with one error at its position 1), then the other code
  // chosen for the next run: the boxes still show the run that was decoded.
  QTest::newRow("2-error run, 1-error code chosen, word 2")
      << true << 13
      << QStringLiteral(
             "Codewort 2\nSyndrome: S0 = 4, S1 = 4, S2 = 4, S3 = 4\nFall: ein "
             "Fehler\nKorrigiert: Stelle 1 um 4.\nRechenweg: Doppelklick oder F2\nBlockansicht: "
             "F3");
  QTest::newRow("2-error run, 1-error code chosen, word 1")
      << true << 11
      << QStringLiteral(
             "Codewort 1\nSyndrome: S0 = 0, S1 = 0, S2 = 0, S3 = 0\nFall: kein "
             "Fehler erkannt\nNichts zu korrigieren.\nRechenweg: Doppelklick oder "
             "F2\nBlockansicht: F3");
  // Four words of six (word 1 with one error at its position 3), then the 2-error code chosen.
  QTest::newRow("1-error run, 2-error code chosen, word 3")
      << false << 13
      << QStringLiteral(
             "Codewort 3\nSyndrome: S0 = 0, S1 = 0\nFall: kein Fehler erkannt\n"
             "Nichts zu korrigieren.\nRechenweg: Doppelklick oder F2\nBlockansicht: F3");
}

void TRepairViewTest::tooltipDescribesTheRunOnScreen() {
  QFETCH(bool, two_error_run);
  QFETCH(int, index);
  QFETCH(QString, expected);
  // Two words of twelve: interleaved position 3 is character 1 of word 2, whose check character
  // M (symbol 12) becomes Q (16), an error value of 4. Four words of six: position 12 is
  // character 3 of word 1.
  Run(two_error_run, QStringLiteral("ABCDEFGHIJKLMNOP"), {two_error_run ? 3 : 12});
  if (QTest::currentTestFailed()) return;
  auto* other = testing::Find<QRadioButton>(
      Form_.get(), two_error_run ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2"));
  QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(other->isChecked());

  QCOMPARE(ToolTipOver(Box("MemoRSC"), index), expected);
  QCOMPARE(ToolTipOver(Box("MemoReInterleaving"), index), expected);
}

void TRepairViewTest::noTooltipBehindTheText() {
  Run(false, QStringLiteral("ABCD"), {});
  if (QTest::currentTestFailed()) return;
  TTextBox* box = Box("MemoRSC");
  const QPoint below(20, box->viewport()->height() - 5);
  QToolTip::hideText();
  QHelpEvent event(QEvent::ToolTip, below, box->viewport()->mapToGlobal(below));
  QApplication::sendEvent(box->viewport(), &event);

  QVERIFY(!QToolTip::isVisible());
}

void TRepairViewTest::legendColours() {
  const auto* legend = testing::Find<TTextBox>(Form_.get(), QStringLiteral("Legende"));
  QVERIFY(legend != nullptr);
  // Each line holds a marked sample and, behind it, the meaning of the mark.
  QMap<QString, QColor> shown;
  for (const QTextEdit::ExtraSelection& selection : legend->extraSelections()) {
    const QString line = selection.cursor.block().text();
    const int behind = selection.cursor.selectionEnd() - selection.cursor.block().position();
    shown.insert(line.mid(behind).trimmed(), selection.format.background().color());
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

}  // namespace korvalin

QTEST_MAIN(korvalin::TRepairViewTest)
#include "repair_view_test.moc"
