// The Rechenweg window driven through the real main window: a run with a burst, then the
// calculation of a damaged word opened by double-click and by F2, walked through by buttons and
// keys, copied, printed and saved as PDF (read back with pdftotext).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <memory>
#include <utility>

#include "form_main.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "recording_seams.h"
#include "text_box.h"
#include "walkthrough.h"

namespace korvalin {

namespace {

// The log entry a right press must leave, as the recorded dialogs note it: the title, a colon and
// the message text.
const QString NoContextMenuText =
    QStringLiteral("Informationen: Kein Kontextmen\u00fc m\u00f6glich");

// Turns the UTF-32 text of the pipeline and the walk-through into a QString, which the comparisons
// and the Qt calls need.
QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

// The received word as the Rechenweg quotes it.
QString Quoted(std::u32string_view word) {
  // Goes character by character because ShownCharacter may replace one by a visible sign. A blank
  // inside a word is quoted as U+2423, so comparing with the raw word would fail.
  QString text;
  for (const char32_t ch : word)
    text += Q(ShownCharacter(ch));
  return text;
}

// "S0 = 25, S1 = 1, ..." as the walk-through's syndrome lines end, laid out as plain text.
QStringList SyndromeLines(const TWordReport& report) {
  // The index is an ordinary digit here, as in "also S0 = 25". That fits text read from the window
  // or the PDF, where lowering is only formatting; the copied text uses the real character S₀
  // instead and would not match these lines.
  QStringList lines;
  // Only the first SyndromeCount entries of Syndromes belong to the report. A report without
  // syndromes gives an empty list, and a loop over it then checks nothing.
  for (std::size_t k = 0; k < report.SyndromeCount; ++k)
    lines << QStringLiteral("also S%1 = %2").arg(k).arg(report.Syndromes[k]);
  return lines;
}

}  // namespace

// The private slots are the test functions that Qt Test finds by name, and a slot with the suffix
// _data supplies the rows for the function of the same name. Most tests follow one path:
// RunWithBurst fills the main window, DoubleClick or F2 opens the Rechenweg, and the window is
// then compared with the pipeline's own results or with its Walkthrough(). The code words are 12
// characters long and the burst run has four of them, so character index / 12 gives the word,
// counted from 0 in the code and from 1 in titles.
class TFormRechenwegTest : public QObject, public testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init before and cleanup after each test function, and for each data row of a
  // function too, so no row sees the window state or the recorded dialogs' log of another.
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
  void indicesAreLoweredAndPowersRaised_data();
  void indicesAreLoweredAndPowersRaised();
  void markupCharactersOfThePastedTextStayText();
  void printGoesToTheChosenPrinter_data();
  void printGoesToTheChosenPrinter();
  void screenReadersHearEveryControl_data();
  void screenReadersHearEveryControl();
  void screenReadersReadTheCalculation();
  void tabReachesEveryControl();
  void zoomKeepsEveryButtonOnTheScreen_data();
  void zoomKeepsEveryButtonOnTheScreen();

 private:
  // Double-clicks character `index` of `box`.
  void DoubleClick(TTextBox* box, int index);
  // toPlainText drops the character formats, so a lowered index comes out as a plain digit: "S0",
  // not "S₀".
  QString WindowText() const { return Form_->FormRechenweg->TextRechenweg->toPlainText(); }
  // Saves the shown word as PDF through the recorded file dialog into `dir` and reads its text
  // back; fails the test (and returns nothing) where that does not work.
  QString SavedPdfText(const QTemporaryDir& dir);
};

void TFormRechenwegTest::init() {
  OpenWindow();
}

void TFormRechenwegTest::cleanup() {
  CloseWindow();
}

void TFormRechenwegTest::DoubleClick(TTextBox* box, int index) {
  // textCursor returns a copy. Moving it neither moves the caret of the box nor selects anything,
  // so the double-click is what tells the window which word is meant.
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(index);
  // The cursor rectangle stands at the left edge of the character. Two pixels to the right put the
  // point inside character `index`; on the edge itself it could count for the one before.
  const QPoint point = box->cursorRect(cursor).center() + QPoint(2, 0);
  // The click goes to the viewport, since a scroll area gets its mouse events there and cursorRect
  // is given in viewport coordinates.
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
}

