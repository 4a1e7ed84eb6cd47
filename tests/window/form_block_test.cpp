// The "Blockansicht" driven through the real main window: a run with a burst in both codes, the
// table's cells, marks, send numbers and verdicts read from the view after every stage and
// compared with the main window's boxes; the chosen cell mirrored into the boxes and a click in
// a box mirrored back; the Rechenweg of a row; the table as screen readers read it; its zoom.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

#include "block_model.h"
#include "form_block.h"
#include "form_main.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "mark_colours.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin {

namespace {

// No Q in the text, so that every Q typed over the interleaved text damages a character.
const QString Input = QStringLiteral("ein fehlerbuendel trifft die woerter, alle");

QList<TMarkKind> MarksOf(const QModelIndex& index) {
  QList<TMarkKind> kinds;
  for (const int kind : index.data(TBlockModel::MarksRole).value<QList<int>>())
    kinds.append(static_cast<TMarkKind>(kind));
  return kinds;
}

}  // namespace

class TFormBlockTest : public QObject, public testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void followsEveryStageOfARun_data();
  void followsEveryStageOfARun();
  void paintsTheMarksOfTheMainWindow();
  void aChosenCellIsHighlightedInTheBoxes();
  void theHighlightScrollsIntoViewButNotInALongText();
  void aClickInABoxChoosesTheCell_data();
  void aClickInABoxChoosesTheCell();
  void f2AndDoubleClickOpenTheRowsRechenweg();
  void theRechenwegAndF3OpenIt();
  void screenReadersReadATable();
  void ownZoomUpTo300PercentFitsTheScreen();

 private:
  void ChooseCode(bool two_error_mode);
  // Overtypes `length` characters of the interleaved text from `start` with Q.
  void Burst(int start, int length);
  QTableView* Table() const { return Form_->FormBlock->TableBlock; }
  const QAbstractItemModel* Model() const { return Table()->model(); }
  // Checks every cell of the table against the main window's boxes.
  void CompareWithTheBoxes(int stage);
};

void TFormBlockTest::init() {
  OpenWindow();
}

void TFormBlockTest::cleanup() {
  CloseWindow();
}

void TFormBlockTest::ChooseCode(bool two_error_mode) {
  QRadioButton* mode = two_error_mode ? Form_->RadioButton2 : Form_->RadioButton1;
  QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(6, 8));
  QVERIFY(mode->isChecked());
}

void TFormBlockTest::Burst(int start, int length) {
  QTextCursor cursor = Form_->MemoInterLeaving->textCursor();
  cursor.setPosition(start);
  Form_->MemoInterLeaving->setTextCursor(cursor);
  QTest::keyClicks(Form_->MemoInterLeaving, QString(length, QLatin1Char('Q')));
}

