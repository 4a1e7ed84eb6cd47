// Zooming a window of fixed placement, on a small window of its own: which widgets follow, how
// their edges scale, and how labels keep their text whole.

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "window_layout.h"
#include "window_zoom.h"

namespace korvalin {

class TWindowZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void edgesScaleAndNeighboursKeepTouching();
  void controlsInsideContainersFollow();
  void partsOfAControlFollowTheirControl();
  void labelThatFitsItsTextIsSizedAnew();
  void wrappingLabelTakesTheHeightItsLinesNeed();
  void fixedSizeWindowStaysFixed();
  void backTo100IsExact();

 private:
  std::unique_ptr<QWidget> Window_;
  QPushButton* Left_ = nullptr;
  QPushButton* Right_ = nullptr;
  QGroupBox* Group_ = nullptr;
  QPushButton* Inner_ = nullptr;
  QPlainTextEdit* Box_ = nullptr;
  QLabel* Fitted_ = nullptr;
  QLabel* Wrapped_ = nullptr;
  std::unique_ptr<TWindowZoom> Zoom_;
};

void TWindowZoomTest::init() {
  Window_ = std::make_unique<QWidget>();
  QFont font = WindowFont();
  Window_->setFont(font);
  // Two buttons that touch at x = 75; 75 * 1.5 is no whole number.
  Left_ = Place(new QPushButton(QStringLiteral("A"), Window_.get()), 0, 0, 75, 25);
  Right_ = Place(new QPushButton(QStringLiteral("B"), Window_.get()), 75, 0, 75, 25);
  Group_ = Place(new QGroupBox(Window_.get()), 10, 40, 101, 51);
  Inner_ = Place(new QPushButton(QStringLiteral("C"), Group_), 5, 7, 33, 17);
  Box_ = Place(new QPlainTextEdit(Window_.get()), 120, 40, 100, 60);
  Fitted_ = Place(new QLabel(QStringLiteral("Eingabe"), Window_.get()), 10, 110, 39, 13);
  FitToText(Fitted_);
  // Far too low for its text, as a wrapped label that only just fits at 100 % is at a zoom.
  Wrapped_ = Place(new QLabel(QStringLiteral("ein Hinweis in mehreren Zeilen"), Window_.get()), 10,
                   130, 60, 1);
  Wrapped_->setWordWrap(true);
  Window_->resize(300, 200);
  Window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
  Zoom_ = std::make_unique<TWindowZoom>(*Window_, *Window_);
}

void TWindowZoomTest::cleanup() {
  Zoom_.reset();
  Window_.reset();
}

void TWindowZoomTest::edgesScaleAndNeighboursKeepTouching() {
  Zoom_->Apply(150);
  QCOMPARE(Zoom_->Percent(), 150);
  QCOMPARE(Left_->geometry(), QRect(0, 0, 113, 38));  // right edge 112.5, bottom 37.5
  // From 112.5 to 225: one pixel narrower than its scaled width of 112.5, rounded, would be.
  QCOMPARE(Right_->geometry(), QRect(113, 0, 112, 38));
  QCOMPARE(Left_->geometry().right() + 1, Right_->geometry().left());
  QCOMPARE(Window_->size(), QSize(450, 300));
  QCOMPARE(Window_->font().pixelSize(), 17);
  QCOMPARE(Left_->font().pixelSize(), 17);  // inherited
}

void TWindowZoomTest::controlsInsideContainersFollow() {
  Zoom_->Apply(200);
  QCOMPARE(Group_->geometry(), QRect(20, 80, 202, 102));
  QCOMPARE(Inner_->geometry(), QRect(10, 14, 66, 34));
}

void TWindowZoomTest::partsOfAControlFollowTheirControl() {
  Zoom_->Apply(200);
  QCOMPARE(Box_->geometry(), QRect(240, 80, 200, 120));
  // The text box places its own viewport inside its frame; it is not scaled as a control.
  const int frame = Box_->frameWidth();
  QCOMPARE(Box_->viewport()->geometry().topLeft(), QPoint(frame, frame));
  QCOMPARE(Box_->viewport()->width(), 200 - 2 * frame);
}

void TWindowZoomTest::labelThatFitsItsTextIsSizedAnew() {
  const QSize at100 = Fitted_->size();
  Zoom_->Apply(175);
  QCOMPARE(Fitted_->pos(), QPoint(18, 193));  // 17.5 and 192.5, rounded half up
  QCOMPARE(Fitted_->size(), Fitted_->sizeHint());
  QVERIFY(Fitted_->width() > at100.width());
}

void TWindowZoomTest::wrappingLabelTakesTheHeightItsLinesNeed() {
  QCOMPARE(Wrapped_->height(), 1);  // at 100 % nothing moves, whatever the text needs
  Zoom_->Apply(150);
  QCOMPARE(Wrapped_->pos(), QPoint(15, 195));
  QCOMPARE(Wrapped_->width(), 90);
  QCOMPARE(Wrapped_->height(), Wrapped_->heightForWidth(90));
  QVERIFY(Wrapped_->height() > 20);
  Zoom_->Apply(100);
  QCOMPARE(Wrapped_->geometry(), QRect(10, 130, 60, 1));
}

void TWindowZoomTest::fixedSizeWindowStaysFixed() {
  Zoom_.reset();
  Window_->setFixedSize(300, 200);
  Zoom_ = std::make_unique<TWindowZoom>(*Window_, *Window_);
  Zoom_->Apply(150);
  QCOMPARE(Window_->minimumSize(), QSize(450, 300));
  QCOMPARE(Window_->maximumSize(), QSize(450, 300));
}

void TWindowZoomTest::backTo100IsExact() {
  const QImage before = Window_->grab().toImage();
  for (const int percent : {125, 200, 150, 175, 100}) {
    Zoom_->Apply(percent);
  }
  QCOMPARE(Window_->size(), QSize(300, 200));
  QCOMPARE(Window_->font(), WindowFont());
  QCOMPARE(Window_->grab().toImage(), before);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TWindowZoomTest)
#include "window_zoom_test.moc"
