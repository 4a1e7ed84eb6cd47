// The main window's layout: the fixed places of the controls at 100 %.

#include <QTest>

#include "main_window_fixture.h"

namespace korvalin {

class TFormMainLayoutTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void controlGeometry_data();
  void controlGeometry();
};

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

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormMainLayoutTest)
#include "form_main_layout_test.moc"