void TFormBlockTest::CompareWithTheBoxes(int stage) {
  const QString code = Form_->MemoRSC->QText();
  const QString interleaved = Form_->MemoInterLeaving->QText();
  const QString received = Form_->MemoReInterleaving->QText();
  const QString output = Form_->MemoAusgabe->QText();
  const int n = static_cast<int>(Form_->Pipeline().RunCodeLength());
  const int checks = n - static_cast<int>(Form_->Pipeline().RunDataLength());
  const QString rows_from = stage >= 3 ? received : code;
  QCOMPARE(Model()->rowCount(), static_cast<int>(rows_from.size()) / n);
  QCOMPARE(Model()->columnCount(), n + (stage == 4 ? 1 : 0));
  // The headers: words from 1, positions from 0, check and data positions told apart.
  QCOMPARE(Model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  QCOMPARE(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("P0"));
  QCOMPARE(Model()->headerData(checks - 1, Qt::Horizontal).toString(),
           QStringLiteral("P%1").arg(checks - 1));
  QCOMPARE(Model()->headerData(checks, Qt::Horizontal).toString(),
           QStringLiteral("D%1").arg(checks));
  if (stage == 4) QCOMPARE(Model()->headerData(n, Qt::Horizontal).toString(), "Ergebnis");

  for (int row = 0; row < Model()->rowCount(); ++row) {
    bool any_corrected = false;
    for (int column = 0; column < n; ++column) {
      const QModelIndex cell = Model()->index(row, column);
      const int at = row * n + column;
      const QChar sent = code.at(at);
      const QChar arrived = stage >= 3 ? received.at(at) : sent;
      const QString shown = cell.data().toString();
      const QList<TMarkKind> marks = MarksOf(cell);
      const qlonglong send = cell.data(TBlockModel::SendNumberRole).toLongLong();
      const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
      // Until decoding the cell shows what arrived, then what the decoder made of it: here, with
      // every damaged word corrected, what was sent. Blanks are shown as a visible mark.
      const QChar expected = stage == 4 ? sent : arrived;
      QVERIFY2(
          shown == (expected == QLatin1Char(' ') ? QStringLiteral("\u2423") : QString(expected)),
          qPrintable(where + QStringLiteral(": ") + shown));
      if (stage < 2) {
        QCOMPARE(send, 0);
      } else {
        // The send number is the cell's place in the interleaved text.
        QVERIFY2(send >= 1 && send <= interleaved.size(), qPrintable(where));
        if (stage == 2) QCOMPARE(interleaved.at(send - 1), sent);
      }
      if (stage == 3) {
        QCOMPARE(marks.contains(TMarkKind::Damaged), arrived != sent);
        QCOMPARE(marks.size(), arrived != sent ? 1 : 0);
      }
      if (stage == 4) {
        // The data cells hold the output; every cell is back to what was sent.
        const int data = row * (n - checks) + column - checks;
        if (column >= checks && data < output.size()) {
          const QString out = output.at(data) == QLatin1Char(' ') ? QStringLiteral("\u2423")
                                                                  : QString(output.at(data));
          QVERIFY2(shown == out, qPrintable(where));
        }
        const bool corrected = marks.contains(TMarkKind::Corrected);
        QCOMPARE(corrected, arrived != sent);
        QCOMPARE(marks.contains(TMarkKind::Damaged), arrived != sent);
        QVERIFY(!marks.contains(TMarkKind::WrongOutput));
        if (corrected) {
          QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), MarkColour(TMarkKind::Corrected));
        }
        any_corrected = any_corrected || corrected;
      }
    }
    if (stage == 4) {
      const QString verdict = Model()->index(row, n).data().toString();
      QVERIFY2(any_corrected ? verdict.startsWith(QStringLiteral("richtig korrigiert: Stelle"))
                             : verdict == QStringLiteral("fehlerfrei \u00fcbertragen"),
               qPrintable(verdict));
    }
  }
}

void TFormBlockTest::followsEveryStageOfARun_data() {
  QTest::addColumn<bool>("two_error_mode");
  QTest::addColumn<int>("burst_start");
  QTest::addColumn<int>("burst_length");
  // 42 characters: 11 words of 6, a burst of 11 hits each word once; 6 words of 12, a burst of
  // 12 hits each word twice.
  QTest::newRow("1-Fehler-Korrektur") << false << 7 << 11;
  QTest::newRow("2-Fehler-Korrektur") << true << 4 << 12;
}

void TFormBlockTest::followsEveryStageOfARun() {
  QFETCH(bool, two_error_mode);
  QFETCH(int, burst_start);
  QFETCH(int, burst_length);
  ChooseCode(two_error_mode);
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));
  QCOMPARE(Form_->FormBlock->windowTitle(), QStringLiteral("Blockansicht"));
  QCOMPARE(Model()->rowCount(), 0);
  QVERIFY(Form_->FormBlock->LabelStufe->text().startsWith(QStringLiteral("Noch kein Lauf")));

  QTest::keyClicks(Form_->MemoEingabe, Input);
  // A check character that is a Q already stays undamaged.
  qsizetype changed = 0;
  for (int stage = 1; stage <= 4; ++stage) {
    if (stage == 3) {
      changed = burst_length -
                Form_->MemoInterLeaving->QText().mid(burst_start, burst_length).count(u'Q');
      Burst(burst_start, burst_length);
    }
    Press();
    // The open window follows each step.
    QVERIFY(Form_->FormBlock->isVisible());
    CompareWithTheBoxes(stage);
    if (QTest::currentTestFailed()) {
      qWarning("at stage %d", stage);
      return;
    }
  }
  // The burst lay in the interleaved text, one after the other: the damaged cells have
  // consecutive send numbers, all of them in the burst.
  int damaged = 0;
  for (int row = 0; row < Model()->rowCount(); ++row) {
    for (int column = 0; column < static_cast<int>(Form_->Pipeline().RunCodeLength()); ++column) {
      const QModelIndex cell = Model()->index(row, column);
      if (!MarksOf(cell).contains(TMarkKind::Damaged)) continue;
      ++damaged;
      const qlonglong send = cell.data(TBlockModel::SendNumberRole).toLongLong();
      QVERIFY(send > burst_start && send <= burst_start + burst_length);
    }
  }
  QVERIFY(changed >= burst_length - 1);
  QCOMPARE(damaged, changed);
  QVERIFY(Form_->FormBlock->LabelStufe->text().startsWith(QStringLiteral("Nach \u201eDecodieren")));
}