void TFormRechenwegTest::doubleClickShowsThatWord_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("character");
  QTest::addColumn<int>("word");
  // Character 13 lies in the second word (13 / 12 = 1), and 47 is the last character of the 48, in
  // word index 3. In the encoded text, 30 / 12 = 2.
  QTest::newRow("Re-Interleaving, word 2") << "MemoReInterleaving" << 13 << 1;
  QTest::newRow("Re-Interleaving, last character") << "MemoReInterleaving" << 47 << 3;
  QTest::newRow("Codierung, word 3") << "MemoRSC" << 30 << 2;
}

void TFormRechenwegTest::doubleClickShowsThatWord() {
  QFETCH(QString, box);
  QFETCH(int, character);
  QFETCH(int, word);
  RunWithBurst();
  // The row names the box as text because the window is only opened in init; any name but
  // "MemoRSC" means the re-interleaving box.
  TTextBox* target = box == QLatin1String("MemoRSC") ? Form_->MemoRSC : Form_->MemoReInterleaving;
  const TCodingPipeline& pipeline = Form_->Pipeline();
  // Four words are the ground for the row numbers above and for indexing the reports by word
  // below.
  QCOMPARE(pipeline.WordReports().size(), std::size_t{4});

  DoubleClick(target, character);

  TFormRechenweg* window = Form_->FormRechenweg;
  QCOMPARE(window->objectName(), QStringLiteral("FormRechenweg"));
  QVERIFY(window->isVisible());
  // The window must not be modal: the main window has to stay usable beside it, as followsTheRun
  // relies on.
  QVERIFY(!window->isModal());
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t(word));
  const auto w = static_cast<std::size_t>(word);
  const QString text = WindowText();
  if (target == Form_->MemoRSC) {
    QCOMPARE(window->Walkthrough().Kind, TWalkKind::Encoding);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Rechenweg: Codierung von Codewort %1").arg(word + 1));
    // The expected word is cut from the pipeline's text, not from the window: word index 2 covers
    // the characters 24 to 35. The opening quotation mark ties the match to the start of the
    // quoted word.
    QVERIFY(text.contains(QStringLiteral("Codewort: \u201e") +
                          Quoted(std::u32string_view(pipeline.CodeText()).substr(w * 12, 12))));
    // The indices in this phrase are real subscript characters, unlike the formatted digits in the
    // syndrome lines.
    QVERIFY(text.contains(QStringLiteral("Datensummen T\u2080 bis T\u2083")));
    // An encoded word has no verdict and no syndromes, so the checks below apply to the decoding
    // only.
    return;
  }
  QCOMPARE(window->Walkthrough().Kind, TWalkKind::Decoding);
  const TWordReport& report = pipeline.WordReports()[w];
  // The burst puts two errors into the words of the decoding rows, so the window has the full
  // two-error correction to show.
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
  // The point lies half way across and five pixels above the lower edge, below the last line of
  // text. It needs a box higher than its text.
  const QRect view = Form_->MemoReInterleaving->viewport()->rect();
  QTest::mouseDClick(Form_->MemoReInterleaving->viewport(), Qt::LeftButton, {},
                     QPoint(view.width() / 2, view.height() - 5));
  QVERIFY(!Form_->FormRechenweg->isVisible());
  DoubleClick(Form_->MemoAusgabe, 2);  // the output box has no code words
  QVERIFY(!Form_->FormRechenweg->isVisible());
}

void TFormRechenwegTest::rightPressStillShowsTheNotice() {
  RunWithBurst();
  // One press in each of the two boxes, so the log must hold the notice exactly twice. The release
  // ends each press before the next box is tried.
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
  // Caret 48 stands behind the last character. 48 / 12 would be a fifth word, index 4; the last
  // real word, index 3, is expected instead.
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
  // A widget gets the keyboard focus only while its window is active, so the activation is awaited
  // before setFocus.
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  target->setFocus();
  QTextCursor cursor = target->textCursor();
  cursor.setPosition(caret);
  // The moved cursor is a copy until it is set back; without this line F2 would use the caret's
  // old place.
  target->setTextCursor(cursor);

  QTest::keyClick(target, Qt::Key_F2);

  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t(word));
  // The kind is compared as an int because the data column holds it as one.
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
  // The input box holds no code words, so its caret names none. F2 then falls back to the first
  // word and shows its decoding.
  Form_->MemoEingabe->setFocus();
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_F2);
  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Decoding);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{0});
  QVERIFY(WindowText().contains(QStringLiteral("sobald \u201eDecodieren\u201c gelaufen ist")));
  // This checks the other side of the line above: before the decoding has run, the window must not
  // give away its result.
  QVERIFY(!WindowText().contains(QStringLiteral("korrigiert")));
  // The input box kept its text: F2 typed nothing.
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("EIN FEHLERBUENDEL TRIFFT WOERTER"));
}

