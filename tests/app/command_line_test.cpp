// The command line as the program reads it before any window exists: which arguments open the
// window, which print and end the program, and which are refused with exit code 2.

#include <QCoreApplication>
#include <QSet>
#include <QTest>

#include "command_line.h"

namespace korvalin {

using TAction = TCommandLineOutcome::TAction;

// Feeds argument lists to ReadCommandLine and compares the outcome it returns with the expected
// action, exit code, texts and class set job. Most tests are table-driven: a _data slot fills
// rows, and Qt Test runs the slot of the same name once per row, where QFETCH picks the values up
// by column name. The class has no fields, so no test depends on another or on their order. Output
// stands for standard output and Error for standard error, so the tests compare strings and need
// no child process.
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
  void readsClassSet_data();
  void readsClassSet();
  void choosesSeedWhenNoneIsGiven();
  void refusesClassSet_data();
  void refusesClassSet();
  void versionNamesVersionAndLicence();
};

namespace {

// Puts the program name in front, the shape QCoreApplication::arguments() has, so that the rows
// list only what a user types after it.
QStringList CommandLine(const QStringList& arguments) {
  return QStringList{QStringLiteral("korvalin")} + arguments;
}

}  // namespace

void TCommandLineTest::opensWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("no arguments") << QStringList();
  // QApplication reads these itself; the program lets them through.
  QTest::newRow("-platform name") << QStringList{"-platform", "offscreen"};
  // The same option with two dashes and its value after "=", in one argument instead of two.
  QTest::newRow("--platform=name") << QStringList{"--platform=offscreen"};
  QTest::newRow("-style name") << QStringList{"-style", "Fusion"};
  QTest::newRow("-reverse") << QStringList{"-reverse"};
  QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "800x600+0+0"};
}

void TCommandLineTest::opensWindow() {
  QFETCH(QStringList, arguments);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  // An outcome that opens the window must carry no text at all, so both strings are compared with
  // the empty one.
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
  // --version stands first here, so a reader that simply obeyed the first option would fail this
  // row.
  QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << true;
  // "xcb" has to be taken as the value of -platform; read on its own it would be refused as an
  // unexpected argument, as "text.txt" is in refuses_data.
  QTest::newRow("with a Qt option") << QStringList{"-platform", "xcb", "--version"} << false;
}

void TCommandLineTest::printsAndExits() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, isHelp);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  QCOMPARE(outcome.Action, TAction::Exit);
  QCOMPARE(outcome.ExitCode, 0);
  QCOMPARE(outcome.Error, QString());
  // This line and the next work as a pair: with isHelp true the output starts with "Usage: " and
  // differs from the version text; with false it is exactly the version text and has no usage
  // line.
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
  // An unknown option outranks --help: the result is the error with exit code 2, not the help with
  // 0.
  QTest::newRow("unknown next to --help")
      << QStringList{"--help", "--bogus"} << QStringLiteral("korvalin: Unknown option 'bogus'.\n");
  QTest::newRow("a file name") << QStringList{"text.txt"}
                               << QStringLiteral("korvalin: Unexpected argument 'text.txt'.\n");
  // -style is the last argument, so nothing follows that could be its value; the message quotes it
  // with its dash, while unknown options are quoted without.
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
  // These refusals have two lines, the row's message and the hint at --help. The refusals checked
  // in refusesClassSet end after the first line.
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
  // These must match the help character for character, value placeholder included; on failure the
  // option itself is printed as the message.
  for (const char* option : {"--worksheet <file>", "--solutions <file>", "--moodle <file>",
                             "--copies <n>", "--seed <s>", "--tasks <kinds>", "--level <level>"})
    QVERIFY2(help.contains(QLatin1String(option)), option);
  // Every kind is named, so that --tasks can be typed from the help.
  for (const TTaskKind kind : AllTaskKinds)
    QVERIFY(help.contains(QString::fromUtf8(TaskKindName(kind).data(),
                                            static_cast<qsizetype>(TaskKindName(kind).size()))));
}

