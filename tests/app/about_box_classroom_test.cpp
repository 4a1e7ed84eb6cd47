// The about box as the main window's zoom and the keyboard reach it, and as a screen reader
// reads it; the desktop shell and the message boxes are recorded.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "form_main.h"
#include "recording_seams.h"
#include "unit_about.h"

namespace korvalin {

class TAboutBoxClassroomTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void followsTheMainWindowsZoom();
  void zoomedWhenHandedOverLate();
  void f6ReachesTheWebButton();
  void buttonsAndPictureAreDescribed();

 private:
  void ShowBox();

  std::unique_ptr<TRecordingDialogs> Dialogs_;
  std::unique_ptr<TRecordingShell> Shell_;
  std::unique_ptr<TFormMain> Form_;
  std::unique_ptr<TAboutBox> Box_;
};

void TAboutBoxClassroomTest::init() {
  // Fresh windows at 100 %: the box centres itself at its first showing only, and the zoom
  // stays with the windows.
  Dialogs_ = std::make_unique<TRecordingDialogs>();
  Shell_ = std::make_unique<TRecordingShell>();
  Form_ = std::make_unique<TFormMain>(*Dialogs_, *Shell_);
  Box_ = std::make_unique<TAboutBox>(*Shell_);
  Form_->SetAboutBox(Box_.get());
  Form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form_.get()));
}

void TAboutBoxClassroomTest::cleanup() {
  Box_.reset();
  Form_.reset();
  Shell_.reset();
  Dialogs_.reset();
}

void TAboutBoxClassroomTest::ShowBox() {
  Box_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Box_.get()));
  Box_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Box_.get()));
}

void TAboutBoxClassroomTest::followsTheMainWindowsZoom() {
  ShowBox();
  Form_->activateWindow();  // the zoom keys go to the main window
  QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  const QImage before = Box_->grab().toImage();
  const int product_name_width = Box_->ProductName->width();
  const QSize close_picture = Box_->BitBtnSchliessen->iconSize();
  QTest::keyClick(Form_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(Form_.get(), Qt::Key_Plus, Qt::ControlModifier);  // 150 %
  QCOMPARE(Box_->size(), QSize(755, 648));
  QCOMPARE(Box_->minimumSize(), Box_->maximumSize());  // still a fixed-size dialog
  QCOMPARE(Box_->font().pixelSize(), 17);
  QCOMPARE(Box_->ButtonMail->geometry(), QRect(276, 204, 230, 38));
  QCOMPARE(Box_->BitBtnSchliessen->geometry(), QRect(24, 456, 134, 38));
  QCOMPARE(Box_->BitBtnSchliessen->iconSize(), close_picture * 1.5);
  // A label that fits its text is sized for the larger text.
  QVERIFY(Box_->ProductName->width() > product_name_width);
  QCOMPARE(Box_->ProductName->size(), Box_->ProductName->sizeHint());

  QTest::keyClick(Form_.get(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(Box_->size(), QSize(503, 432));
  QCOMPARE(Box_->grab().toImage(), before);
}

void TAboutBoxClassroomTest::zoomedWhenHandedOverLate() {
  Form_->SetZoomPercent(200);
  TAboutBox late(*Shell_);
  Form_->SetAboutBox(&late);
  QCOMPARE(late.size(), QSize(1006, 864));
  Form_->SetAboutBox(Box_.get());
  QCOMPARE(Box_->size(), QSize(1006, 864));
}

void TAboutBoxClassroomTest::f6ReachesTheWebButton() {
  ShowBox();
  QCOMPARE(QApplication::focusWidget(), Box_->ButtonMail);
  QTest::keyClick(Box_.get(), Qt::Key_F6);
  QCOMPARE(QApplication::focusWidget(), Box_->BitBtnSchliessen);
  QTest::keyClick(Box_.get(), Qt::Key_F6);
  QCOMPARE(QApplication::focusWidget(), Box_->ButtonWebseite);
  QVERIFY(!(Box_->ButtonWebseite->focusPolicy() & Qt::TabFocus));  // still no tab stop
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Shell_->Log(),
           QStringList{QStringLiteral("Maximized: http://") + Box_->ButtonWebseite->text()});
  QTest::keyClick(Box_.get(), Qt::Key_F6, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Box_->BitBtnSchliessen);
}

void TAboutBoxClassroomTest::buttonsAndPictureAreDescribed() {
  for (QWidget* widget : std::initializer_list<QWidget*>{
           Box_->ButtonWebseite, Box_->ButtonMail, Box_->BitBtnSchliessen, Box_->ProgramIcon}) {
    QVERIFY2(!widget->accessibleDescription().isEmpty(), qPrintable(widget->accessibleName()));
  }
  QCOMPARE(Box_->ProgramIcon->accessibleName(), QStringLiteral("Programmbild"));
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TAboutBoxClassroomTest)
#include "about_box_classroom_test.moc"