void TFormRechenwegTest::buttonsAndKeysWalkThroughEveryWord() {
  RunWithBurst();
  // Character 0 opens the first word, which has no previous one, hence the disabled button below.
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
    // The key goes to whichever widget has the focus at that moment, asked anew for each press, as
    // a user's key would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // The comparison is repeated until it holds or times out, because the animated click takes
    // effect only after keyClick has returned.
    QTRY_COMPARE(window->Walkthrough().WordIndex, expected);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Rechenweg: Decodierung von Codewort %1").arg(expected + 1));
  }
  QVERIFY(!window->BitBtnNaechstes->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  QTest::qWait(300);  // longer than the click animation
  // Without the wait before it, this would pass even if a late click still moved the window on.
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});

  // Alt+C switches to the encoding of the same word, Alt+D back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(window->Walkthrough().Kind, TWalkKind::Encoding);
  // Changing the view must keep the word: the fourth word stays chosen from decoding to encoding
  // and back.
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});
  QVERIFY(window->BitBtnCodierung->isChecked());
  QVERIFY(WindowText().contains(QStringLiteral("Pr\u00fcfsymbole")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  QTRY_COMPARE(window->Walkthrough().Kind, TWalkKind::Decoding);
  QVERIFY(window->BitBtnDecodierung->isChecked());

  // Ctrl+Page Up and the button go back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  // Ctrl+Page Up works without the animation of a mnemonic, so the result is compared at once.
  // From here the word goes 3, 2, 1, 2, 3, once by key and once by button in both directions.
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{2});
  QTest::mouseClick(window->BitBtnVoriges, Qt::LeftButton);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{1});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{2});
  QTest::mouseClick(window->BitBtnNaechstes, Qt::LeftButton);
  QCOMPARE(window->Walkthrough().WordIndex, std::size_t{3});

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Esc only hides the window. The object lives on, as this very access to it needs.
  QVERIFY(!window->isVisible());
}

void TFormRechenwegTest::oneWindowIsReused() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 1);
  // Character 40 belongs to word index 3 (40 / 12 = 3), another word than the first double-click
  // opened, so the window has to change its content and not only stay open.
  DoubleClick(Form_->MemoReInterleaving, 40);
  int windows = 0;
  // topLevelWidgets lists hidden windows as well, so a second window that was created and then
  // hidden would be counted too.
  for (QWidget* widget : QApplication::topLevelWidgets())
    windows += qobject_cast<TFormRechenweg*>(widget) != nullptr ? 1 : 0;
  QCOMPARE(windows, 1);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{3});
  QVERIFY(Form_->FormRechenweg->isVisible());
}

void TFormRechenwegTest::followsTheRun() {
  // The run stops just before "Decodieren", so the next Press decodes and the one after it starts
  // a new run. With the full run, the two presses below would mean other steps.
  RunWithBurst(false);
  DoubleClick(Form_->MemoReInterleaving, 14);
  QVERIFY(!WindowText().contains(QStringLiteral("richtig korrigiert")));
  Press();  // "Decodieren": the open window shows the decision at once
  // The update must keep the word the reader has open, here the second (14 / 12 = 1), and not jump
  // back to the first.
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{1});
  QVERIFY(WindowText().contains(QStringLiteral("richtig korrigiert")));
  Press();  // "Codieren" a new run: the decoding is gone, the encoding of the word is shown
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Encoding);
  // A new run has no decoding yet, so the button for it must be disabled until there is one to
  // show.
  QVERIFY(!Form_->FormRechenweg->BitBtnDecodierung->isEnabled());
}

