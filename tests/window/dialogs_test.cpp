// The real message boxes: their titles, texts and one button, and where they appear. A timer
// answers each modal box as a user would, by clicking its button.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "dialogs.h"

namespace korvalin {

namespace {

struct TSeenBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QStringList Buttons;
  QRect Frame;
  QRect Screen;
};

// Shows a box through `show`, reads it while it is open and closes it with its button.
TSeenBox ShowAndAnswer(const std::function<void()>& show) {
  TSeenBox seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    const QList<QAbstractButton*> buttons = box->buttons();
    for (const QAbstractButton* button : buttons)
      seen.Buttons.append(button->text());
    seen.Frame = box->frameGeometry();
    seen.Screen = box->screen()->availableGeometry();
    if (!buttons.isEmpty()) QTest::mouseClick(buttons.first(), Qt::LeftButton);
  });
  show();
  return seen;
}

}  // namespace

class TDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxes_data();
  void messageBoxes();
};

void TDialogsTest::messageBoxes_data() {
  QTest::addColumn<bool>("error");
  QTest::addColumn<bool>("with_owner");
  QTest::addColumn<QString>("text");
  const QString missing = QStringLiteral("Die Hilfedatei Korvalin.chm ist nicht vorhanden");
  const QString nothing = QStringLiteral("Es wurde nichts eingegeben");
  QTest::newRow("error, owner off centre") << true << true << nothing;
  QTest::newRow("information, owner off centre") << false << true << missing;
  QTest::newRow("information, no owner") << false << false << missing;
}

void TDialogsTest::messageBoxes() {
  QFETCH(bool, error);
  QFETCH(bool, with_owner);
  QFETCH(QString, text);
  // The main window's place and size: its centre lies well away from the screen's.
  QWidget owner;
  owner.setGeometry(123, 185, 728, 664);
  if (with_owner) {
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
  }
  TMessageBoxDialogs dialogs(with_owner ? &owner : nullptr);

  const TSeenBox seen = ShowAndAnswer([&] {
    if (error) {
      dialogs.ShowError(text);
    } else {
      dialogs.ShowInformation(text);
    }
  });

  QCOMPARE(seen.Title, error ? QStringLiteral("Fehler") : QStringLiteral("Informationen"));
  QCOMPARE(seen.Icon, error ? QMessageBox::Critical : QMessageBox::Information);
  QCOMPARE(seen.Text, text);
  QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK")});
  const QPoint offset = seen.Frame.center() - seen.Screen.center();
  QVERIFY2(offset.manhattanLength() <= 4,
           qPrintable(QStringLiteral("the box is centred %1, %2 pixels away from the screen's "
                                     "centre")
                          .arg(offset.x())
                          .arg(offset.y())));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TDialogsTest)
#include "dialogs_test.moc"
