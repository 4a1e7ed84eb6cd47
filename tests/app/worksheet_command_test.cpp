// The class set written by the real program on the command line, with no display: the sheets
// read back with pdftotext hold every task and no solution, the solutions every task's working and
// answers; the same arguments give the same files; a bad argument gets one line on standard error,
// exit code 2 and no file.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "moodle_xml.h"
#include "task.h"

namespace korvalin {

class TWorksheetCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void sheetsHoldTasksSolutionsHoldWorking_data();
  void sheetsHoldTasksSolutionsHoldWorking();
  void sameArgumentsSameFiles();
  void chosenSeedIsPrintedAndRepeats();
  void refuses_data();
  void refuses();

 private:
  // Runs the program in Folder_ with `arguments`; standard output and error are noted.
  int Run(const QStringList& arguments);
  QString Path(const QString& name) const { return Folder_->filePath(name); }

  std::unique_ptr<QTemporaryDir> Folder_;
  QString Out_;
  QString Err_;
};

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of a PDF as pdftotext reads it, in the layout of the page: every row of a table on one
// line, and a word broken at a hyphen kept with its hyphen.
QString PdfText(const QString& file) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), file, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Text without any white space (Unicode's, the thin blanks between thousands included). pdftotext
// breaks lines where the page does and sets the cells of a table apart with blanks of its own;
// the characters themselves, in their order, are what must match.
QString Flat(QString text) {
  static const QRegularExpression space(QStringLiteral("\\s+"),
                                        QRegularExpression::UseUnicodePropertiesOption);
  return text.remove(space);
}

QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A line of working that states a result: it has an equation with a number in it.
bool StatesAResult(const QString& line) {
  static const QRegularExpression equation(QStringLiteral("[=\u2261].*[0-9]|[0-9].*[=\u2261]"));
  return equation.match(line).hasMatch();
}

}  // namespace

void TWorksheetCommandTest::init() {
  // Each case in a fresh folder, so that "no file is left" sees only what that case wrote.
  Folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Folder_->isValid());
}