void TFormRechenwegTest::toolTipNamesTheWay() {
  RunWithBurst();
  QTextCursor cursor = Form_->MemoReInterleaving->textCursor();
  cursor.setPosition(5);
  const QPoint point = Form_->MemoReInterleaving->cursorRect(cursor).center();
  // The event is sent directly, which spares hovering and its delay. It carries the point twice,
  // in viewport and in screen coordinates, as a real tool tip event does.
  QHelpEvent event(QEvent::ToolTip, point,
                   Form_->MemoReInterleaving->viewport()->mapToGlobal(point));
  QApplication::sendEvent(Form_->MemoReInterleaving->viewport(), &event);
  QTRY_VERIFY(QToolTip::isVisible());
  // Character 5 lies in the first word. Only the first line and the two closing lines are fixed
  // here; what stands between them may change without breaking the test.
  QVERIFY(QToolTip::text().startsWith(QStringLiteral("Codewort 1\n")));
  QVERIFY(QToolTip::text().endsWith(
      QStringLiteral("\nRechenweg: Doppelklick oder F2\nBlockansicht: F3")));
}

void TFormRechenwegTest::copyGivesThePlainText() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 30);
  QTest::mouseClick(Form_->FormRechenweg->BitBtnKopieren, Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  // The clipboard must hold exactly what PlainText makes of the shown walk-through. Character 30
  // is in word index 2, so the title names word 3.
  QCOMPARE(copied, Q(PlainText(Form_->FormRechenweg->Walkthrough())));
  QVERIFY(copied.startsWith(QStringLiteral("Rechenweg: Decodierung von Codewort 3\n")));
  // As plain text cannot lower a digit, the copy uses the subscript character, unlike the text
  // read from the window.
  QVERIFY(copied.contains(QStringLiteral("also S\u2080 = ")));
}

QString TFormRechenwegTest::SavedPdfText(const QTemporaryDir& dir) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    // qFail records the failure but does not leave the method, and QVERIFY cannot be used here,
    // since its bare return does not fit a method that returns a QString. Hence the explicit
    // returns, and callers must ask currentTestFailed before they use the result.
    QTest::qFail("pdftotext (poppler-utils) is missing; ./test installs it", __FILE__, __LINE__);
    return {};
  }
  // The recorded dialog answers with this name when the button is clicked, so it has to be set
  // first.
  Dialogs_->PdfFileName = dir.filePath(QStringLiteral("wort3"));  // the suffix is added

  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);

  const QString pdf = dir.filePath(QStringLiteral("wort3.pdf"));
  if (!QFile::exists(pdf)) {
    QTest::qFail("no PDF written", __FILE__, __LINE__);
    return {};
  }
  QProcess process;
  // The last argument "-" sends the text to standard output, and the chosen encoding matches the
  // fromUtf8 below.
  process.start(pdftotext,
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // waitForFinished is also false when the program could not start, so that case ends here too and
  // not with an empty text.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    QTest::qFail("pdftotext failed", __FILE__, __LINE__);
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

void TFormRechenwegTest::pdfHoldsTheWordAndItsSyndromes() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 27);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());

  const QString text = SavedPdfText(dir);
  // A failure inside the helper does not stop this method. Without the return, the checks below
  // would report an empty text and hide the real cause.
  if (QTest::currentTestFailed()) return;

  QCOMPARE(Dialogs_->SuggestedPdfNames.size(), 1);
  // Only the end is compared, because a folder may stand in front of the suggested name.
  QVERIFY(Dialogs_->SuggestedPdfNames[0].endsWith(
      QStringLiteral("Rechenweg-Decodierung-Codewort-3.pdf")));
  // An empty log: saving successfully shows no message.
  QCOMPARE(Dialogs_->Log(), QStringList());
  const TCodingPipeline& pipeline = Form_->Pipeline();
  // Character 27 was clicked, so the word is index 2 and starts at 2 * 12 = 24.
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
  // The folder "kein" is never created inside the temporary one, so the file cannot be opened for
  // writing.
  const QString name = dir.filePath(QStringLiteral("kein/ordner.pdf"));
  Dialogs_->PdfFileName = name;
  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);
  QCOMPARE(Dialogs_->Log(),
           QStringList(
               QStringLiteral("Fehler: Die Datei %1 konnte nicht geschrieben werden.").arg(name)));

  // The error of the first attempt is cleared, so the empty log below speaks for the cancelled one
  // alone.
  Dialogs_->Messages.clear();
  Dialogs_->PdfFileName.reset();  // cancelled: nothing is written and nothing reported
  QTest::mouseClick(Form_->FormRechenweg->BitBtnPdf, Qt::LeftButton);
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormRechenwegTest::indicesAreLoweredAndPowersRaised_data() {
  QTest::addColumn<bool>("encoding");
  QTest::newRow("Codierung") << true;
  QTest::newRow("Decodierung, two errors") << false;
}

