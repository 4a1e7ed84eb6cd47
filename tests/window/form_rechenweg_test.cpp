// The Rechenweg window driven through the real main window: a run with a burst, then the
// calculation of a damaged word opened by double-click and by F2, walked through by buttons and
// keys, copied, printed and saved as PDF (read back with pdftotext).

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <memory>

#include "form_main.h"
#include "form_rechenweg.h"
#include "recording_seams.h"
#include "text_box.h"
#include "walkthrough.h"

namespace korvalin {

namespace {

const QString NoContextMenuText =
    QStringLiteral("Informationen: Kein Kontextmen\u00fc m\u00f6glich");

QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

// The received word as the Rechenweg quotes it.
QString Quoted(std::u32string_view word) {
  QString text;
  for (const char32_t ch : word)
    text += Q(ShownCharacter(ch));
  return text;
}

// "S0 = 25, S1 = 1, ..." as the walk-through's syndrome lines end, laid out as plain text.
QStringList SyndromeLines(const TWordReport& report) {
  QStringList lines;
  for (std::size_t k = 0; k < report.SyndromeCount; ++k)
    lines << QStringLiteral("also S%1 = %2").arg(k).arg(report.Syndromes[k]);
  return lines;
}

}  // namespace

class TFormRechenwegTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void doubleClickShowsThatWord_data();
  void doubleClickShowsThatWord();
  void doubleClickBesideTheTextOpensNothing();
  void rightPressStillShowsTheNotice();
  void keyboardOpensTheWordAtTheCaret_data();
  void keyboardOpensTheWordAtTheCaret();
  void keyboardWithoutCaretOpensTheFirstWord();
  void buttonsAndKeysWalkThroughEveryWord();
  void oneWindowIsReused();
  void followsTheRun();
  void toolTipNamesTheWay();
  void copyGivesThePlainText();
  void pdfHoldsTheWordAndItsSyndromes();
  void pdfThatCannotBeWrittenIsReported();
  void printGoesToTheChosenPrinter_data();
  void printGoesToTheChosenPrinter();

 private:
  void Press() { QTest::mouseClick(Form_->BitBtnOk, Qt::LeftButton); }
  // A run of 32 characters in double-error mode (4 code words), with a burst of 8 overtyped
  // characters in the interleaved text: two wrong characters in each word. Stops after
  // "Interleaving retour" when `decode` is false.
  void RunWithBurst(bool decode = true);
  // Double-clicks character `index` of `box`.
  void DoubleClick(TTextBox* box, int index);
  QString WindowText() const { return Form_->FormRechenweg->TextRechenweg->toPlainText(); }

  std::unique_ptr<TRecordingDialogs> Dialogs_;
  std::unique_ptr<TRecordingShell> Shell_;
  std::unique_ptr<TFormMain> Form_;
};

void TFormRechenwegTest::init() {
  // A fresh main window for each test: the pipeline and the Rechenweg keep their state.
  Dialogs_ = std::make_unique<TRecordingDialogs>();
  Shell_ = std::make_unique<TRecordingShell>();
  Form_ = std::make_unique<TFormMain>(*Dialogs_, *Shell_);
  Form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form_.get()));
}

void TFormRechenwegTest::cleanup() {
  Form_.reset();
  Shell_.reset();
  Dialogs_.reset();
  QGuiApplication::clipboard()->clear();
}

void TFormRechenwegTest::RunWithBurst(bool decode) {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("ein fehlerbuendel trifft woerter"));
  Press();
  Press();
  QTextCursor cursor = Form_->MemoInterLeaving->textCursor();
  cursor.setPosition(20);
  Form_->MemoInterLeaving->setTextCursor(cursor);
  QTest::keyClicks(Form_->MemoInterLeaving, QStringLiteral("ZZZZZZZZ"));
  Press();
  if (decode) Press();
}

void TFormRechenwegTest::DoubleClick(TTextBox* box, int index) {
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(index);
  const QPoint point = box->cursorRect(cursor).center() + QPoint(2, 0);
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
}