int TWorksheetCommandTest::Run(const QStringList& arguments) {
  QProcess program;
  program.setWorkingDirectory(Folder_->path());
  // No display at all: the program must find its way without one.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QLatin1String(name));
  // Qt warns on standard error about a missing runtime folder; give it one of its own.
  QDir(Folder_->path()).mkdir(QStringLiteral(".runtime"));
  QFile::setPermissions(Folder_->filePath(QStringLiteral(".runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                     Folder_->filePath(QStringLiteral(".runtime")));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KORVALIN_PROGRAM), arguments);
  if (!program.waitForFinished(120000)) return -1;
  Out_ = QString::fromLocal8Bit(program.readAllStandardOutput());
  Err_ = QString::fromLocal8Bit(program.readAllStandardError());
  return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

void TWorksheetCommandTest::sheetsHoldTasksSolutionsHoldWorking_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<qulonglong>("seed");
  QTest::newRow("level 1") << 1 << qulonglong{4711};
  QTest::newRow("level 2") << 2 << qulonglong{20261215};
  QTest::newRow("level 3") << 3 << qulonglong{0};
}

void TWorksheetCommandTest::sheetsHoldTasksSolutionsHoldWorking() {
  QFETCH(int, level);
  QFETCH(qulonglong, seed);
  constexpr int Copies = 4;
  QCOMPARE(Run({"--worksheet", "blaetter.pdf", "--solutions", "loesungen.pdf", "--copies",
                QString::number(Copies), "--seed", QString::number(seed), "--level",
                QString::number(level)}),
           0);
  QCOMPARE(Err_, QString());
  QCOMPARE(Out_, QString());  // the seed was given, so there is nothing to tell
  const QString sheets = Flat(PdfText(Path("blaetter.pdf")));
  const QString solutions = Flat(PdfText(Path("loesungen.pdf")));
  QVERIFY(!sheets.isEmpty());
  QVERIFY(!solutions.isEmpty());

  const auto class_set = MakeClassSet({{}, level, seed, Copies});
  QCOMPARE(class_set.size(), std::size_t{Copies});
  int results_checked = 0;
  for (const std::vector<TTask>& sheet : class_set) {
    const TTask& first = sheet.front();
    const QString header =
        Flat(QStringLiteral("Arbeitsblatt %1 von %2 \u00b7 Seed %3 \u00b7 Aufgaben: pruefzeichen, "
                            "einfehler, zweifehler, buendel, gf31 \u00b7 Stufe %4")
                 .arg(first.Sheet)
                 .arg(Copies)
                 .arg(seed)
                 .arg(level));
    QVERIFY2(sheets.contains(header), qPrintable(header));
    QVERIFY2(solutions.contains(header), qPrintable(header));
    for (const TTask& task : sheet) {
      const QString statement = Flat(Utf8(task.Statement));
      QVERIFY2(sheets.contains(statement), qPrintable(statement));
      QVERIFY2(solutions.contains(statement), qPrintable(statement));
      for (const TTaskAnswer& answer : task.Answers) {
        const QString asked = Flat(Utf8(answer.Question));
        QVERIFY2(sheets.contains(asked), qPrintable(asked));
        const QString result = asked + QStringLiteral(":") + Flat(Utf8(answer.Value));
        QVERIFY2(solutions.contains(result), qPrintable(result));
      }
      for (const std::string& line : task.Working) {
        const QString working = Flat(Utf8(line));
        if (working.isEmpty()) continue;
        QVERIFY2(solutions.contains(working), qPrintable(working));
        if (StatesAResult(working)) {
          QVERIFY2(!sheets.contains(working), qPrintable(working));
          ++results_checked;
        }
      }
    }
  }
  // The workings do state results, so the check above looked at some.
  QVERIFY(results_checked > 10 * Copies);
  for (const char* solution_only : {"L\u00f6sungen", "Ergebnisse", "Rechenweg"})
    QVERIFY2(!sheets.contains(QString::fromUtf8(solution_only)), solution_only);
}

void TWorksheetCommandTest::sameArgumentsSameFiles() {
  const auto run = [this](const QString& suffix) {
    return Run({"--worksheet", "b" + suffix + ".pdf", "--solutions", "l" + suffix + ".pdf",
                "--moodle", "m" + suffix + ".xml", "--copies", "3", "--seed", "987654321",
                "--tasks", "zweifehler,gf31,pruefzeichen", "--level", "2"});
  };
  QCOMPARE(run("1"), 0);
  QCOMPARE(run("2"), 0);
  const QByteArray moodle = FileBytes(Path("m1.xml"));
  QVERIFY(!moodle.isEmpty());
  QCOMPARE(FileBytes(Path("m2.xml")), moodle);
  // The Moodle file is the exercise layer's, of the class set asked for.
  const auto class_set = MakeClassSet(
      {{TTaskKind::Zweifehler, TTaskKind::Gf31, TTaskKind::Pruefzeichen}, 2, 987654321, 3});
  QCOMPARE(moodle.toStdString(), MoodleXml(class_set));
  for (const char* name : {"b", "l"}) {
    const QString text = PdfText(Path(QLatin1String(name) + "1.pdf"));
    QVERIFY(!text.isEmpty());
    QCOMPARE(PdfText(Path(QLatin1String(name) + "2.pdf")), text);
  }
  // Other arguments, other text: the comparison above can fail.
  QCOMPARE(Run({"--worksheet", "b3.pdf", "--copies", "3", "--seed", "987654322", "--tasks",
                "zweifehler,gf31,pruefzeichen", "--level", "2"}),
           0);
  QVERIFY(PdfText(Path("b3.pdf")) != PdfText(Path("b1.pdf")));
}

void TWorksheetCommandTest::chosenSeedIsPrintedAndRepeats() {
  QCOMPARE(Run({"--worksheet", "a.pdf", "--moodle", "a.xml", "--tasks", "gf31"}), 0);
  QCOMPARE(Err_, QString());
  const QRegularExpressionMatch printed =
      QRegularExpression(QStringLiteral("^Seed: ([0-9]+)\\n$")).match(Out_);
  QVERIFY2(printed.hasMatch(), qPrintable(Out_));
  QCOMPARE(Run({"--worksheet", "b.pdf", "--moodle", "b.xml", "--tasks", "gf31", "--seed",
                printed.captured(1)}),
           0);
  QCOMPARE(Out_, QString());
  QCOMPARE(FileBytes(Path("b.xml")), FileBytes(Path("a.xml")));
  QCOMPARE(PdfText(Path("b.pdf")), PdfText(Path("a.pdf")));
}

void TWorksheetCommandTest::refuses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");  // a pattern for the one line
  const QStringList all{"--worksheet", "a.pdf", "--solutions", "b.pdf", "--moodle", "c.xml"};
  QTest::newRow("unknown kind") << all + QStringList{"--tasks", "einfehler,dreifehler"}
                                << "Unknown task kind 'dreifehler'; the kinds are pruefzeichen, "
                                   "einfehler, zweifehler, buendel, gf31\\.";
  QTest::newRow("no copies") << all + QStringList{"--copies", "0"}
                             << "--copies takes a number from 1 to 200, not '0'\\.";
  QTest::newRow("too many copies") << all + QStringList{"--copies", "201"}
                                   << "--copies takes a number from 1 to 200, not '201'\\.";
  QTest::newRow("bad level") << all + QStringList{"--level", "5"}
                             << "--level takes 1, 2 or 3, not '5'\\.";
  QTest::newRow("bad seed")
      << all + QStringList{"--seed", "x1"}
      << "--seed takes a whole number from 0 to 18446744073709551615, not 'x1'\\.";
  QTest::newRow("no --worksheet") << QStringList{"--moodle", "c.xml", "--copies", "3"}
                                  << "--moodle is an option of --worksheet, which is missing\\.";
  QTest::newRow("folder missing") << QStringList{"--worksheet", "a.pdf", "--solutions",
                                                 "fehlt/b.pdf"}
                                  << "Cannot write 'fehlt/b\\.pdf': .+\\.";
  QTest::newRow("a folder") << QStringList{"--worksheet", "a.pdf", "--moodle", ".runtime"}
                            << "Cannot write '\\.runtime': Is a directory\\.";
  // Even root cannot create a file in /proc: the first two are written, the third fails.
  QTest::newRow("not writable") << QStringList{"--worksheet", "a.pdf",    "--solutions",
                                               "b.pdf",       "--moodle", "/proc/korvalin-test.xml"}
                                << "Cannot write '/proc/korvalin-test\\.xml': .+\\.";
  QTest::newRow("same file twice")
      << QStringList{"--worksheet", "a.pdf", "--solutions", "./a.pdf"}
      << "'a\\.pdf' and '\\./a\\.pdf' name the same file; each output needs its own\\.";
}

void TWorksheetCommandTest::refuses() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  QCOMPARE(Run(arguments), 2);
  QCOMPARE(Out_, QString());
  const QRegularExpression line(QStringLiteral("^korvalin: ") + message + QStringLiteral("\\n$"));
  QVERIFY2(line.match(Err_).hasMatch(), qPrintable(Err_));
  // Nothing written, not even a temporary file: only the runtime folder the test made.
  QCOMPARE(QDir(Folder_->path())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral(".runtime")});
}

}  // namespace korvalin

QTEST_GUILESS_MAIN(korvalin::TWorksheetCommandTest)
#include "worksheet_command_test.moc"
