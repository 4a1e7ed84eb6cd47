// The main window's layout: the fixed places of the controls at 100 %, and at every zoom step
// the relations that make the layout readable: each label above its box, no two visible controls
// on top of each other, every control wholly inside the window's client area.

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "zoom_steps.h"

namespace korvalin {

namespace {

// The labels that name a box, each written above its box.
std::vector<std::pair<QString, QString>> LabelsAndBoxes() {
  return {
      {QStringLiteral("LabelEingabe"), QStringLiteral("MemoEingabe")},
      {QStringLiteral("LabelRSC"), QStringLiteral("MemoRSC")},
      {QStringLiteral("LabelInterleaving"), QStringLiteral("MemoInterLeaving")},
      {QStringLiteral("LabelReInterleaving"), QStringLiteral("MemoReInterleaving")},
      {QStringLiteral("LabelAusgabe"), QStringLiteral("MemoAusgabe")},
  };
}

// The rectangle of `widget` in the coordinates of `ancestor`.
QRect RectIn(const QWidget* widget, const QWidget* ancestor) {
  return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

QString Describe(const QString& name, const QRect& rect) {
  return QStringLiteral("%1 (%2, %3, %4 x %5)")
      .arg(name)
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

}  // namespace

class TFormMainLayoutTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup();

  void controlGeometry_data();
  void controlGeometry();
  void labelsSitAboveTheirBoxes_data() { ZoomRows(); }
  void labelsSitAboveTheirBoxes();
  void noTwoVisibleControlsOverlap_data() { ZoomRows(); }
  void noTwoVisibleControlsOverlap();
  void controlsLieInsideTheClientArea_data() { ZoomRows(); }
  void controlsLieInsideTheClientArea();

 private:
  // Every zoom step the window offers, each at the start (hint hidden), in the overtype stage
  // (hint shown), and at the start with the hint beside the input box shown at its longest.
  static void ZoomRows();
  // Reaches the row's stage and zoom.
  void ApplyRow();
  // The placed controls that are visible: the children of the client area and of the group box.
  std::vector<QWidget*> VisibleControls() const;
};

void TFormMainLayoutTest::cleanup() {
  // The tooltips' font is the whole program's; a window left zoomed would leave it larger.
  if (Form_ != nullptr) Form_->SetZoomPercent(100);
  CloseWindow();
}

void TFormMainLayoutTest::ZoomRows() {
  QTest::addColumn<int>("percent");
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("input_hint");
  for (int percent = MinZoomPercent; percent <= MaxZoomPercent; percent += ZoomStepPercent) {
    for (const int presses : {0, 2}) {
      QTest::addRow("%d %%, stage %d", percent, presses) << percent << presses << false;
    }
    QTest::addRow("%d %%, stage 0, input hint", percent) << percent << 0 << true;
  }
}

void TFormMainLayoutTest::ApplyRow() {
  QFETCH(int, percent);
  QFETCH(int, presses);
  QFETCH(bool, input_hint);
  ReachStage(presses);
  QCOMPARE(Form_->LabelHinweis->isVisible(), presses == 2);
  if (input_hint) {
    // A long hint: a count of six digits after an encoding.
    QGuiApplication::clipboard()->setText(QString(100'000, QLatin1Char('x')));
    QTest::keyClick(Form_->MemoEingabe, Qt::Key_V, Qt::ControlModifier);
    Press();
    QVERIFY(Form_->LabelEingabeHinweis->isVisible());
    QVERIFY(Form_->LabelEingabeHinweis->text().contains(QStringLiteral("100000 Zeichen")));
  }
  Form_->SetZoomPercent(percent);
  QCOMPARE(Form_->ZoomPercent(), percent);
  // The window takes its new size through the platform; the client area follows its resize.
  QCoreApplication::processEvents();
}

std::vector<QWidget*> TFormMainLayoutTest::VisibleControls() const {
  std::vector<QWidget*> controls;
  for (const QWidget* parent : {Form_->centralWidget(), static_cast<QWidget*>(Form_->GroupBox)}) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) controls.push_back(child);
    }
  }
  return controls;
}

void TFormMainLayoutTest::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  const auto row = [](const char* name, int left, int top, int width, int height) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
  };
  row("MemoEingabe", 16, 40, 185, 241);
  row("BitBtnLoeschen", 128, 8, 75, 25);
  row("MemoInterLeaving", 408, 40, 185, 241);
  row("MemoReInterleaving", 216, 312, 185, 241);
  row("MemoAusgabe", 16, 312, 185, 241);
  row("BitBtnOk", 416, 312, 129, 25);
  row("LabelHinweis", 600, 40, 110, 52);
  row("LabelEingabeHinweis", 16, 281, 577, 15);
  row("MemoRSC", 216, 40, 185, 241);
  row("GroupBox", 440, 376, 185, 105);
  row("RadioButton1", 24, 24, 113, 17);
  row("RadioButton2", 24, 56, 113, 17);
  row("Edit", 16, 576, 689, 21);
}

void TFormMainLayoutTest::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  const QWidget* widget = WidgetNamed(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->geometry(), geometry);
}

