// The main window follows its screen: moved from a large screen to a small one, a zoom step that
// no longer fits is lowered to the largest that does and "Präsentation" is worked out anew,
// while the zoom kept for the next start stays what the user chose. CTest runs it on two
// offscreen screens side by side, 2560 x 1440 and 1280 x 800.

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>

#include "form_main.h"
#include "main_window_fixture.h"
#include "zoom_memory.h"

namespace korvalin::testing {

namespace {

class TKeptZoom final : public TZoomMemory {
 public:
  std::optional<int> Load() const override { return Kept; }
  void Save(int percent) override { Kept = percent; }
  std::optional<int> Kept;
};

}  // namespace

class TScreenChangeTest : public QObject, public TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void stepThatNoLongerFitsIsLowered();
  void presentationIsWorkedOutAnew();

 private:
  void MoveTo(QScreen* screen);

  QScreen* Large_ = nullptr;
  QScreen* Small_ = nullptr;
  std::unique_ptr<TKeptZoom> Memory_;
};

void TScreenChangeTest::initTestCase() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QCOMPARE(screens.size(), 2);
  for (QScreen* screen : screens)
    (screen->size() == QSize(2560, 1440) ? Large_ : Small_) = screen;
  QVERIFY(Large_ != nullptr);
  QVERIFY(Small_ != nullptr);
  QCOMPARE(Small_->size(), QSize(1280, 800));
}

void TScreenChangeTest::init() {
  OpenWindow();
  MoveTo(Large_);
  Memory_ = std::make_unique<TKeptZoom>();
  Form_->SetZoomMemory(Memory_.get());
}

void TScreenChangeTest::cleanup() {
  CloseWindow();
  Memory_.reset();
}

void TScreenChangeTest::MoveTo(QScreen* screen) {
  const QPoint corner = screen->availableGeometry().topLeft() + QPoint(40, 40);
  Form_->move(corner);
  QTRY_COMPARE(Form_->screen(), screen);
}

void TScreenChangeTest::stepThatNoLongerFitsIsLowered() {
  for (int press = 0; press < 4; ++press)
    QTest::keyClick(Form_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(Form_->ZoomPercent(), 200);
  QCOMPARE(Memory_->Kept, std::optional<int>(200));
  MoveTo(Small_);
  QTRY_COMPARE(Form_->ZoomPercent(), 100);
  QVERIFY(Small_->availableGeometry().contains(Form_->frameGeometry()));
  QCOMPARE(Memory_->Kept, std::optional<int>(200));  // for the next start on the large screen
}

void TScreenChangeTest::presentationIsWorkedOutAnew() {
  QTest::keyClick(Form_.get(), Qt::Key_F4);
  QCOMPARE(Form_->ZoomPercent(), 200);
  MoveTo(Small_);
  QTRY_COMPARE(Form_->ZoomPercent(), 115);
  QVERIFY(Form_->IsPresentationZoom());
  QVERIFY(Small_->availableGeometry().contains(Form_->frameGeometry()));
  QCOMPARE(Memory_->Kept, std::optional<int>(PresentationSetting));
  MoveTo(Large_);
  QTRY_COMPARE(Form_->ZoomPercent(), 200);
}

}  // namespace korvalin::testing

QTEST_MAIN(korvalin::testing::TScreenChangeTest)
#include "screen_change_test.moc"