void TFormRechenwegTest::doubleClickShowsThatWord_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("character");
  QTest::addColumn<int>("word");
  QTest::newRow("Re-Interleaving, word 2") << "MemoReInterleaving" << 13 << 1;
  QTest::newRow("Re-Interleaving, last character") << "MemoReInterleaving" << 47 << 3;
  QTest::newRow("Codierung, word 3") << "MemoRSC" << 30 << 2;
}

void TFormRechenwegTest::doubleClickShowsThatWord() {
  QFETCH(QString, box);
  QFETCH(int, character);
  QFETCH(int, word);
  RunWithBurst();
  TTextBox* target = box == QLatin1String("MemoRSC") ? Form_->MemoRSC : Form_->MemoReInterleaving;
  const TCodingPipeline& pipeline = Form_->Pipeline();
  QCOMPARE(pipeline.WordReports().size(), std::size_t{4});

  DoubleClick(target, character);

  TFormRechenweg* window = Form_->FormRechenweg;
  QCOMPARE(window->objectName(), QStringLiteral("FormRechenweg"));
  QVERIFY(window->isVisible());
  QVERIFY(!window->isModal());
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t(word));
  const auto w = static_cast<std::size_t>(word);
  const QString text = WindowText();
  if (target == Form_->MemoRSC) {
    QCOMPARE(window->Walkthrough().Kind, TWalkKind::Encoding);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Rechenweg: Codierung von Codewort %1").arg(word + 1));
    QVERIFY(text.contains(QStringLiteral("Codewort: \u201e") +
                          Quoted(std::u32string_view(pipeline.CodeText()).substr(w * 12, 12))));
    QVERIFY(text.contains(QStringLiteral("Datensummen T0 bis T3")));
    return;
  }
  QCOMPARE(window->Walkthrough().Kind, TWalkKind::Decoding);
  const TWordReport& report = pipeline.WordReports()[w];
  QCOMPARE(report.Verdict, TDecodeVerdict::CorrectedTwo);
  QVERIFY2(
      text.contains(QStringLiteral("Empfangen: \u201e") +
                    Quoted(std::u32string_view(pipeline.DeinterleavedText()).substr(w * 12, 12))),
      qPrintable(text));
  for (const QString& line : SyndromeLines(report))
    QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in\n") + text));
  QVERIFY(text.contains(QStringLiteral("richtig korrigiert")));
}

void TFormRechenwegTest::doubleClickBesideTheTextOpensNothing() {
  RunWithBurst();
  const QRect view = Form_->MemoReInterleaving->viewport()->rect();
  QTest::mouseDClick(Form_->MemoReInterleaving->viewport(), Qt::LeftButton, {},
                     QPoint(view.width() / 2, view.height() - 5));
  QVERIFY(!Form_->FormRechenweg->isVisible());
  DoubleClick(Form_->MemoAusgabe, 2);  // the output box has no code words
  QVERIFY(!Form_->FormRechenweg->isVisible());
}

void TFormRechenwegTest::rightPressStillShowsTheNotice() {
  RunWithBurst();
  for (TTextBox* box : {Form_->MemoRSC, Form_->MemoReInterleaving}) {
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(3);
    const QPoint point = box->cursorRect(cursor).center();
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, point);
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, point);
  }
  QCOMPARE(Dialogs_->Log(), QStringList({NoContextMenuText, NoContextMenuText}));
  QVERIFY(!Form_->FormRechenweg->isVisible());
}

void TFormRechenwegTest::keyboardOpensTheWordAtTheCaret_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("word");
  QTest::addColumn<int>("kind");
  QTest::newRow("Re-Interleaving, in word 3")
      << "MemoReInterleaving" << 25 << 2 << int(TWalkKind::Decoding);
  QTest::newRow("Re-Interleaving, at the end")
      << "MemoReInterleaving" << 48 << 3 << int(TWalkKind::Decoding);
  QTest::newRow("Codierung, in word 2") << "MemoRSC" << 12 << 1 << int(TWalkKind::Encoding);
}

