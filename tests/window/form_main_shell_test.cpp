// The main window's menu and what it starts: the help file through the desktop shell (recorded),
// the about box shown once, and the end of the program by "Beenden" or by closing the window.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"

namespace korvalin {

namespace {

// Counts the show events of a window.
class TShowCounter : public QObject {
 public:
  // Goes up with each show and never down, so a window shown, closed and shown again counts 2.
  int Shows = 0;

 protected:
  // Only observes: the base class returns false, so the watched window still receives every event.
  // Nothing is counted until the object is installed with installEventFilter().
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++Shows;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Each test triggers the window's menu actions and reads the effect from outside: the logs of the
// recorded shell and dialogs, the visible top-level windows, or the return value of the event
// loop.
class TFormMainShellTest : public QObject, protected testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void menuBar();
  void helpCommand_data();
  void helpCommand();
  void helpFileNameProperty();
  void infoShowsOneBox_data();
  void infoShowsOneBox();
  void quitEndsEventLoop_data();
  void quitEndsEventLoop();
};

void TFormMainShellTest::menuBar() {
  const QList<QAction*> actions = Form_->menuBar()->actions();
  QStringList texts;
  for (const QAction* action : actions) {
    texts.append(action->text());
    // No entry opens a submenu, so each one is a command that acts when it is chosen.
    QCOMPARE(action->menu(), nullptr);
  }
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  QCOMPARE(texts, (QStringList{QStringLiteral("&Hilfe"), QStringLiteral("&Info"),
                               QStringLiteral("&Beenden")}));
  // Compares the pointers too, which ties the visible entries to the members that the other tests
  // trigger.
  QCOMPARE(actions, (QList<QAction*>{Form_->Hilfe, Form_->Info, Form_->Beenden}));
}

void TFormMainShellTest::helpCommand_data() {
  QTest::addColumn<QString>("present");  // what carries the help file's name, if anything
  QTest::addColumn<QStringList>("opened");
  QTest::addColumn<QStringList>("messages");
  const QStringList missing{
      QStringLiteral("Informationen: Die Hilfedatei Korvalin.chm ist nicht vorhanden")};
  QTest::newRow("file present") << QStringLiteral("file")
                                << QStringList{QStringLiteral("Normal: Korvalin.chm")}
                                << QStringList();
  QTest::newRow("file missing") << QString() << QStringList() << missing;
  // A directory must be reported as missing, so a check that the name merely exists would not pass
  // this row.
  QTest::newRow("directory of that name")
      << QStringLiteral("directory") << QStringList() << missing;
}

void TFormMainShellTest::helpCommand() {
  QFETCH(QString, present);
  QFETCH(QStringList, opened);
  QFETCH(QStringList, messages);
  QTemporaryDir directory;
  QVERIFY(directory.isValid());
  const QString previous = QDir::currentPath();
  // The help file has a relative name, so the current directory decides whether it is found; an
  // empty temporary one gives each row a known start.
  QVERIFY(QDir::setCurrent(directory.path()));
  // Restores the directory on every way out, including the early return of a failed check.
  // Declared after `directory`, it runs before the temporary directory is removed, which therefore
  // is no longer the current one.
  const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
  if (present == QLatin1String("file")) {
    // The file object ends with this block, so the file is written and closed before the command
    // looks for it.
    QFile file(QStringLiteral("Korvalin.chm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ITSF");
  } else if (present == QLatin1String("directory")) {
    QVERIFY(QDir().mkdir(QStringLiteral("Korvalin.chm")));
  }

  Form_->Hilfe->trigger();

  // Both logs are compared in each row: a found file is opened without a message, a missing one
  // gives the message and opens nothing.
  QCOMPARE(Shell_->Log(), opened);
  QCOMPARE(Dialogs_->Log(), messages);
}

void TFormMainShellTest::helpFileNameProperty() {
  // An invalid QVariant removes the dynamic property, so the value read below can only come from
  // the form constructed after it.
  qApp->setProperty(TFormMain::HelpFileNameProperty, QVariant());
  TRecordingDialogs dialogs;
  TRecordingShell shell;

  const TFormMain form(dialogs, shell);

  QCOMPARE(qApp->property(TFormMain::HelpFileNameProperty).toString(),
           QStringLiteral("Korvalin.chm"));
}

void TFormMainShellTest::infoShowsOneBox_data() {
  QTest::addColumn<bool>("closed_between");
  QTest::addColumn<int>("shows");
  // The second command finds the box still visible and must not show it again: one show event.
  // After a close in between, two are expected.
  QTest::newRow("twice in a row") << false << 1;
  QTest::newRow("again after closing") << true << 2;
}

void TFormMainShellTest::infoShowsOneBox() {
  QFETCH(bool, closed_between);
  QFETCH(int, shows);
  QWidget about;
  TShowCounter counter;
  about.installEventFilter(&counter);
  Form_->SetAboutBox(&about);

  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  if (closed_between) about.close();
  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));

  QCOMPARE(counter.Shows, shows);
  QWidgetList visible;
  const QWidgetList top_levels = QApplication::topLevelWidgets();
  // Gathers every visible window except the main one; the list must hold `about` alone, so a
  // second box of any kind fails.
  for (QWidget* widget : top_levels) {
    if (widget->isVisible() && widget != Form_.get()) visible.append(widget);
  }
  QCOMPARE(visible, QWidgetList{&about});
  // Takes the pointer back from the window before the local `about` is destroyed.
  Form_->SetAboutBox(nullptr);
}

void TFormMainShellTest::quitEndsEventLoop_data() {
  QTest::addColumn<bool>("by_closing");
  QTest::newRow("Beenden") << false;
  QTest::newRow("closing the main window") << true;
}

void TFormMainShellTest::quitEndsEventLoop() {
  QFETCH(bool, by_closing);
  // The about box stays open: the loop must end although a window is still visible.
  QWidget about;
  Form_->SetAboutBox(&about);
  Form_->Info->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));

  TFormMain* form = Form_.get();
  // The zero timer fires only once the event loop runs, so the quit request arrives inside exec()
  // and not before it.
  QTimer::singleShot(0, form, [form, by_closing] {
    if (by_closing) {
      form->close();
    } else {
      form->Beenden->trigger();
    }
  });
  bool timed_out = false;
  QTimer safety;
  safety.setSingleShot(true);
  connect(&safety, &QTimer::timeout, this, [&timed_out] {
    timed_out = true;
    // Ends a loop that did not stop by itself, so a failure costs five seconds and does not hang
    // the program. The code 1 also differs from the 0 expected of a normal end.
    QCoreApplication::exit(1);
  });
  safety.start(5000);

  const int result = QCoreApplication::exec();

  // Checked before the result, so that a timeout is reported as such and not as a bare 1 against
  // 0.
  QVERIFY2(!timed_out, "the event loop was still running after 5 s");
  QCOMPARE(result, 0);
  Form_->SetAboutBox(nullptr);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TFormMainShellTest)
#include "form_main_shell_test.moc"
