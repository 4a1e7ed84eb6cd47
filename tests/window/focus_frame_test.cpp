// The keyboard focus is plain to see on every button, radio button and text box: on a picture of
// the window, the control with the focus wears a frame at least 2 pixels wide whose every pixel
// has a contrast of 3:1 or more against the pixel just outside the control; without the focus
// the same control has no such frame.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include "colour_vision.h"
#include "focus_frame_style.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"

namespace korvalin::testing {

namespace {

double Contrast(QRgb one, QRgb other) {
  return ContrastRatio({double(qRed(one)), double(qGreen(one)), double(qBlue(one))},
                       {double(qRed(other)), double(qGreen(other)), double(qBlue(other))});
}

// The least contrast, over the whole edge of `rect` in `image`, between each pixel of a ring
// `depth` pixels in from the edge and the pixel just outside the control across from it.
double LeastRingContrast(const QImage& image, const QRect& rect, int depth) {
  double least = 21;
  const auto pair = [&](QPoint ring, QPoint outside) {
    least = std::min(least, Contrast(image.pixel(ring), image.pixel(outside)));
  };
  // The corners are left out: there the frame meets the style's rounded border.
  for (int x = rect.left() + 4; x <= rect.right() - 4; ++x) {
    pair({x, rect.top() + depth}, {x, rect.top() - 1});
    pair({x, rect.bottom() - depth}, {x, rect.bottom() + 1});
  }
  for (int y = rect.top() + 4; y <= rect.bottom() - 4; ++y) {
    pair({rect.left() + depth, y}, {rect.left() - 1, y});
    pair({rect.right() - depth, y}, {rect.right() + 1, y});
  }
  return least;
}

}  // namespace

class TFocusFrameTest : public QObject, public TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFocusFrameStyle(); }
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void frameColourContrastsWithTheWindowAndTheBoxes();
  void focusedControlWearsTheFrame_data();
  void focusedControlWearsTheFrame();
};

void TFocusFrameTest::frameColourContrastsWithTheWindowAndTheBoxes() {
  const QColor window = Form_->palette().color(QPalette::Window);
  const QColor base = Form_->palette().color(QPalette::Base);
  const QColor button = Form_->palette().color(QPalette::Button);
  for (const QColor& colour : {window, base, button})
    QVERIFY2(Contrast(FocusFrameColour.rgb(), colour.rgb()) >= 3, qPrintable(colour.name()));
  for (int pixels = 1; pixels <= 60; ++pixels)
    QVERIFY(TFocusFrameStyle::FrameWidth(pixels) >= 2);
}

void TFocusFrameTest::focusedControlWearsTheFrame_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("rechenweg");  // the control is in the Rechenweg window
  for (const char* name :
       {"MemoEingabe", "MemoRSC", "MemoInterLeaving", "MemoReInterleaving", "MemoAusgabe",
        "BitBtnOk", "BitBtnLoeschen", "RadioButton1", "RadioButton2", "Edit"}) {
    QTest::newRow(name) << QString::fromLatin1(name) << false;
  }
  for (const char* name :
       {"TextRechenweg", "BitBtnPdf", "BitBtnCodierung", "BitBtnKopieren", "BitBtnSchliessen"}) {
    QTest::newRow(name) << QString::fromLatin1(name) << true;
  }
}

void TFocusFrameTest::focusedControlWearsTheFrame() {
  QFETCH(QString, name);
  QFETCH(bool, rechenweg);
  QWidget* window = Form_.get();
  if (rechenweg) {
    ReachStage(1);
    Form_->Rechenweg->trigger();
    window = Form_->FormRechenweg;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  QWidget* control = Find(window, name);
  QVERIFY(control != nullptr);
  QVERIFY(control->isVisible());
  const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());

  // Another control takes the focus first, so that this one is seen without it.
  QWidget* other = rechenweg ? static_cast<QWidget*>(Form_->FormRechenweg->BitBtnVoriges)
                             : static_cast<QWidget*>(Form_->Edit);
  if (other == control) other = rechenweg ? Form_->FormRechenweg->BitBtnDrucken : Form_->BitBtnOk;
  other->setEnabled(true);
  other->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(other->hasFocus());
  const QImage without = window->grab().toImage();
  control->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(control->hasFocus());
  const QImage with = window->grab().toImage();

  const int width = TFocusFrameStyle::FrameWidth(control->fontMetrics().height());
  for (int depth = 0; depth < width; ++depth) {
    const double least = LeastRingContrast(with, rect, depth);
    QVERIFY2(least >= 3, qPrintable(QStringLiteral("depth %1: %2").arg(depth).arg(least)));
  }
  QVERIFY(std::min(LeastRingContrast(without, rect, 0), LeastRingContrast(without, rect, 1)) < 3);
}

}  // namespace korvalin::testing

QTEST_MAIN(korvalin::testing::TFocusFrameTest)
#include "focus_frame_test.moc"