void TFormRechenwegTest::indicesAreLoweredAndPowersRaised() {
  QFETCH(bool, encoding);
  RunWithBurst();
  // The two rows cover both kinds of walk-through, each for the first word.
  DoubleClick(encoding ? Form_->MemoRSC : Form_->MemoReInterleaving, 0);
  const TFormRechenweg& window = *Form_->FormRechenweg;
  QVERIFY(window.isVisible());
  // Every index and every power of the walk-through, in order, with where the window must set it.
  QStringList expected;
  // Steps, lines and runs are visited in reading order, the order in which the document's blocks
  // and fragments come below. The two lists can therefore be compared entry by entry.
  for (const TStep& step : window.Walkthrough().Steps) {
    for (const TLine& line : step.Lines) {
      for (const TRun& run : line) {
        if (run.Style == TRunStyle::Index) expected << QStringLiteral("lowered ") + Q(run.Text);
        if (run.Style == TRunStyle::Power) expected << QStringLiteral("raised ") + Q(run.Text);
      }
    }
  }
  // Both kinds are there to be told apart: T0 or S0, and a power.
  QVERIFY(expected.contains(QStringLiteral("lowered 0")));
  QVERIFY(!expected.filter(QStringLiteral("raised ")).isEmpty());
  // Every text the window sets off the line, in order, as it rendered it.
  QStringList shown;
  for (QTextBlock block = window.TextRechenweg->document()->begin(); block.isValid();
       block = block.next()) {
    // A fragment is a stretch of text with one format. The entries match one to one only while no
    // two runs of the same style touch, since neighbours with equal format would become a single
    // fragment.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      switch (fragment.fragment().charFormat().verticalAlignment()) {
        case QTextCharFormat::AlignSubScript:
          shown << QStringLiteral("lowered ") + fragment.fragment().text();
          break;
        case QTextCharFormat::AlignSuperScript:
          shown << QStringLiteral("raised ") + fragment.fragment().text();
          break;
        default:
          break;
      }
    }
  }
  QCOMPARE(shown, expected);
}

void TFormRechenwegTest::markupCharactersOfThePastedTextStayText() {
  // Pasted text passes the input filter unchanged, markup characters and all.
  const QString pasted = QStringLiteral("A<B&C\"D");
  QGuiApplication::clipboard()->setText(pasted);
  Form_->MemoEingabe->setFocus();
  QTest::keyClick(Form_->MemoEingabe, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Form_->MemoEingabe->QText(), pasted);
  // Four presses take the text through a complete run, after which the output must equal the input
  // again.
  for (int i = 0; i < 4; ++i)
    Press();
  QCOMPARE(Form_->MemoAusgabe->QText(), pasted);
  Form_->MemoRSC->setFocus();
  QTest::keyClick(Form_->MemoRSC, Qt::Key_F2);
  QTRY_VERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Encoding);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());

  const QString pdf = SavedPdfText(dir);
  if (QTest::currentTestFailed()) return;

  // The word's data characters, quoted as the window shows them: the blank that fills the word
  // as the visible blank sign.
  const QString data = pasted + QStringLiteral("\u2423\u201c");
  // Window and PDF are checked alike, since a character could be lost or changed in one and not in
  // the other; `where` names the failing one.
  for (const auto& [where, text] : {std::pair{"text view", WindowText()}, std::pair{"PDF", pdf}}) {
    QVERIFY2(text.contains(data), qPrintable(QLatin1String(where) + QStringLiteral(":\n") + text));
    // An escape in the readable text would mean that a character had been turned into markup and
    // not back again.
    for (const char* escaped : {"&lt;", "&amp;", "&quot;", "&#"})
      QVERIFY2(!text.contains(QLatin1String(escaped)), qPrintable(QLatin1String(where)));
  }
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
    // The file name is set even when the dialog is cancelled. A missing file then shows that the
    // returned false stopped the printing, not that there was nowhere to print to.
    printer.setOutputFileName(output);
    return accept;
  };
  QTest::mouseClick(Form_->FormRechenweg->BitBtnDrucken, Qt::LeftButton);
  // The dialog is asked exactly once in both rows; only the file tells them apart.
  QCOMPARE(Dialogs_->PrintDialogs, 1);
  QCOMPARE(QFile::exists(output), accept);
  if (accept) QVERIFY(QFile(output).size() > 0);
}