void TFormBlockTest::paintsTheMarksOfTheMainWindow() {
  ChooseCode(false);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  Press();
  Press();
  Burst(3, 2);
  Press();
  Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));
  // Interleaved characters 3 and 4 are words 4 and 5 at position 0 with 11 words.
  const QModelIndex corrected = Model()->index(3, 0);
  QVERIFY(MarksOf(corrected).contains(TMarkKind::Corrected));
  const QModelIndex untouched = Model()->index(3, 1);
  QVERIFY(MarksOf(untouched).isEmpty());
  const QImage picture = Table()->viewport()->grab().toImage();
  const auto pixel = [&](const QModelIndex& index) {
    const QRect rect = Table()->visualRect(index);
    return QColor(picture.pixel((rect.topLeft() + QPoint(4, 4)) *
                                picture.devicePixelRatio()));  // beside the character
  };
  QCOMPARE(pixel(corrected), MarkColour(TMarkKind::Corrected));
  QCOMPARE(pixel(untouched), Table()->palette().color(QPalette::Base));
}

void TFormBlockTest::aChosenCellIsHighlightedInTheBoxes() {
  ChooseCode(true);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  Press();
  Press();
  // The interleaved box is open to overtyping: its caret stays where the user left it.
  QTextCursor caret = Form_->MemoInterLeaving->textCursor();
  caret.setPosition(9);
  Form_->MemoInterLeaving->setTextCursor(caret);
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));

  // Word 3, position 5: the data character 1 of that word, input character 17.
  const QModelIndex cell = Model()->index(2, 5);
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(cell).center());
  QCOMPARE(Table()->currentIndex(), cell);
  const int rows = Model()->rowCount();
  const int send = 5 * rows + 2;
  QCOMPARE(cell.data(TBlockModel::SendNumberRole).toLongLong(), send + 1);
  QCOMPARE(Form_->MemoRSC->Highlight(), std::optional<std::size_t>(2 * 12 + 5));
  QCOMPARE(Form_->MemoInterLeaving->Highlight(), std::optional<std::size_t>(send));
  QCOMPARE(Form_->MemoEingabe->Highlight(), std::optional<std::size_t>(2 * 8 + 1));
  QCOMPARE(Form_->MemoReInterleaving->Highlight(), std::nullopt);  // empty in this stage
  QCOMPARE(Form_->MemoInterLeaving->textCursor().position(), 9);
  QVERIFY(!Form_->MemoInterLeaving->textCursor().hasSelection());
  // The highlight is painted over the character itself, after the marks.
  const QTextEdit::ExtraSelection last = Form_->MemoInterLeaving->extraSelections().last();
  QCOMPARE(last.cursor.selectionStart(), send);
  QCOMPARE(last.cursor.selectionEnd(), send + 1);
  QCOMPARE(last.format.background().color(),
           Form_->MemoInterLeaving->palette().color(QPalette::Highlight));
  // The column being read out is highlighted, the others not.
  QVERIFY(Model()->index(0, 5).data(TBlockModel::ReadColumnRole).toBool());
  QVERIFY(!Model()->index(0, 4).data(TBlockModel::ReadColumnRole).toBool());
  QVERIFY(Model()->index(rows - 1, 5).data(Qt::BackgroundRole).isValid());
  QVERIFY(!Model()->index(rows - 1, 4).data(Qt::BackgroundRole).isValid());

  // The chosen cell stays chosen through the next step, and follows into the new box.
  Press();
  QCOMPARE(Table()->currentIndex(), Model()->index(2, 5));
  QCOMPARE(Form_->MemoReInterleaving->Highlight(), std::optional<std::size_t>(2 * 12 + 5));
  // Closing the window takes the highlights away.
  Form_->FormBlock->close();
  for (TTextBox* box : {Form_->MemoEingabe, Form_->MemoRSC, Form_->MemoInterLeaving,
                        Form_->MemoReInterleaving, Form_->MemoAusgabe}) {
    QCOMPARE(box->Highlight(), std::nullopt);
  }
}

