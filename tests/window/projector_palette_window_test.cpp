// F7 switches the marks of every box and of the legend to the projector palette, with thicker
// lines, and back; the choice is kept for the next start.

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "form_main.h"
#include "main_window_fixture.h"
#include "mark_colours.h"
#include "mark_palette_memory.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin::testing {

namespace {

// The background colours of a box's marks, in the order of its extra selections.
QList<QColor> MarkBackgrounds(const TTextBox& box) {
  QList<QColor> colours;
  for (const QTextEdit::ExtraSelection& selection : box.extraSelections())
    colours.append(selection.format.background().color());
  return colours;
}

// The ink of the text in a rectangle of the box's picture: pixels darker than any mark's colour.
struct TInk {
  int Pixels = 0;
  int TallestRun = 0;  // the most dark pixels one above the other in one column
};

TInk InkIn(const QImage& image, const QRect& rect) {
  TInk ink;
  for (int x = rect.left(); x <= rect.right(); ++x) {
    int run = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 60) {
        ++ink.Pixels;
        ink.TallestRun = std::max(ink.TallestRun, ++run);
      } else {
        run = 0;
      }
    }
  }
  return ink;
}

}  // namespace

class TProjectorPaletteWindowTest : public QObject, public TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void f7SwitchesTheMarksOfBoxesAndLegend();
  void projectorLinesAreThicker_data();
  void projectorLinesAreThicker();
  void choiceIsKeptForTheNextStart();

 private:
  // The picture of the no-break space in front of the legend's sample for `meaning`: it has no
  // glyph, so its only ink is the mark's lines.
  TInk LegendLineInk(const QString& meaning);

  QTemporaryDir SettingsDir_;
};

void TProjectorPaletteWindowTest::initTestCase() {
  QVERIFY(SettingsDir_.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir_.path());
}

void TProjectorPaletteWindowTest::init() {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
            QStringLiteral("Korvalin"))
      .clear();
  OpenWindow();
}

void TProjectorPaletteWindowTest::cleanup() {
  // The palette is the whole program's: the next test starts with the normal one.
  if (Form_ != nullptr) Form_->SetMarkPalette(TMarkPalette::Normal);
  CloseWindow();
}

void TProjectorPaletteWindowTest::f7SwitchesTheMarksOfBoxesAndLegend() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo welt und mehr"));
  Press();  // the code words, every second one striped
  const QList<QColor> stripes = MarkBackgrounds(*Form_->MemoRSC);
  QVERIFY(!stripes.isEmpty());
  for (const QColor& colour : stripes)
    QCOMPARE(colour, MarkColour(TMarkKind::WordStripe, TMarkPalette::Normal));
  const QList<QColor> legend = MarkBackgrounds(*Form_->Legende);
  const QString description = Form_->Legende->accessibleDescription();

  QTest::keyClick(Form_.get(), Qt::Key_F7);
  QVERIFY(Form_->Projektorfarben->isChecked());
  for (const QColor& colour : MarkBackgrounds(*Form_->MemoRSC))
    QCOMPARE(colour, MarkColour(TMarkKind::WordStripe, TMarkPalette::Projector));
  const QList<QColor> projector_legend = MarkBackgrounds(*Form_->Legende);
  QCOMPARE(projector_legend.size(), 5);
  for (qsizetype i = 0; i < legend.size(); ++i)
    QVERIFY2(projector_legend[i] != legend[i], qPrintable(QString::number(i)));
  QVERIFY(Form_->Legende->accessibleDescription().contains(QStringLiteral("Projektorfarben")));
  QVERIFY(Form_->Legende->accessibleDescription().contains(QStringLiteral("dick unterstrichen")));

  // The marks of the next stage come in the projector palette too.
  Press();
  QVERIFY(!MarkBackgrounds(*Form_->MemoInterLeaving).isEmpty() ||
          !MarkBackgrounds(*Form_->MemoRSC).isEmpty());
  for (const QColor& colour : MarkBackgrounds(*Form_->MemoRSC))
    QCOMPARE(colour, MarkColour(TMarkKind::WordStripe, TMarkPalette::Projector));

  QTest::keyClick(Form_.get(), Qt::Key_F7);
  QVERIFY(!Form_->Projektorfarben->isChecked());
  QCOMPARE(MarkBackgrounds(*Form_->Legende), legend);
  QCOMPARE(Form_->Legende->accessibleDescription(), description);
}