void TFormRechenwegTest::screenReadersHearEveryControl_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("key");  // the description names the control's key
  // Adds one row, with the object name serving as the row's name too, so a failure names the
  // control. The role is stored as an int and turned back in the test.
  const auto row = [](const char* object, QAccessible::Role role, const QString& name,
                      const QString& key) {
    QTest::newRow(object) << QString::fromLatin1(object) << int{role} << name << key;
  };
  // The window's accessible name is its title, which changes with the word: it fits character 14,
  // word 2, that the test opens.
  row("FormRechenweg", QAccessible::Window, QStringLiteral("Rechenweg: Decodierung von Codewort 2"),
      QStringLiteral("Esc"));
  // Read-only text, as a screen reader announces it.
  row("TextRechenweg", QAccessible::StaticText, QStringLiteral("Rechenweg"),
      QStringLiteral("Bild auf"));
  row("BitBtnVoriges", QAccessible::Button, QStringLiteral("Voriges Wort"),
      QStringLiteral("Alt+V"));
  row("BitBtnNaechstes", QAccessible::Button, QStringLiteral("N\u00e4chstes Wort"),
      QStringLiteral("Alt+N"));
  // The two views are toggles: the desktop says which one is pressed.
  row("BitBtnCodierung", QAccessible::CheckBox, QStringLiteral("Codierung"),
      QStringLiteral("Alt+C"));
  row("BitBtnDecodierung", QAccessible::CheckBox, QStringLiteral("Decodierung"),
      QStringLiteral("Alt+D"));
  row("CheckSelbst", QAccessible::CheckBox, QStringLiteral("Selbst rechnen"),
      QStringLiteral("Alt+S"));
  row("BitBtnKopieren", QAccessible::Button, QStringLiteral("Kopieren"), QStringLiteral("Alt+I"));
  row("BitBtnDrucken", QAccessible::Button, QStringLiteral("Drucken"), QStringLiteral("Alt+U"));
  row("BitBtnPdf", QAccessible::Button, QStringLiteral("Als PDF speichern"),
      QStringLiteral("Alt+P"));
  row("BitBtnSchliessen", QAccessible::Button, QStringLiteral("Schlie\u00dfen"),
      QStringLiteral("Esc"));
}

void TFormRechenwegTest::screenReadersHearEveryControl() {
  QFETCH(QString, object);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, key);
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 14);
  TFormRechenweg* window = Form_->FormRechenweg;
  // findChild searches only below the window and would not find the window itself, so that row is
  // matched by its name first.
  QWidget* widget = window->objectName() == object ? window : window->findChild<QWidget*>(object);
  QVERIFY(widget != nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::Role(role));
  QCOMPARE(accessible->text(QAccessible::Name), name);
  const QString description = accessible->text(QAccessible::Description);
  QVERIFY2(description.contains(key), qPrintable(description));
  // A description says more than the name and the role do.
  QVERIFY2(description.size() > name.size() + 10, qPrintable(description));
}

void TFormRechenwegTest::screenReadersReadTheCalculation() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 14);
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(Form_->FormRechenweg->TextRechenweg);
  QVERIFY(accessible != nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  // Reads the whole text through the accessibility interface, the way a screen reader gets it, and
  // not through the widget's own methods.
  const QString read = text->text(0, text->characterCount());
  QVERIFY(read.startsWith(QStringLiteral("Rechenweg: Decodierung von Codewort 2")));
  const TWordReport& report = Form_->Pipeline().WordReports()[1];
  // Without syndromes the loop below would check nothing and still pass.
  QVERIFY(report.SyndromeCount > 0);
  for (const QString& line : SyndromeLines(report))
    QVERIFY2(read.contains(line), qPrintable(line));
  QVERIFY(accessible->state().readOnly);
}