void TFormRechenwegTest::keyboardOpensTheWordAtTheCaret() {
  QFETCH(QString, box);
  QFETCH(int, caret);
  QFETCH(int, word);
  QFETCH(int, kind);
  RunWithBurst();
  TTextBox* target = box == QLatin1String("MemoRSC") ? Form_->MemoRSC : Form_->MemoReInterleaving;
  Form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  target->setFocus();
  QTextCursor cursor = target->textCursor();
  cursor.setPosition(caret);
  target->setTextCursor(cursor);

  QTest::keyClick(target, Qt::Key_F2);

  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t(word));
  QCOMPARE(int(Form_->FormRechenweg->Walkthrough().Kind), kind);
  if (kind == int(TWalkKind::Decoding)) {
    const TWordReport& report = Form_->Pipeline().WordReports()[std::size_t(word)];
    for (const QString& line : SyndromeLines(report))
      QVERIFY(WindowText().contains(line));
    QVERIFY(WindowText().contains(QStringLiteral("richtig korrigiert")));
  }
}

void TFormRechenwegTest::keyboardWithoutCaretOpensTheFirstWord() {
  RunWithBurst(false);  // "Decodieren" has not run: the decoding shows no decision yet
  Form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  Form_->MemoEingabe->setFocus();
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_F2);
  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Decoding);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{0});
  QVERIFY(WindowText().contains(QStringLiteral("sobald \u201eDecodieren\u201c gelaufen ist")));
  QVERIFY(!WindowText().contains(QStringLiteral("korrigiert")));
  // The input box kept its text: F2 typed nothing.
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("EIN FEHLERBUENDEL TRIFFT WOERTER"));
}

void TFormRechenwegTest::buttonsAndKeysWalkThroughEveryWord() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 0);
  TFormRechenweg* window = Form_->FormRechenweg;
  QVERIFY(window->isVisible());
  // The offscreen platform does not move the activation to a new window by itself.
  QApplication::setActiveWindow(window);
  QVERIFY(QTest::qWaitForWindowActive(window));
  QVERIFY(!window->BitBtnVoriges->isEnabled());

  // Alt+N three times reaches the last word, which has no next one. A mnemonic clicks its
  // button after a short animation.
  for (std::size_t expected = 1; expected < 4; ++expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(window->Walkthrough().WordIndex, expected);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Rechenweg: Decodierung von Codewort %1").arg(expected + 1));
  }
  QVERIFY(!window->BitBtnNaechstes->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  QTest::qWait(300);  // longer than the click animation
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});

  // Alt+C switches to the encoding of the same word, Alt+D back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(window->Walkthrough().Kind, TWalkKind::Encoding);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});
  QVERIFY(window->BitBtnCodierung->isChecked());
  QVERIFY(WindowText().contains(QStringLiteral("Pr\u00fcfsymbole")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  QTRY_COMPARE(window->Walkthrough().Kind, TWalkKind::Decoding);
  QVERIFY(window->BitBtnDecodierung->isChecked());

  // Ctrl+Page Up and the button go back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{2});
  QTest::mouseClick(window->BitBtnVoriges, Qt::LeftButton);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{1});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{2});
  QTest::mouseClick(window->BitBtnNaechstes, Qt::LeftButton);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
}

void TFormRechenwegTest::oneWindowIsReused() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 1);
  DoubleClick(Form_->MemoReInterleaving, 40);
  int windows = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    windows += qobject_cast<TFormRechenweg*>(widget) != nullptr ? 1 : 0;
  QCOMPARE(windows, 1);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{3});
  QVERIFY(Form_->FormRechenweg->isVisible());
}

void TFormRechenwegTest::followsTheRun() {
  RunWithBurst(false);
  DoubleClick(Form_->MemoReInterleaving, 14);
  QVERIFY(!WindowText().contains(QStringLiteral("richtig korrigiert")));
  Press();  // "Decodieren": the open window shows the decision at once
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{1});
  QVERIFY(WindowText().contains(QStringLiteral("richtig korrigiert")));
  Press();  // "Codieren" a new run: the decoding is gone, the encoding of the word is shown
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Encoding);
  QVERIFY(!Form_->FormRechenweg->BitBtnDecodierung->isEnabled());
}