void TCommandLineTest::readsClassSet_data() {
  QTest::addColumn<QStringList>("arguments");
  // Kinds are held as the integer values of TTaskKind, which readsClassSet casts the job's kinds
  // to. Reordering the enum therefore changes the numbers expected here.
  QTest::addColumn<QList<int>>("kinds");
  QTest::addColumn<int>("level");
  QTest::addColumn<qulonglong>("seed");
  QTest::addColumn<int>("copies");
  QTest::addColumn<QStringList>("files");
  const QList<int> all{0, 1, 2, 3, 4};
  // The kinds keep the order in which they were typed: "gf31,einfehler" gives 4, 1 and not the
  // sorted 1, 4.
  QTest::newRow("all options") << QStringList{"--worksheet", "a.pdf",    "--solutions",
                                              "b.pdf",       "--moodle", "c.xml",
                                              "--copies",    "30",       "--seed",
                                              "4711",        "--tasks",  "gf31,einfehler",
                                              "--level",     "3"}
                               << QList<int>{4, 1} << 3 << qulonglong{4711} << 30
                               << QStringList{"a.pdf", "b.pdf", "c.xml"};
  // Only --worksheet and a seed are given, so the row pins the defaults: all five kinds, level 1,
  // one copy, and empty names for the two files not asked for.
  QTest::newRow("defaults") << QStringList{"--worksheet", "a.pdf", "--seed", "1"} << all << 1
                            << qulonglong{1} << 1 << QStringList{"a.pdf", "", ""};
  // Upper bounds, in the "=" form: 200 copies and the seed 18446744073709551615, which is 2^64 -
  // 1, the largest a 64-bit unsigned number holds. The blank in the file name must survive.
  QTest::newRow("=value, bounds") << QStringList{"--worksheet=x y.pdf", "--copies=200",
                                                 "--seed=18446744073709551615", "--level=2",
                                                 "--tasks=buendel"}
                                  << QList<int>{3} << 2 << qulonglong{18446744073709551615u} << 200
                                  << QStringList{"x y.pdf", "", ""};
  // Lower bounds: seed 0 is a seed like any other and must not be mistaken for "none given".
  // Spelling out all five kinds gives the same list as leaving --tasks out.
  QTest::newRow("seed 0, one copy, with a Qt option")
      << QStringList{"-platform",   "offscreen",
                     "--worksheet", "a.pdf",
                     "--seed",      "0",
                     "--copies",    "1",
                     "--tasks",     "pruefzeichen,einfehler,zweifehler,buendel,gf31"}
      << all << 1 << qulonglong{0} << 1 << QStringList{"a.pdf", "", ""};
}

void TCommandLineTest::readsClassSet() {
  QFETCH(QStringList, arguments);
  QFETCH(QList<int>, kinds);
  QFETCH(int, level);
  QFETCH(qulonglong, seed);
  QFETCH(int, copies);
  QFETCH(QStringList, files);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  // Compared first because QCOMPARE leaves the test at the first mismatch: an unexpected refusal
  // then shows its message, not just a wrong action.
  QCOMPARE(outcome.Error, QString());
  QCOMPARE(outcome.Action, TAction::WriteClassSet);
  QList<int> read_kinds;
  for (const TTaskKind kind : outcome.Job.Request.Kinds)
    read_kinds.append(static_cast<int>(kind));
  QCOMPARE(read_kinds, kinds);
  QCOMPARE(outcome.Job.Request.Level, level);
  QCOMPARE(outcome.Job.Request.Seed, seed);
  // Each row gives --seed, so the job must not claim that the program picked it;
  // choosesSeedWhenNoneIsGiven covers the other case.
  QCOMPARE(outcome.Job.SeedChosen, false);
  QCOMPARE(outcome.Job.Request.Copies, copies);
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  QCOMPARE((QStringList{outcome.Job.Files.Worksheets, outcome.Job.Files.Solutions,
                        outcome.Job.Files.Moodle}),
           files);
}

void TCommandLineTest::choosesSeedWhenNoneIsGiven() {
  // A seed of its own each time (with six digits, two draws agree once in 900,000 pairs; five
  // draws that all agree would be a fixed seed).
  QSet<qulonglong> seeds;
  for (int i = 0; i < 5; ++i) {
    const TCommandLineOutcome outcome =
        ReadCommandLine(CommandLine({QStringLiteral("--worksheet"), QStringLiteral("a.pdf")}));
    QCOMPARE(outcome.Action, TAction::WriteClassSet);
    QVERIFY(outcome.Job.SeedChosen);
    // From 100000 to 999999 there are 900,000 seeds, each with exactly six digits and no leading
    // zero.
    QVERIFY(outcome.Job.Request.Seed >= 100000 && outcome.Job.Request.Seed <= 999999);
    seeds.insert(outcome.Job.Request.Seed);
  }
  // The set keeps equal seeds once, so five identical draws would leave a size of 1.
  QVERIFY(seeds.size() > 1);
}

