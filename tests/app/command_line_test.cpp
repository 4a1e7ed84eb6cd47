// The command line as the program reads it before any window exists: which arguments open the
// window, which print and end the program, and which are refused with exit code 2.

#include <QCoreApplication>
#include <QTest>

#include "command_line.h"

namespace korvalin {

using TAction = TCommandLineOutcome::TAction;

class TCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWindow_data();
  void opensWindow();
  void printsAndExits_data();
  void printsAndExits();
  void refuses_data();
  void refuses();
  void helpListsOptions();
  void versionNamesVersionAndLicence();
};

namespace {

QStringList CommandLine(const QStringList& arguments) {
  return QStringList{QStringLiteral("korvalin")} + arguments;
}

}  // namespace

void TCommandLineTest::opensWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("no arguments") << QStringList();
  // QApplication reads these itself; the program lets them through.
  QTest::newRow("-platform name") << QStringList{"-platform", "offscreen"};
  QTest::newRow("--platform=name") << QStringList{"--platform=offscreen"};
  QTest::newRow("-style name") << QStringList{"-style", "Fusion"};
  QTest::newRow("-reverse") << QStringList{"-reverse"};
  QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "800x600+0+0"};
}

void TCommandLineTest::opensWindow() {
  QFETCH(QStringList, arguments);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  QCOMPARE(outcome.Action, TAction::OpenWindow);
  QCOMPARE(outcome.Output, QString());
  QCOMPARE(outcome.Error, QString());
}

void TCommandLineTest::printsAndExits_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("isHelp");
  QTest::newRow("--help") << QStringList{"--help"} << true;
  QTest::newRow("-h") << QStringList{"-h"} << true;
  QTest::newRow("--version") << QStringList{"--version"} << false;
  QTest::newRow("-v") << QStringList{"-v"} << false;
  QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << true;
  QTest::newRow("with a Qt option") << QStringList{"-platform", "xcb", "--version"} << false;
}

void TCommandLineTest::printsAndExits() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, isHelp);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  QCOMPARE(outcome.Action, TAction::Exit);
  QCOMPARE(outcome.ExitCode, 0);
  QCOMPARE(outcome.Error, QString());
  QCOMPARE(outcome.Output.startsWith(QStringLiteral("Usage: ")), isHelp);
  QCOMPARE(outcome.Output == VersionText(), !isHelp);
}

void TCommandLineTest::refuses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  QTest::newRow("unknown long option")
      << QStringList{"--bogus"} << QStringLiteral("korvalin: Unknown option 'bogus'.\n");
  QTest::newRow("unknown short option")
      << QStringList{"-x"} << QStringLiteral("korvalin: Unknown option 'x'.\n");
  QTest::newRow("unknown next to --help")
      << QStringList{"--help", "--bogus"} << QStringLiteral("korvalin: Unknown option 'bogus'.\n");
  QTest::newRow("a file name") << QStringList{"text.txt"}
                               << QStringLiteral("korvalin: Unexpected argument 'text.txt'.\n");
  QTest::newRow("value missing") << QStringList{"-style"}
                                 << QStringLiteral("korvalin: Missing value after '-style'.\n");
  QTest::newRow("value given to --help")
      << QStringList{"--help=all"}
      << QStringLiteral("korvalin: Unexpected value after '--help'.\n");
}

void TCommandLineTest::refuses() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  QCOMPARE(outcome.Action, TAction::Exit);
  QCOMPARE(outcome.ExitCode, 2);
  QCOMPARE(outcome.Output, QString());
  QCOMPARE(outcome.Error,
           message + QStringLiteral("Try 'korvalin --help' for more information.\n"));
}

void TCommandLineTest::helpListsOptions() {
  const QString help = ReadCommandLine(CommandLine({QStringLiteral("--help")})).Output;
  QVERIFY2(help.contains(QStringLiteral("-h, --help")), qPrintable(help));
  QVERIFY2(help.contains(QStringLiteral("-v, --version")), qPrintable(help));
  QVERIFY2(help.contains(QStringLiteral("Reed-Solomon")), qPrintable(help));
  // Qt's own options are QApplication's business and stay out of the list.
  QVERIFY2(!help.contains(QStringLiteral("platform")), qPrintable(help));
}

void TCommandLineTest::versionNamesVersionAndLicence() {
  const QStringList lines = VersionText().split(QLatin1Char('\n'));
  QCOMPARE(lines.constFirst(), QStringLiteral("Korvalin " EXPECTED_VERSION));
  QVERIFY(VersionText().contains(QStringLiteral("GPL-3.0-or-later")));
  QVERIFY(VersionText().endsWith(QLatin1Char('\n')));
}

}  // namespace korvalin

QTEST_GUILESS_MAIN(korvalin::TCommandLineTest)
#include "command_line_test.moc"