void TFormRechenwegTest::tabReachesEveryControl() {
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 14);  // word 2 of 4: both neighbours are there
  TFormRechenweg* window = Form_->FormRechenweg;
  QApplication::setActiveWindow(window);
  QVERIFY(QTest::qWaitForWindowActive(window));
  // The tab round starts in the text, so the first Tab must reach the first button.
  QCOMPARE(QApplication::focusWidget(), window->TextRechenweg);
  // The expected order of the round. The text stands last because the twelfth Tab closes the
  // circle; adding a control to the window means adding it here at its place.
  const QList<QWidget*> order = {
      window->BitBtnVoriges,     window->BitBtnNaechstes, window->BitBtnCodierung,
      window->BitBtnDecodierung, window->BitBtnBlock,     window->BitBtnArbeitsblaetter,
      window->BitBtnKopieren,    window->BitBtnDrucken,   window->BitBtnPdf,
      window->BitBtnSchliessen,  window->CheckSelbst,     window->TextRechenweg};
  for (QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
  }
  // The focus is on the last entry, so going back starts one before it, at index 10, and ends at
  // 0. The signed type lets i become -1 and end the loop.
  for (qsizetype i = order.size() - 2; i >= 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), order[i]);
  }
  // And from the first button back to the text, which stays read-only.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), window->TextRechenweg);
  // The text takes the focus for reading and scrolling, but must never accept typing.
  QVERIFY(!window->TextRechenweg->textInteractionFlags().testFlag(Qt::TextEditable));
}

void TFormRechenwegTest::zoomKeepsEveryButtonOnTheScreen_data() {
  QTest::addColumn<int>("percent");
  QTest::newRow("100 %") << 100;
  QTest::newRow("150 %") << 150;
  QTest::newRow("200 %") << 200;
}

void TFormRechenwegTest::zoomKeepsEveryButtonOnTheScreen() {
  QFETCH(int, percent);
  RunWithBurst();
  DoubleClick(Form_->MemoReInterleaving, 14);
  // The zoom changes while the window is already open, so the open window has to take over the new
  // font by itself.
  Form_->SetZoomPercent(percent);
  TFormRechenweg* window = Form_->FormRechenweg;
  // The available area leaves out space such as a task bar, so the limit is what the window can
  // really use.
  const QRect screen = window->screen()->availableGeometry();
  const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
  // CheckSelbst is a check box and no push button, so it is not among the ten. A new button
  // changes this number.
  QCOMPARE(buttons.size(), 10);
  // Once the window has laid itself out for the new font, no row of buttons is wider than the
  // screen, no button is squeezed below its size, and none covers another or the text.
  QTest::qWait(50);
  // Buttons with the same y count as one row. The sum is a lower bound of the row's width, as the
  // gaps are left out.
  QMap<int, int> row_widths;  // the buttons' widths by row, without the gap between the groups
  for (QPushButton* button : buttons)
    row_widths[button->y()] += button->width();
  for (const int width : row_widths)
    QVERIFY2(width <= screen.width(), qPrintable(QString::number(width)));
  const QRect text = window->TextRechenweg->geometry();
  for (QPushButton* button : buttons) {
    QVERIFY2(window->rect().contains(button->geometry()), qPrintable(button->objectName()));
    // A button narrower than its size hint would cut off its caption in the larger font.
    QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    QVERIFY2(!button->geometry().intersects(text), qPrintable(button->objectName()));
    for (QPushButton* other : buttons) {
      if (other != button) QVERIFY(!button->geometry().intersects(other->geometry()));
    }
  }
  // At 100 % the buttons stand in one row where the screen is wide enough for all of them side
  // by side (with room for the window's margins and the gaps), else in their two groups.
  if (percent == 100) {
    int needed = 0;
    // Twelve pixels are added per button for the gap and 40 more for the margins. Ten buttons of
    // 90 pixels need 10 * 102 + 40 = 1060: one row on a screen 1280 wide, two groups on one 1024
    // wide.
    for (QPushButton* button : buttons)
      needed += button->sizeHint().width() + 12;
    const bool one_row = needed + 40 <= screen.width();
    // The first group shares one row in either layout, so it is compared without regard to
    // one_row.
    for (QPushButton* button :
         {window->BitBtnVoriges, window->BitBtnNaechstes, window->BitBtnCodierung,
          window->BitBtnDecodierung, window->BitBtnBlock})
      QCOMPARE(button->y(), window->BitBtnVoriges->y());
    for (QPushButton* button : {window->BitBtnKopieren, window->BitBtnDrucken, window->BitBtnPdf,
                                window->BitBtnSchliessen})
      QCOMPARE(button->y(), one_row ? window->BitBtnVoriges->y() : window->BitBtnKopieren->y());
    if (!one_row) QVERIFY(window->BitBtnKopieren->y() > window->BitBtnVoriges->y());
  }
}

}  // namespace korvalin

// Provides main with a QApplication, which the widgets need, and runs the slots. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(korvalin::TFormRechenwegTest)
#include "form_rechenweg_test.moc"