void TCommandLineTest::refusesClassSet_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  // A valid start for most rows, so that the option added after it is the only thing to refuse.
  const QStringList sheet{"--worksheet", "a.pdf"};
  QTest::newRow("unknown kind") << sheet + QStringList{"--tasks", "gf31,pruefzeichn"}
                                << "Unknown task kind 'pruefzeichn'; the kinds are pruefzeichen, "
                                   "einfehler, zweifehler, buendel, gf31.";
  QTest::newRow("kind in capitals") << sheet + QStringList{"--tasks", "GF31"}
                                    << "Unknown task kind 'GF31'; the kinds are pruefzeichen, "
                                       "einfehler, zweifehler, buendel, gf31.";
  // The comma at the end leaves an empty name after "gf31", which is refused and not dropped.
  QTest::newRow("empty kind") << sheet + QStringList{"--tasks", "gf31,"}
                              << "Unknown task kind ''; the kinds are pruefzeichen, einfehler, "
                                 "zweifehler, buendel, gf31.";
  // The repeated kind is not next to its first mention, so comparing neighbours alone would miss
  // it.
  QTest::newRow("kind twice") << sheet + QStringList{"--tasks", "gf31,buendel,gf31"}
                              << "Task kind 'gf31' is given twice.";
  QTest::newRow("no copies") << sheet + QStringList{"--copies", "0"}
                             << "--copies takes a number from 1 to 200, not '0'.";
  QTest::newRow("too many copies") << sheet + QStringList{"--copies", "201"}
                                   << "--copies takes a number from 1 to 200, not '201'.";
  QTest::newRow("copies not a number") << sheet + QStringList{"--copies", "drei"}
                                       << "--copies takes a number from 1 to 200, not 'drei'.";
  // The blank is not skipped, and the message quotes the value as typed.
  QTest::newRow("copies with a blank") << sheet + QStringList{"--copies", " 3"}
                                       << "--copies takes a number from 1 to 200, not ' 3'.";
  QTest::newRow("level 0") << sheet + QStringList{"--level", "0"}
                           << "--level takes 1, 2 or 3, not '0'.";
  QTest::newRow("level 4") << sheet + QStringList{"--level", "4"}
                           << "--level takes 1, 2 or 3, not '4'.";
  // The value 2 would be in range, but the spelling counts: a leading zero is refused.
  QTest::newRow("level 02") << sheet + QStringList{"--level", "02"}
                            << "--level takes 1, 2 or 3, not '02'.";
  const QString seed_message =
      QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615, not '%1'.");
  // Besides signs, letters, blanks and the empty text, this tries 18446744073709551616, one above
  // the largest seed; it must be refused, not wrap round to 0.
  for (const char* seed : {"-1", "12a", "", "+5", "18446744073709551616", "1e6", " 7"})
    QTest::newRow(qPrintable(QStringLiteral("seed '%1'").arg(QLatin1String(seed))))
        << sheet + QStringList{"--seed", seed} << seed_message.arg(QLatin1String(seed));
  QTest::newRow("empty worksheet name")
      << QStringList{"--worksheet", ""} << "--worksheet needs a file name.";
  // An option given with an empty name is an error, whereas one left out is accepted and yields an
  // empty name, as the "defaults" row shows.
  QTest::newRow("empty solutions name")
      << sheet + QStringList{"--solutions="} << "--solutions needs a file name.";
  // The value "1" is no task kind, yet the row for --tasks also expects the message about
  // --worksheet: the missing option is reported ahead of the bad value.
  for (const char* option : {"solutions", "moodle", "copies", "seed", "tasks", "level"}) {
    QTest::newRow(qPrintable(QStringLiteral("--%1 without --worksheet").arg(QLatin1String(option))))
        << QStringList{QStringLiteral("--%1").arg(QLatin1String(option)), "1"}
        << QStringLiteral("--%1 is an option of --worksheet, which is missing.")
               .arg(QLatin1String(option));
  }
}

// One line on standard error, nothing on standard output, exit code 2.
void TCommandLineTest::refusesClassSet() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const TCommandLineOutcome outcome = ReadCommandLine(CommandLine(arguments));
  QCOMPARE(outcome.Action, TAction::Exit);
  QCOMPARE(outcome.ExitCode, 2);
  QCOMPARE(outcome.Output, QString());
  QCOMPARE(outcome.Error, QStringLiteral("korvalin: ") + message + QLatin1Char('\n'));
}

void TCommandLineTest::versionNamesVersionAndLicence() {
  const QStringList lines = VersionText().split(QLatin1Char('\n'));
  // EXPECTED_VERSION must be a macro that expands to a string literal, because the compiler joins
  // it to the literal before it.
  QCOMPARE(lines.constFirst(), QStringLiteral("Korvalin " EXPECTED_VERSION));
  QVERIFY(VersionText().contains(QStringLiteral("GPL-3.0-or-later")));
  QVERIFY(VersionText().endsWith(QLatin1Char('\n')));
}

}  // namespace korvalin

// Runs the tests under a QCoreApplication, without a GUI application or a display; options such as
// -platform are plain strings to the tests.
QTEST_GUILESS_MAIN(korvalin::TCommandLineTest)
#include "command_line_test.moc"
