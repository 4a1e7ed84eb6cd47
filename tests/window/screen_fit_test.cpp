// Every window fits the screen at every zoom the main window offers. CTest runs this test once
// per screen size (the offscreen platform configured for it) and names the size it configured
// in KORVALIN_EXPECTED_SCREEN, so that a screen of another size fails instead of passing.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "form_main.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "zoom_memory.h"
#include "zoom_steps.h"

namespace korvalin::testing {

namespace {

// What the main window offers on a screen: the largest zoom step and the "Präsentation" zoom.
// A window manager's frame is not known in advance: a title bar of 32 and borders of 4 pixels
// are kept free, so on 1280 x 800 the 664 pixels of the window's height may grow to 764.
struct TScreenRow {
  QSize Screen;
  int LargestStep = 0;
  int Presentation = 0;
};

const TScreenRow ScreenRows[] = {
    {{1280, 800}, 100, 115},  {{1366, 768}, 100, 110},  {{1920, 1080}, 150, 157},
    {{1280, 1024}, 125, 148}, {{2560, 1440}, 200, 200},
};

std::optional<TScreenRow> RowOfThisScreen() {
  const QSize size = QGuiApplication::primaryScreen()->size();
  for (const TScreenRow& row : ScreenRows) {
    if (row.Screen == size) return row;
  }
  return std::nullopt;
}

// The windows of the program, each with how to open it from the main window: a new window
// is one more line here.
struct TWindowRow {
  const char* Name;
  std::function<QWidget*(TFormMain&)> Open;
};

const TWindowRow WindowRows[] = {
    {"Hauptfenster", [](TFormMain& form) -> QWidget* { return &form; }},
    {"Rechenweg",
     [](TFormMain& form) -> QWidget* {
       form.Rechenweg->trigger();
       return form.FormRechenweg;
     }},
};

// A zoom memory that keeps one value in the test.
class TKeptZoom final : public TZoomMemory {
 public:
  explicit TKeptZoom(std::optional<int> kept) : Kept(kept) {}
  std::optional<int> Load() const override { return Kept; }
  void Save(int percent) override { Kept = percent; }
  std::optional<int> Kept;
};

}  // namespace

class TScreenFitTest : public QObject, public TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { OpenWindow(); }
  void cleanup() {
    if (Form_ != nullptr) Form_->SetZoomPercent(100);
    CloseWindow();
    Memory_.reset();
  }

  void offeredZoomsFollowTheScreen();
  void zoomInStopsAtTheLargestStepThatFits();
  void keptZoomTooLargeIsLowered_data();
  void keptZoomTooLargeIsLowered();
  void everyControlLiesOnTheScreen_data();
  void everyControlLiesOnTheScreen();

 private:
  TScreenRow Row_;
  std::unique_ptr<TKeptZoom> Memory_;
};

void TScreenFitTest::initTestCase() {
  const QByteArray expected = qgetenv("KORVALIN_EXPECTED_SCREEN");
  const QSize size = QGuiApplication::primaryScreen()->size();
  QVERIFY2(!expected.isEmpty(), "KORVALIN_EXPECTED_SCREEN names the configured screen size");
  QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
           QString::fromLatin1(expected));
  const std::optional<TScreenRow> row = RowOfThisScreen();
  QVERIFY(row.has_value());
  Row_ = *row;
}