TInk TProjectorPaletteWindowTest::LegendLineInk(const QString& meaning) {
  TTextBox* legend = Form_->Legende;
  for (QTextBlock block = legend->document()->begin(); block.isValid(); block = block.next()) {
    if (!block.text().endsWith(QLatin1Char(' ') + meaning)) continue;
    QTextCursor cursor(block);
    const QRect space = legend->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect letter = legend->cursorRect(cursor);
    const QRect rect(space.left() + 1, space.top(), letter.left() - space.left() - 1,
                     space.height());
    return InkIn(legend->viewport()->grab().toImage(), rect);
  }
  return {};
}

void TProjectorPaletteWindowTest::projectorLinesAreThicker_data() {
  QTest::addColumn<QString>("meaning");
  QTest::addColumn<bool>("straight");  // lines straight across, as tall as they are thick
  QTest::newRow("damaged") << QStringLiteral("\u00fcberschrieben") << false;
  QTest::newRow("corrected") << QStringLiteral("korrigiert") << true;
  QTest::newRow("uncorrectable") << QStringLiteral("nicht korrigierbar") << true;
  QTest::newRow("wrong output") << QStringLiteral("falsch ausgegeben") << true;
  QTest::newRow("stripe") << QStringLiteral("jedes 2. Codewort") << false;
}

void TProjectorPaletteWindowTest::projectorLinesAreThicker() {
  QFETCH(QString, meaning);
  QFETCH(bool, straight);
  // The thin wavy and dotted lines of the normal palette are drawn lighter than the text and may
  // leave no dark pixel at all.
  const TInk normal = LegendLineInk(meaning);
  QTest::keyClick(Form_.get(), Qt::Key_F7);
  const TInk projector = LegendLineInk(meaning);
  QVERIFY(projector.Pixels >= 4);
  QVERIFY2(projector.Pixels >= 2 * normal.Pixels,
           qPrintable(QStringLiteral("%1 against %2").arg(projector.Pixels).arg(normal.Pixels)));
  if (straight) {
    QCOMPARE(normal.TallestRun, 1);
    QVERIFY(projector.TallestRun >= 2);
  }
}

void TProjectorPaletteWindowTest::choiceIsKeptForTheNextStart() {
  TSettingsMarkPaletteMemory memory;
  Form_->SetMarkPaletteMemory(&memory);
  QVERIFY(!Form_->Projektorfarben->isChecked());  // nothing kept: the normal palette
  QTest::keyClick(Form_.get(), Qt::Key_F7);
  Form_.reset();
  SetCurrentMarkPalette(TMarkPalette::Normal);  // a new start begins with the normal palette

  ShowNewWindow();
  QCOMPARE(MarkBackgrounds(*Form_->Legende).front(),
           MarkColour(TMarkKind::Damaged, TMarkPalette::Normal));
  Form_->SetMarkPaletteMemory(&memory);
  QVERIFY(Form_->Projektorfarben->isChecked());
  QCOMPARE(CurrentMarkPalette(), TMarkPalette::Projector);
  QCOMPARE(MarkBackgrounds(*Form_->Legende).front(),
           MarkColour(TMarkKind::Damaged, TMarkPalette::Projector));
  QTest::keyClick(Form_.get(), Qt::Key_F7);
  Form_.reset();

  ShowNewWindow();
  Form_->SetMarkPaletteMemory(&memory);
  QCOMPARE(CurrentMarkPalette(), TMarkPalette::Normal);
  QVERIFY(!Form_->Projektorfarben->isChecked());
  Form_->SetMarkPaletteMemory(nullptr);  // the memory ends with this test
}

}  // namespace korvalin::testing

QTEST_MAIN(korvalin::testing::TProjectorPaletteWindowTest)
#include "projector_palette_window_test.moc"
