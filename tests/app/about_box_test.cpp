// The about box driven through its real widgets; the desktop shell is recorded instead of
// starting a browser or a mail program.

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "find_control.h"
#include "recording_seams.h"
#include "unit_about.h"

namespace korvalin {

namespace {

const QRgb CheckColour = qRgb(0x4A, 0x6F, 0xA5);
const QRgb DataColour = qRgb(0xB8, 0xCC, 0xE4);
const QRgb BurstColour = qRgb(0xF0, 0x9A, 0x3E);

// The middles of the runs of pixels in `colour` along the line from `from` in steps of `step`,
// up to the picture's edge.
QList<QPoint> RunsOf(const QImage& picture, QPoint from, QPoint step, QRgb colour) {
  QList<QPoint> middles;
  QPoint start;
  bool inside = false;
  for (QPoint at = from;; at += step) {
    const bool on = picture.valid(at) && (picture.pixel(at) & 0xFFFFFF) == (colour & 0xFFFFFF);
    if (on && !inside) start = at;
    if (!on && inside) middles.append((start + at - step) / 2);
    inside = on;
    if (!picture.valid(at)) return middles;
  }
}

}  // namespace

class TAboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void window();
  void captions_data();
  void captions();
  void versionLineFitsPanel();
  void linkButtons_data();
  void linkButtons();
  void closeButtonHides();
  void escapeKeepsOpen();
  void enterPressesMailButton();
  void firstShowingCentred();
  void reopensWhereMoved();
  void tabStops_data();
  void tabStops();
  void programPicture();
  void programPictureShowsWordsOfTheDoubleErrorCode();

 private:
  void ShowAndActivate();
  QWidget* WidgetNamed(const QString& name) const;

  std::unique_ptr<TRecordingShell> Shell_;
  QPointer<TAboutBox> Box_;
};

void TAboutBoxTest::init() {
  // A fresh box for every test: the box centres itself only at its first showing and keeps its
  // place and focus afterwards, so a box handed on from the previous test would already have
  // been shown, moved or closed.
  Shell_ = std::make_unique<TRecordingShell>();
  Box_ = new TAboutBox(*Shell_);
}

void TAboutBoxTest::cleanup() {
  delete Box_.data();
  Shell_.reset();
}

void TAboutBoxTest::ShowAndActivate() {
  Box_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Box_));
  Box_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Box_));
}

QWidget* TAboutBoxTest::WidgetNamed(const QString& name) const {
  return testing::Find(Box_.data(), name);
}

void TAboutBoxTest::window() {
  ShowAndActivate();
  QCOMPARE(Box_->windowTitle(), QStringLiteral("Info"));
  QCOMPARE(Box_->size(), QSize(503, 432));
  QCOMPARE(Box_->minimumSize(), QSize(503, 432));
  QCOMPARE(Box_->maximumSize(), QSize(503, 432));
  QVERIFY(!Box_->isModal());
  QCOMPARE(Box_->windowModality(), Qt::NonModal);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TAboutBoxTest::captions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::newRow("ProductName") << QStringLiteral("ProductName") << QStringLiteral("Korvalin");
  QTest::newRow("Version") << QStringLiteral("Version")
                           << QStringLiteral("Version 1.3 \u00b7 Lizenz: GPL-3.0-or-later");
  QTest::newRow("BitBtnSchliessen")
      << QStringLiteral("BitBtnSchliessen") << QStringLiteral("&Schlie\u00dfen");
}

void TAboutBoxTest::captions() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    QCOMPARE(label->text(), caption);
  } else {
    QCOMPARE(qobject_cast<const QPushButton*>(widget)->text(), caption);
  }
}

// The version line also names the licence; it must still show whole inside the panel's bevel.
void TAboutBoxTest::versionLineFitsPanel() {
  ShowAndActivate();
  const QRect line = Box_->Version->geometry();
  QVERIFY2(Box_->Panel1->contentsRect().contains(line),
           qPrintable(QStringLiteral("version line at x %1..%2, panel %3 wide")
                          .arg(line.left())
                          .arg(line.right())
                          .arg(Box_->Panel1->width())));
  QCOMPARE(line.size(), Box_->Version->sizeHint());
}

void TAboutBoxTest::linkButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");  // set before the click; empty: the one of the build
  QTest::addColumn<QString>("prefix");
  QTest::newRow("web page") << QStringLiteral("ButtonWebseite") << QString()
                            << QStringLiteral("http://");
  QTest::newRow("mail") << QStringLiteral("ButtonMail") << QString() << QStringLiteral("Mailto:");
  // The target follows the caption the button shows at the click, whatever it is.
  QTest::newRow("web page, other caption")
      << QStringLiteral("ButtonWebseite") << QStringLiteral("www.example.net")
      << QStringLiteral("http://");
  QTest::newRow("mail, other caption")
      << QStringLiteral("ButtonMail") << QStringLiteral("Jemand@Example.NET")
      << QStringLiteral("Mailto:");
}

void TAboutBoxTest::linkButtons() {
  QFETCH(QString, button);
  QFETCH(QString, caption);
  QFETCH(QString, prefix);
  ShowAndActivate();
  auto* push_button = qobject_cast<QPushButton*>(WidgetNamed(button));
  QVERIFY(push_button != nullptr);
  if (!caption.isEmpty()) push_button->setText(caption);
  const QString shown = push_button->text();
  QVERIFY(!shown.isEmpty());

  QTest::mouseClick(push_button, Qt::LeftButton);

  // Exactly what reaches the shell, letter case included; the desktop shell's own translation
  // into an address is tested with the shell.
  QCOMPARE(Shell_->Log(), QStringList{QStringLiteral("Maximized: ") + prefix + shown});
  QVERIFY(Box_->isVisible());
}