void TScreenFitTest::offeredZoomsFollowTheScreen() {
  QCOMPARE(Form_->LargestFittingStep(), Row_.LargestStep);
  QCOMPARE(Form_->LargestFittingZoom(), Row_.Presentation);
  QTest::keyClick(Form_.get(), Qt::Key_F4);
  QCOMPARE(Form_->ZoomPercent(), Row_.Presentation);
  QVERIFY(Form_->IsPresentationZoom());
  QCOMPARE(Form_->size(),
           QSize(ZoomedPixels(728, Row_.Presentation), ZoomedPixels(664, Row_.Presentation)));
  // One percent more would no longer fit the screen with the frame kept free.
  const QRect room = Form_->screen()->availableGeometry();
  if (Row_.Presentation < MaxZoomPercent) {
    QVERIFY(ZoomedPixels(664, Row_.Presentation + 1) + 36 > room.height() ||
            ZoomedPixels(728, Row_.Presentation + 1) + 8 > room.width());
  }
  QTest::keyClick(Form_.get(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(Form_->ZoomPercent(), 100);
  QVERIFY(!Form_->IsPresentationZoom());
}

void TScreenFitTest::zoomInStopsAtTheLargestStepThatFits() {
  for (int press = 0; press < 6; ++press)
    QTest::keyClick(Form_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(Form_->ZoomPercent(), Row_.LargestStep);
  // From "Präsentation" Ctrl++ never makes the window smaller, and Ctrl+- goes a step down.
  QTest::keyClick(Form_.get(), Qt::Key_F4);
  QTest::keyClick(Form_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QVERIFY(Form_->ZoomPercent() >= Row_.LargestStep);
  QTest::keyClick(Form_.get(), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(Form_->ZoomPercent(), std::max(MinZoomPercent, SnappedZoom(Row_.Presentation - 1)));
}

void TScreenFitTest::keptZoomTooLargeIsLowered_data() {
  QTest::addColumn<int>("kept");
  QTest::addColumn<int>("expected");
  QTest::addColumn<bool>("presentation");
  const std::optional<TScreenRow> row = RowOfThisScreen();
  if (!row.has_value()) QSKIP("not one of the screens of the table");
  for (int step = MinZoomPercent; step <= MaxZoomPercent; step += ZoomStepPercent) {
    QTest::addRow("%d %%", step) << step << std::min(step, row->LargestStep) << false;
  }
  QTest::newRow("Pr\u00e4sentation") << PresentationSetting << row->Presentation << true;
}

void TScreenFitTest::keptZoomTooLargeIsLowered() {
  QFETCH(int, kept);
  QFETCH(int, expected);
  QFETCH(bool, presentation);
  Memory_ = std::make_unique<TKeptZoom>(kept);
  Form_->SetZoomMemory(Memory_.get());
  QCOMPARE(Form_->ZoomPercent(), expected);
  QCOMPARE(Form_->IsPresentationZoom(), presentation);
  // The kept zoom stays for a larger screen, until the user zooms.
  QCOMPARE(Memory_->Kept, std::optional<int>(kept));
  QTest::keyClick(Form_.get(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(Memory_->Kept, std::optional<int>(100));
}

void TScreenFitTest::everyControlLiesOnTheScreen_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<int>("percent");  // 0: "Präsentation"
  QTest::addColumn<int>("presses");  // on the stage button before zooming
  const std::optional<TScreenRow> row = RowOfThisScreen();
  if (!row.has_value()) QSKIP("not one of the screens of the table");
  for (int window = 0; window < int(std::size(WindowRows)); ++window) {
    std::vector<int> zooms;
    for (int step = MinZoomPercent; step <= row->LargestStep; step += ZoomStepPercent)
      zooms.push_back(step);
    zooms.push_back(0);
    for (const int percent : zooms) {
      for (const int presses : {0, 2}) {
        QTest::addRow("%s, %s, stage %d", WindowRows[window].Name,
                      percent == 0 ? "Pr\u00e4sentation" : qPrintable(QString::number(percent)),
                      presses)
            << window << percent << presses;
      }
    }
  }
}

void TScreenFitTest::everyControlLiesOnTheScreen() {
  QFETCH(int, window);
  QFETCH(int, percent);
  QFETCH(int, presses);
  ReachStage(presses);
  if (percent == 0) {
    QTest::keyClick(Form_.get(), Qt::Key_F4);
  } else {
    Form_->SetZoomPercent(percent);
    QCOMPARE(Form_->ZoomPercent(), percent);
  }
  QWidget* shown = WindowRows[window].Open(*Form_);
  QVERIFY(QTest::qWaitForWindowExposed(shown));
  QTest::qWait(50);  // windows that lay themselves out do so once their new font has arrived
  const QRect screen = shown->screen()->availableGeometry();
  QVERIFY2(screen.contains(shown->frameGeometry()),
           qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                          .arg(shown->frameGeometry().x())
                          .arg(shown->frameGeometry().y())
                          .arg(shown->frameGeometry().width())
                          .arg(shown->frameGeometry().height())));
  int checked = 0;
  for (const QWidget* control : shown->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->isWindow()) continue;
    const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QRect in_window(control->mapTo(shown, QPoint(0, 0)), control->size());
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    QVERIFY2(screen.contains(global), qPrintable(name + QStringLiteral(" beyond the screen")));
    QVERIFY2(shown->rect().contains(in_window),
             qPrintable(name + QStringLiteral(" beyond its window")));
    ++checked;
  }
  QVERIFY(checked >= 8);  // the window's controls were there to check
}

}  // namespace korvalin::testing

QTEST_MAIN(korvalin::testing::TScreenFitTest)
#include "screen_fit_test.moc"