void TFormMainLayoutTest::labelsSitAboveTheirBoxes() {
  ApplyRow();
  if (QTest::currentTestFailed()) return;
  for (const auto& [label_name, box_name] : LabelsAndBoxes()) {
    const auto* label = testing::Find<QLabel>(Form_.get(), label_name);
    const QWidget* box = WidgetNamed(box_name);
    QVERIFY(label != nullptr && box != nullptr);
    QVERIFY2(label->isVisible(), qPrintable(label_name));
    const QRect text = label->geometry();
    const QRect under = box->geometry();
    const QString where =
        Describe(label_name, text) + QStringLiteral(" over ") + Describe(box_name, under);
    QVERIFY2(text.bottom() < under.top(), qPrintable(QStringLiteral("not above: ") + where));
    // Close above it, not above some other box further up.
    QVERIFY2(under.top() - text.bottom() <= text.height(),
             qPrintable(QStringLiteral("far above: ") + where));
    QVERIFY2(text.left() <= under.right() && under.left() <= text.right(),
             qPrintable(QStringLiteral("beside: ") + where));
    // The whole text is shown: the label is as large as its text needs.
    QVERIFY2(
        text.width() >= label->sizeHint().width() && text.height() >= label->sizeHint().height(),
        qPrintable(QStringLiteral("text cut off: ") + where));
  }
}

void TFormMainLayoutTest::noTwoVisibleControlsOverlap() {
  ApplyRow();
  if (QTest::currentTestFailed()) return;
  const QWidget* client = Form_->centralWidget();
  const std::vector<QWidget*> controls = VisibleControls();
  // Every control of the design is among them; the hint only while it is shown.
  QStringList names;
  for (const QWidget* control : controls)
    names.append(control->objectName());
  names.sort();
  QStringList expected{QStringLiteral("BitBtnLoeschen"),
                       QStringLiteral("BitBtnOk"),
                       QStringLiteral("Edit"),
                       QStringLiteral("GroupBox"),
                       QStringLiteral("LabelAusgabe"),
                       QStringLiteral("LabelEingabe"),
                       QStringLiteral("LabelInterleaving"),
                       QStringLiteral("LabelReInterleaving"),
                       QStringLiteral("LabelRSC"),
                       QStringLiteral("Legende"),
                       QStringLiteral("MemoAusgabe"),
                       QStringLiteral("MemoEingabe"),
                       QStringLiteral("MemoInterLeaving"),
                       QStringLiteral("MemoReInterleaving"),
                       QStringLiteral("MemoRSC"),
                       QStringLiteral("RadioButton1"),
                       QStringLiteral("RadioButton2")};
  if (Form_->LabelHinweis->isVisible()) expected.append(QStringLiteral("LabelHinweis"));
  if (const QLabel* hint = Form_->LabelEingabeHinweis; hint->isVisible()) {
    expected.append(QStringLiteral("LabelEingabeHinweis"));
    // Its whole text is shown.
    QVERIFY2(
        hint->width() >= hint->sizeHint().width() && hint->height() >= hint->sizeHint().height(),
        qPrintable(Describe(hint->objectName(), hint->geometry()) +
                   QStringLiteral(" needs %1 x %2")
                       .arg(hint->sizeHint().width())
                       .arg(hint->sizeHint().height())));
  }
  expected.sort();
  QCOMPARE(names, expected);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* first = controls[i];
      const QWidget* second = controls[j];
      // A radio button lies inside its group box by design.
      if (first->isAncestorOf(second) || second->isAncestorOf(first)) continue;
      const QRect a = RectIn(first, client);
      const QRect b = RectIn(second, client);
      QVERIFY2(!a.intersects(b),
               qPrintable(Describe(first->objectName(), a) + QStringLiteral(" overlaps ") +
                          Describe(second->objectName(), b)));
    }
  }
}

void TFormMainLayoutTest::controlsLieInsideTheClientArea() {
  ApplyRow();
  if (QTest::currentTestFailed()) return;
  const QWidget* client = Form_->centralWidget();
  // The client area itself: inside the window, below the menu bar.
  const QRect area = RectIn(client, Form_.get());
  QVERIFY(Form_->rect().contains(area));
  QVERIFY(RectIn(Form_->menuBar(), Form_.get()).bottom() < area.top());
  for (const QWidget* control : VisibleControls()) {
    const QRect rect = RectIn(control, client);
    QVERIFY2(client->rect().contains(rect),
             qPrintable(Describe(control->objectName(), rect) + QStringLiteral(" leaves ") +
                        Describe(QStringLiteral("the client area"), client->rect())));
    // A radio button lies wholly inside its group box, where the box's frame does not cut it.
    const QWidget* parent = control->parentWidget();
    QVERIFY2(parent->rect().contains(control->geometry()),
             qPrintable(Describe(control->objectName(), control->geometry()) +
                        QStringLiteral(" leaves its parent ") +
                        Describe(parent->objectName(), parent->rect())));
  }
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormMainLayoutTest)
#include "form_main_layout_test.moc"