void TFormRechenwegTest::toolTipNamesTheWay() {
  RunWithBurst();
  QTextCursor cursor = Form_->MemoReInterleaving->textCursor();
  cursor.setPosition(5);
  const QPoint point = Form_->MemoReInterleaving->cursorRect(cursor).center();
  QHelpEvent event(QEvent::ToolTip, point,
                   Form_->MemoReInterleaving->viewport()->mapToGlobal(point));
  QApplication::sendEvent(Form_->MemoReInterleaving->viewport(), &event);
  QTRY_VERIFY(QToolTip::isVisible());
  QVERIFY(QToolTip::text().startsWith(QStringLiteral("Codewort 1\n")));
  QVERIFY(QToolTip::text().endsWith(QStringLiteral("\nRechenweg: Doppelklick oder F2")));
}

void TFormRechenwegTest::copyGivesThePlainText() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 30);
  QTest::mouseClick(Form_->FormRechenweg->BitBtnKopieren, Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied, Q(PlainText(Form_->FormRechenweg->Walkthrough())));
  QVERIFY(copied.startsWith(QStringLiteral("Rechenweg: Decodierung von Codewort 3\n")));
  QVERIFY(copied.contains(QStringLiteral("also S\u2080 = ")));
}

void TFormRechenwegTest::pdfHoldsTheWordAndItsSyndromes() {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) QFAIL("pdftotext (poppler-utils) is missing; ./test installs it");
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 27);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  Dialogs_->PdfFileName = dir.filePath(QStringLiteral("wort3"));  // the suffix is added

  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);

  QCOMPARE(Dialogs_->SuggestedPdfNames.size(), 1);
  QVERIFY(Dialogs_->SuggestedPdfNames[0].endsWith(
      QStringLiteral("Rechenweg-Decodierung-Codewort-3.pdf")));
  QCOMPARE(Dialogs_->Log(), QStringList());
  const QString pdf = dir.filePath(QStringLiteral("wort3.pdf"));
  QVERIFY(QFile::exists(pdf));
  QProcess process;
  process.start(pdftotext,
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  const TCodingPipeline& pipeline = Form_->Pipeline();
  const std::u32string_view word = std::u32string_view(pipeline.DeinterleavedText()).substr(24, 12);
  QVERIFY2(text.contains(QStringLiteral("Rechenweg: Decodierung von Codewort 3")),
           qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("Code: 2-Fehler-Korrektur")), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("Empfangen: \u201e") + Quoted(word)), qPrintable(text));
  for (const QString& line : SyndromeLines(pipeline.WordReports()[2]))
    QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in\n") + text));
}

void TFormRechenwegTest::pdfThatCannotBeWrittenIsReported() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 0);
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("kein/ordner.pdf"));
  Dialogs_->PdfFileName = name;
  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);
  QCOMPARE(Dialogs_->Log(),
           QStringList(
               QStringLiteral("Fehler: Die Datei %1 konnte nicht geschrieben werden.").arg(name)));

  Dialogs_->Messages.clear();
  Dialogs_->PdfFileName.reset();  // cancelled: nothing is written and nothing reported
  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormRechenwegTest::printGoesToTheChosenPrinter_data() {
  QTest::addColumn<bool>("accept");
  QTest::newRow("printed") << true;
  QTest::newRow("cancelled") << false;
}

void TFormRechenwegTest::printGoesToTheChosenPrinter() {
  QFETCH(bool, accept);
  RunWithBurst();
  DoubleClick(Form_->MemoRSC, 0);
  QTemporaryDir dir;
  const QString output = dir.filePath(QStringLiteral("gedruckt.pdf"));
  // The print dialog's answer: a printer that writes to a file, as a user may choose.
  Dialogs_->AnswerPrint = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    return accept;
  };
  QTest::mouseClick(Form_->FormRechenweg->BitBtnDrucken, Qt::LeftButton);
  QCOMPARE(Dialogs_->PrintDialogs, 1);
  QCOMPARE(QFile::exists(output), accept);
  if (accept) QVERIFY(QFile(output).size() > 0);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormRechenwegTest)
#include "form_rechenweg_test.moc"