void TFormBlockTest::theHighlightScrollsIntoViewButNotInALongText() {
  // 2,400 characters: the code word box holds far more than it shows.
  QString input;
  for (int i = 0; i < 2400; ++i)
    input += QChar(u'A' + i % 26);
  Form_->MemoEingabe->setPlainText(input);
  Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));
  QScrollBar* bar = Form_->MemoRSC->verticalScrollBar();
  QCOMPARE(bar->value(), 0);
  const int caret = Form_->MemoRSC->textCursor().position();
  const int rows = Model()->rowCount();
  Form_->FormBlock->SelectCell({static_cast<std::size_t>(rows - 1), 7});
  QCOMPARE(Form_->MemoRSC->Highlight(), std::optional<std::size_t>((rows - 1) * 12 + 7));
  QVERIFY(bar->value() > 0);
  QCOMPARE(Form_->MemoRSC->textCursor().position(), caret);
  const QTextEdit::ExtraSelection last = Form_->MemoRSC->extraSelections().last();
  QCOMPARE(last.cursor.selectionStart(), (rows - 1) * 12 + 7);

  // Beyond the limit the boxes show no highlight; the table works as before.
  input = QString(TTextBox::HighlightLimit + 8, QLatin1Char('B'));
  Form_->MemoEingabe->setPlainText(input);
  Press();
  Press();
  Press();
  Press();
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving"));
  Form_->FormBlock->SelectCell({5, 7});
  QCOMPARE(Table()->currentIndex(), Model()->index(5, 7));
  QCOMPARE(Model()->index(5, 7).data().toString(), QStringLiteral("B"));
  QCOMPARE(Form_->MemoRSC->Highlight(), std::nullopt);
  QCOMPARE(Form_->MemoEingabe->Highlight(), std::nullopt);
}

void TFormBlockTest::aClickInABoxChoosesTheCell_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("character");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  // The 1-error code: 11 words of 6, 2 check characters each.
  QTest::newRow("Eingabe") << "MemoEingabe" << 9 << 2 << 3;
  QTest::newRow("Codierung") << "MemoRSC" << 13 << 2 << 1;
  QTest::newRow("Interleaving") << "MemoInterLeaving" << 13 << 2 << 1;
  QTest::newRow("Re-Interleaving") << "MemoReInterleaving" << 40 << 6 << 4;
  QTest::newRow("Ausgabe") << "MemoAusgabe" << 40 << 10 << 2;
}

void TFormBlockTest::aClickInABoxChoosesTheCell() {
  QFETCH(QString, box);
  QFETCH(int, character);
  QFETCH(int, row);
  QFETCH(int, column);
  ChooseCode(false);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  for (int i = 0; i < 4; ++i)
    Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));
  auto* text_box = Form_->findChild<TTextBox*>(box);
  QVERIFY(text_box != nullptr);
  QTextCursor cursor = text_box->textCursor();
  cursor.setPosition(character);
  const QPoint point = text_box->cursorRect(cursor).center() + QPoint(2, 0);
  QTest::mouseClick(text_box->viewport(), Qt::LeftButton, {}, point);
  QCOMPARE(Table()->currentIndex(), Model()->index(row, column));
  QCOMPARE(text_box->Highlight(), std::optional<std::size_t>(character));
}

void TFormBlockTest::f2AndDoubleClickOpenTheRowsRechenweg() {
  ChooseCode(true);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowActive(Form_->FormBlock));
  Form_->FormBlock->SelectCell({3, 7});
  QTest::keyClick(Table(), Qt::Key_F2);
  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Encoding);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, 3u);

  for (int i = 0; i < 3; ++i)
    Press();
  Form_->FormRechenweg->close();
  Form_->Blockansicht->trigger();
  const QModelIndex row_2 = Model()->index(1, 4);
  const QPoint point = Table()->visualRect(row_2).center();
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, point);
  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Decoding);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, 1u);
  // Return does what F2 does, for the row of the chosen cell; the verdict column included.
  Form_->FormBlock->activateWindow();
  Table()->setCurrentIndex(Model()->index(4, 12));
  QTest::keyClick(Table(), Qt::Key_Return);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, 4u);
}