void TAboutBoxTest::closeButtonHides() {
  ShowAndActivate();

  QTest::mouseClick(Box_->BitBtnSchliessen, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QVERIFY(!Box_.isNull());
  QVERIFY(!Box_->isVisible());
  QCOMPARE(Shell_->Log(), QStringList());
}

void TAboutBoxTest::escapeKeepsOpen() {
  ShowAndActivate();

  QTest::keyClick(Box_->windowHandle(), Qt::Key_Escape);
  QCoreApplication::processEvents();

  QVERIFY(Box_->isVisible());
  QCOMPARE(Shell_->Log(), QStringList());
}

void TAboutBoxTest::enterPressesMailButton() {
  ShowAndActivate();
  QCOMPARE(QApplication::focusWidget(), Box_->ButtonMail);

  QTest::keyClick(Box_->windowHandle(), Qt::Key_Return);

  QCOMPARE(Shell_->Log(),
           QStringList{QStringLiteral("Maximized: Mailto:") + Box_->ButtonMail->text()});
  QVERIFY(Box_->isVisible());
}

void TAboutBoxTest::firstShowingCentred() {
  ShowAndActivate();
  const QPoint box_centre = Box_->frameGeometry().center();
  const QPoint screen_centre = Box_->screen()->availableGeometry().center();
  QVERIFY2((box_centre - screen_centre).manhattanLength() <= 4,
           qPrintable(QStringLiteral("box centre (%1, %2), screen centre (%3, %4)")
                          .arg(box_centre.x())
                          .arg(box_centre.y())
                          .arg(screen_centre.x())
                          .arg(screen_centre.y())));
}

void TAboutBoxTest::reopensWhereMoved() {
  ShowAndActivate();
  Box_->move(10, 20);
  QTRY_COMPARE(Box_->pos(), QPoint(10, 20));
  QTest::mouseClick(Box_->BitBtnSchliessen, Qt::LeftButton);
  QVERIFY(!Box_->isVisible());

  Box_->show();
  QVERIFY(QTest::qWaitForWindowExposed(Box_));

  QCOMPARE(Box_->pos(), QPoint(10, 20));
}

void TAboutBoxTest::tabStops_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("tab_stop");
  QTest::newRow("ButtonWebseite") << QStringLiteral("ButtonWebseite") << false;
  QTest::newRow("ButtonMail") << QStringLiteral("ButtonMail") << true;
  QTest::newRow("BitBtnSchliessen") << QStringLiteral("BitBtnSchliessen") << true;
}

void TAboutBoxTest::tabStops() {
  QFETCH(QString, name);
  QFETCH(bool, tab_stop);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), tab_stop);
}

void TAboutBoxTest::programPicture() {
  const QImage picture =
      Box_->ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(picture.size(), QSize(200, 147));
  // Places of the picture's design: the background, a check cell and a data cell of the code
  // word grid, and a cell of the burst column.
  struct TPlace {
    QPoint At;
    QRgb Colour;
  };
  const TPlace places[] = {
      {{2, 140}, qRgb(0xF4, 0xF1, 0xE8)},
      {{22, 28}, qRgb(0x4A, 0x6F, 0xA5)},
      {{92, 28}, qRgb(0xB8, 0xCC, 0xE4)},
      {{110, 59}, qRgb(0xF0, 0x9A, 0x3E)},
  };
  for (const TPlace& place : places) {
    QCOMPARE(QColor(picture.pixel(place.At)).name(), QColor(place.Colour).name());
  }
}

void TAboutBoxTest::programPictureShowsWordsOfTheDoubleErrorCode() {
  const QImage picture =
      Box_->ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  // Down the first column of the grid: one dark check cell per code word.
  const QList<QPoint> words = RunsOf(picture, {22, 0}, {0, 1}, CheckColour);
  QCOMPARE(words.size(), 5);
  for (const QPoint& word : words) {
    // Across each word: a word of the double-error code, 4 check characters first, then 8 data
    // characters, one of them hit by the burst.
    const QPoint row_start(0, word.y());
    const QList<QPoint> checks = RunsOf(picture, row_start, {1, 0}, CheckColour);
    const QList<QPoint> data = RunsOf(picture, row_start, {1, 0}, DataColour);
    const QList<QPoint> burst = RunsOf(picture, row_start, {1, 0}, BurstColour);
    QCOMPARE(checks.size(), 4);
    QCOMPARE(data.size(), 7);
    // The burst's cell lies among the data cells (its tick may cut its colour in two).
    QVERIFY(!burst.isEmpty());
    QVERIFY(data.first().x() < burst.first().x() && burst.last().x() < data.last().x());
    QVERIFY(checks.last().x() < data.first().x());
    // The columns are evenly spaced, so that no two cells merged into one run.
    const int pitch = checks[1].x() - checks[0].x();
    QVERIFY(pitch > 0);
    for (qsizetype i = 1; i < checks.size(); ++i)
      QCOMPARE(checks[i].x() - checks[i - 1].x(), pitch);
  }
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TAboutBoxTest)
#include "about_box_test.moc"
