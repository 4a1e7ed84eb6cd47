/*
 * Turns the program's arguments into a TCommandLineOutcome and carries out the one job that needs
 * no window. ReadCommandLine registers the options, refuses what it cannot use, answers help and
 * version, and passes --worksheet with its companions to ReadClassSet, which builds a
 * TClassSetJob. RunClassSetJob later takes such a job, writes its files and returns a second
 * outcome. Neither prints or ends the program: text and exit code travel in the outcome, and the
 * first bad value found ends the reading with an error outcome.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvalin {

namespace {

// TakesValue has to agree with what Qt expects. If "platform" were marked false, the xcb of
// "-platform xcb" would be left over as a positional argument and ReadCommandLine would refuse it.
struct TQtOption {
  const char* Name;
  bool TakesValue;
};

// The options that QGuiApplication and QApplication read themselves, on X11 and Wayland. They are
// known to the parser only so that it does not call them unknown, and are not listed in --help.
constexpr TQtOption QtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"qwindowicon", true},
                                   {"qwindowtitle", true},
                                   {"session", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"display", true},
                                   {"geometry", true},
                                   {"reverse", false},
                                   {"widgetcount", false},
                                   {"nograb", false},
                                   {"dograb", false},
                                   {"sync", false}};

// For a command line that cannot be parsed at all or holds a stray argument, hence the pointer to
// --help, which ClassSetError leaves out.
QString UsageError(const QString& message) {
  return QStringLiteral("korvalin: %1\nTry 'korvalin --help' for more information.\n").arg(message);
}

// A bad value of the class-set options: one line that names the option and what it takes.
TCommandLineOutcome ClassSetError(const QString& message) {
  // The fields are set by position: the second is the text of a successful exit, the third the
  // error text, the fourth the exit code.
  return {TCommandLineOutcome::TAction::Exit,
          {},
          QStringLiteral("korvalin: %1\n").arg(message),
          CommandLineUsageError,
          {}};
}

// Built from AllTaskKinds on each call, so the help text and the error for an unknown kind follow
// that list without being edited.
QString KindNames() {
  QStringList names;
  for (const TTaskKind kind : AllTaskKinds) {
    const std::string_view name = TaskKindName(kind);
    names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  return names.join(QStringLiteral(", "));
}

// The options of a class set, and reading them into a job.
struct TClassSetOptions {
  // The same option objects serve for registering and for asking the parser afterwards. A new
  // option has to be added to AddTo as well, and to the list in ReadCommandLine that refuses
  // options given without --worksheet.
  QCommandLineOption Worksheet{QStringLiteral("worksheet"),
                               QStringLiteral("Write a class set of worksheets (A4, one sheet or "
                                              "more per student) to <file> and exit."),
                               QStringLiteral("file")};
  QCommandLineOption Solutions{
      QStringLiteral("solutions"),
      QStringLiteral("With --worksheet: write every task's full working to <file>."),
      QStringLiteral("file")};
  QCommandLineOption Moodle{
      QStringLiteral("moodle"),
      QStringLiteral("With --worksheet: write the same tasks as Moodle XML questions to <file>."),
      QStringLiteral("file")};
  QCommandLineOption Copies{
      QStringLiteral("copies"),
      QStringLiteral("With --worksheet: the number of sheets, 1 to 200 (default 1)."),
      QStringLiteral("n")};
  QCommandLineOption Seed{QStringLiteral("seed"),
                          QStringLiteral("With --worksheet: the seed the tasks are made from; the "
                                         "same seed gives the same sheets (default: one is "
                                         "chosen and printed)."),
                          QStringLiteral("s")};
  QCommandLineOption Tasks{QStringLiteral("tasks"),
                           QStringLiteral("With --worksheet: the task kinds on every sheet, in "
                                          "this order, separated by commas (default: all of %1).")
                               .arg(KindNames()),
                           QStringLiteral("kinds")};
  QCommandLineOption Level{QStringLiteral("level"),
                           QStringLiteral("With --worksheet: the level of difficulty, 1, 2 or 3 "
                                          "(default 1)."),
                           QStringLiteral("level")};

  void AddTo(QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&Worksheet, &Solutions, &Moodle, &Copies, &Seed, &Tasks, &Level})
      parser.addOption(*option);
  }
};

using TJobOrError = std::variant<TClassSetJob, TCommandLineOutcome>;

// Takes the job by value and hands it back with the kinds appended in the order given, which
// becomes their order on the sheet. Names are not trimmed and empty pieces are kept: "a,,b" is
// looked up as "a", "" and "b".
TJobOrError ReadKinds(const QString& list, TClassSetJob job) {
  for (const QString& name : list.split(QLatin1Char(','))) {
    const std::string utf8 = name.toStdString();
    const std::optional<TTaskKind> kind = TaskKindFromName(utf8);
    if (!kind) {
      return ClassSetError(
          QStringLiteral("Unknown task kind '%1'; the kinds are %2.").arg(name, KindNames()));
    }
    // Keeps each kind at most once in the request, so a repeated name is an error and is not
    // silently dropped.
    if (std::find(job.Request.Kinds.begin(), job.Request.Kinds.end(), *kind) !=
        job.Request.Kinds.end()) {
      return ClassSetError(QStringLiteral("Task kind '%1' is given twice.").arg(name));
    }
    job.Request.Kinds.push_back(*kind);
  }
  return job;
}

// Gives either a complete job or the error for the first bad value, in the order files, copies,
// level, seed, kinds. Expects --worksheet to be set, which the caller has checked.
TJobOrError ReadClassSet(const QCommandLineParser& parser, const TClassSetOptions& options) {
  TClassSetJob job;
  for (const QCommandLineOption* option :
       {&options.Worksheet, &options.Solutions, &options.Moodle}) {
    // An option that is absent also has an empty value, so "--solutions=" would otherwise pass for
    // no solutions wanted.
    if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
      return ClassSetError(
          QStringLiteral("--%1 needs a file name.").arg(option->names().constFirst()));
    }
  }
  // A file option that was not given leaves an empty name here.
  job.Files = {parser.value(options.Worksheet), parser.value(options.Solutions),
               parser.value(options.Moodle)};

  job.Request.Copies = 1;
  if (parser.isSet(options.Copies)) {
    const QString value = parser.value(options.Copies);
    bool ok = false;
    const int copies = value.toInt(&ok);
    // toInt skips blanks around the number, so the comparison with the trimmed text is what
    // refuses " 5". A number too large for int clears ok.
    if (!ok || copies < 1 || copies > MaxClassSetCopies || value.trimmed() != value) {
      return ClassSetError(QStringLiteral("--copies takes a number from 1 to %1, not '%2'.")
                               .arg(MaxClassSetCopies)
                               .arg(value));
    }
    job.Request.Copies = copies;
  }

  job.Request.Level = 1;
  if (parser.isSet(options.Level)) {
    const QString value = parser.value(options.Level);
    // Compared as text, so "01" and "+1" are refused and the conversion below cannot fail.
    if (value != QStringLiteral("1") && value != QStringLiteral("2") &&
        value != QStringLiteral("3"))
      return ClassSetError(QStringLiteral("--level takes 1, 2 or 3, not '%1'.").arg(value));
    job.Request.Level = value.toInt();
  }

  if (parser.isSet(options.Seed)) {
    const QString value = parser.value(options.Seed);
    bool ok = false;
    const std::uint64_t seed = value.toULongLong(&ok);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    // Both tests are needed: 18446744073709551616 has 20 digits and matches the pattern, but
    // overflows and clears ok, while "+5" converts and is stopped by the pattern.
    if (!ok || !digits.match(value).hasMatch()) {
      return ClassSetError(
          QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615, not '%1'.")
              .arg(value));
    }
    job.Request.Seed = seed;
  } else {
    job.Request.Seed = ChooseClassSetSeed();
    // Tells RunClassSetJob to print the seed, without which the user could not make the same
    // sheets again.
    job.SeedChosen = true;
  }

  if (parser.isSet(options.Tasks)) return ReadKinds(parser.value(options.Tasks), std::move(job));
  job.Request.Kinds.assign(AllTaskKinds.begin(), AllTaskKinds.end());
  return job;
}

}  // namespace

// KORVALIN_VERSION must expand to a string literal, since QStringLiteral works on literals only.
QString VersionText() {
  return QStringLiteral(
             "Korvalin %1\n"
             "Copyright (C) 2026 Korvalin contributors\n"
             "License GPL-3.0-or-later: GNU GPL version 3 or later "
             "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n")
      .arg(QStringLiteral(KORVALIN_VERSION));
}

TCommandLineOutcome ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Korvalin shows how a Reed-Solomon code with interleaving protects a text against\n"
      "transmission errors. Without options it opens its window (German user interface).\n"
      "With --worksheet it writes a class set of worksheets for a teacher (German), each\n"
      "student with tasks of their own, without a display."));
  // Qt's own options are written with one dash (-platform xcb).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and the licence and exit."));
  parser.addOption(help);
  parser.addOption(version);
  const TClassSetOptions class_set;
  class_set.AddTo(parser);
  for (const TQtOption& qt_option : QtOptions) {
    // An option without a value name is a plain switch; setting one makes the parser take a value.
    QCommandLineOption option(QString::fromLatin1(qt_option.Name));
    if (qt_option.TakesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  using TAction = TCommandLineOutcome::TAction;
  // parse() only reports failure, where process() would print and end the program itself. That is
  // why help and version are answered by hand below.
  if (!parser.parse(arguments))
    return {TAction::Exit, {}, UsageError(parser.errorText()), CommandLineUsageError, {}};
  if (!parser.positionalArguments().isEmpty()) {
    return {TAction::Exit,
            {},
            UsageError(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst())),
            CommandLineUsageError,
            {}};
  }
  // Comes after the syntax checks but before any class-set value is read: "--help --copies 0"
  // prints the help, "--help extra" is an error.
  if (parser.isSet(help)) return {TAction::Exit, parser.helpText(), {}, 0, {}};
  if (parser.isSet(version)) return {TAction::Exit, VersionText(), {}, 0, {}};
  if (!parser.isSet(class_set.Worksheet)) {
    for (const QCommandLineOption* option :
         {&class_set.Solutions, &class_set.Moodle, &class_set.Copies, &class_set.Seed,
          &class_set.Tasks, &class_set.Level}) {
      if (parser.isSet(*option)) {
        return ClassSetError(QStringLiteral("--%1 is an option of --worksheet, which is missing.")
                                 .arg(option->names().constFirst()));
      }
    }
    // Reached with no options or with Qt's own only; the outcome keeps its default values.
    return {};
  }
  TJobOrError read = ReadClassSet(parser, class_set);
  // The variant has two alternatives, so once the error is ruled out the std::get below finds the
  // job.
  if (auto* refused = std::get_if<TCommandLineOutcome>(&read)) return *refused;
  TCommandLineOutcome outcome;
  outcome.Action = TAction::WriteClassSet;
  outcome.Job = std::get<TClassSetJob>(std::move(read));
  return outcome;
}

// Writes the files of a job that ReadCommandLine returned. A failure to write ends with the same
// exit code as a bad option, because it also goes through ClassSetError.
TCommandLineOutcome RunClassSetJob(const TClassSetJob& job) {
  using TAction = TCommandLineOutcome::TAction;
  const std::optional<TClassSetFailure> failure = WriteClassSet(job.Request, job.Files);
  if (failure) {
    // Both strings go into one arg call, which replaces the markers in a single pass, so a path
    // that itself contains "%2" is shown unchanged.
    const QString message =
        failure->Kind == TClassSetFailure::TKind::SameFile
            ? QStringLiteral("'%1' and '%2' name the same file; each output needs its own.")
                  .arg(failure->Path, failure->OtherPath)
            : QStringLiteral("Cannot write '%1': %2.").arg(failure->Path, failure->Reason);
    return ClassSetError(message);
  }
  TCommandLineOutcome outcome{TAction::Exit, {}, {}, 0, {}};
  // Printed only after the files were written, and only for a seed the program chose; one given
  // with --seed is not repeated.
  if (job.SeedChosen) outcome.Output = QStringLiteral("Seed: %1\n").arg(job.Request.Seed);
  return outcome;
}

}  // namespace korvalin