void TFormBlockTest::theRechenwegAndF3OpenIt() {
  ChooseCode(true);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  Press();
  Press();
  Press();
  Form_->FormRechenweg->ShowWord(TWalkKind::Decoding, 2);
  QPushButton* button = Form_->FormRechenweg->findChild<QPushButton*>("BitBtnBlock");
  QVERIFY(button != nullptr);
  QCOMPARE(button->text(), QStringLiteral("&Blockansicht"));
  QVERIFY(button->isEnabled());
  button->click();
  QVERIFY(Form_->FormBlock->isVisible());
  QCOMPARE(Table()->currentIndex(), Model()->index(2, 0));
  Form_->FormBlock->close();

  // F3 in the main window: the cell of the character at the caret.
  Form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  Form_->MemoReInterleaving->setFocus();
  QTextCursor cursor = Form_->MemoReInterleaving->textCursor();
  cursor.setPosition(12 * 4 + 9);
  Form_->MemoReInterleaving->setTextCursor(cursor);
  QCOMPARE(Form_->Blockansicht->shortcut(), QKeySequence(Qt::Key_F3));
  QTest::keyClick(Form_->MemoReInterleaving, Qt::Key_F3);
  QVERIFY(Form_->FormBlock->isVisible());
  QCOMPARE(Table()->currentIndex(), Model()->index(4, 9));
  // One window, reused.
  const QWidgetList windows = QApplication::topLevelWidgets();
  QCOMPARE(
      std::count_if(windows.begin(), windows.end(),
                    [](QWidget* w) { return w->windowTitle() == QStringLiteral("Blockansicht"); }),
      1);
}

namespace {

// The names of a table cell's header cells. Qt hands these cells out without keeping them in its
// accessibility cache, so nothing would delete them: they are put there to be deleted.
QStringList HeaderNames(const QList<QAccessibleInterface*>& heads) {
  QStringList names;
  for (QAccessibleInterface* head : heads) {
    names.append(head->text(QAccessible::Name));
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
  }
  return names;
}

}  // namespace

void TFormBlockTest::screenReadersReadATable() {
  ChooseCode(false);
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("ab d"));
  Press();
  Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormBlock));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
  QVERIFY(table != nullptr);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Codew\u00f6rter als Tabelle"));
  QAccessibleTableInterface* grid = table->tableInterface();
  QVERIFY(grid != nullptr);
  QCOMPARE(grid->rowCount(), 1);
  QCOMPARE(grid->columnCount(), 6);
  QAccessibleInterface* blank = grid->cellAt(0, 4);  // data character 2: the blank
  QVERIFY(blank != nullptr);
  QVERIFY2(blank->text(QAccessible::Name)
               .startsWith(QStringLiteral("Leerzeichen, gesendet als "
                                          "5. Zeichen")),
           qPrintable(blank->text(QAccessible::Name)));
  QAccessibleTableCellInterface* cell = blank->tableCellInterface();
  QVERIFY(cell != nullptr);
  QCOMPARE(cell->rowIndex(), 0);
  QCOMPARE(cell->columnIndex(), 4);
  QCOMPARE(HeaderNames(cell->columnHeaderCells()),
           QStringList{QStringLiteral("Stelle 4, Datenzeichen")});
  QCOMPARE(HeaderNames(cell->rowHeaderCells()), QStringList{QStringLiteral("Codewort 1")});
  QCOMPARE(HeaderNames(grid->cellAt(0, 0)->tableCellInterface()->columnHeaderCells()),
           QStringList{QStringLiteral("Stelle 0, Pr\u00fcfzeichen")});
}

void TFormBlockTest::ownZoomUpTo300PercentFitsTheScreen() {
  ChooseCode(true);
  QTest::keyClicks(Form_->MemoEingabe, Input);
  for (int i = 0; i < 4; ++i)
    Press();
  Form_->Blockansicht->trigger();
  QVERIFY(QTest::qWaitForWindowActive(Form_->FormBlock));
  const qreal base = Table()->font().pointSizeF();
  const int column_width = Table()->horizontalHeader()->defaultSectionSize();
  const QRect available = Form_->FormBlock->screen()->availableGeometry();
  for (int percent = 125; percent <= 300; percent += 25) {
    QTest::keyClick(Table(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Form_->FormBlock->ZoomPercent(), percent);
    QCOMPARE(Table()->font().pointSizeF(), base * percent / 100);
    QVERIFY(available.contains(Form_->FormBlock->frameGeometry()));
  }
  QVERIFY(Table()->horizontalHeader()->defaultSectionSize() > 2 * column_width);
  QTest::keyClick(Table(), Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(Form_->FormBlock->ZoomPercent(), 300);
  QTest::keyClick(Table(), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(Form_->FormBlock->ZoomPercent(), 275);
  QTest::keyClick(Table(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(Form_->FormBlock->ZoomPercent(), 100);
  QCOMPARE(Table()->font().pointSizeF(), base);
  // The main window keeps its own zoom.
  QCOMPARE(Form_->ZoomPercent(), 100);
  QVERIFY(Form_->FormBlock->sizeHint().width() <= available.width());
  QVERIFY(Form_->FormBlock->sizeHint().height() <= available.height());
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormBlockTest)
#include "form_block_test.moc"
