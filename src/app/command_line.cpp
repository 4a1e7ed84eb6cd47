#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace korvalin {

namespace {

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

QString UsageError(const QString& message) {
  return QStringLiteral("korvalin: %1\nTry 'korvalin --help' for more information.\n").arg(message);
}

}  // namespace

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
      "transmission errors. Without options it opens its window (German user interface)."));
  // Qt's own options are written with one dash (-platform xcb).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and the licence and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const TQtOption& qt_option : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt_option.Name));
    if (qt_option.TakesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  using TAction = TCommandLineOutcome::TAction;
  if (!parser.parse(arguments))
    return {TAction::Exit, {}, UsageError(parser.errorText()), CommandLineUsageError};
  if (!parser.positionalArguments().isEmpty()) {
    return {TAction::Exit,
            {},
            UsageError(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst())),
            CommandLineUsageError};
  }
  if (parser.isSet(help)) return {TAction::Exit, parser.helpText(), {}, 0};
  if (parser.isSet(version)) return {TAction::Exit, VersionText(), {}, 0};
  return {};
}

}  // namespace korvalin
