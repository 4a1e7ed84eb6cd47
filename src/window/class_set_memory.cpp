/*
 * Stores the worksheet dialog's choices as keys of one settings group and reads them back. Save
 * and Load share the key names and the comma-separated list of task kinds, so a change to either
 * must be made in both. Load checks the kinds, the numbers and the seed one by one, so one bad
 * value does not cost the others.
 */
#include "class_set_memory.h"

#include <QStringList>
#include <algorithm>
#include <string>

#include "user_settings.h"

namespace korvalin {

namespace {

const QString Group = QStringLiteral("Arbeitsblaetter");

QString Name(TTaskKind kind) {
  const std::string_view name = TaskKindName(kind);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Rejects rather than clamps: a level of 4 in the range 1 to 3 gives no value, as does a missing
// key or text that is not a number, and the caller keeps its default.
std::optional<int> ReadInt(const QSettings& settings, const QString& key, int first, int last) {
  bool ok = false;
  const int value = settings.value(key).toInt(&ok);
  if (!ok || value < first || value > last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TClassSetChoices> TSettingsClassSetMemory::Load() const {
  QSettings settings = UserSettings();
  settings.beginGroup(Group);
  // No key at all means that nothing was saved yet; a single key is enough to go on with defaults
  // for the rest.
  if (settings.childKeys().isEmpty()) return std::nullopt;
  TClassSetChoices choices;
  std::vector<TTaskKind> kinds;
  for (const QString& name : settings.value(QStringLiteral("Aufgaben")).toString().split(',')) {
    const std::optional<TTaskKind> kind = TaskKindFromName(name.toStdString());
    // Unknown names and repeats are dropped, and the order of first appearance is kept.
    if (kind && std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
  }
  // If no kind was recognised, the default of all kinds stays.
  if (!kinds.empty()) choices.Kinds = kinds;
  choices.Level = ReadInt(settings, QStringLiteral("Stufe"), 1, 3).value_or(choices.Level);
  choices.Copies =
      ReadInt(settings, QStringLiteral("Blaetter"), 1, MaxClassSetCopies).value_or(choices.Copies);
  bool seed_ok = false;
  const std::uint64_t seed =
      settings.value(QStringLiteral("Seed")).toString().toULongLong(&seed_ok);
  // A stored 0 is a valid seed and is kept; only text that does not parse draws a new one.
  choices.Seed = seed_ok ? seed : ChooseClassSetSeed();
  choices.Files.Worksheets = settings.value(QStringLiteral("DateiArbeitsblaetter")).toString();
  choices.Files.Solutions = settings.value(QStringLiteral("DateiLoesungen")).toString();
  choices.Files.Moodle = settings.value(QStringLiteral("DateiMoodle")).toString();
  return choices;
}

void TSettingsClassSetMemory::Save(const TClassSetChoices& choices) {
  QSettings settings = UserSettings();
  settings.beginGroup(Group);
  QStringList kinds;
  for (const TTaskKind kind : choices.Kinds)
    kinds.append(Name(kind));
  settings.setValue(QStringLiteral("Aufgaben"), kinds.join(','));
  settings.setValue(QStringLiteral("Stufe"), choices.Level);
  settings.setValue(QStringLiteral("Blaetter"), choices.Copies);
  // As text: QSettings would write a 64-bit number in a form of its own.
  settings.setValue(QStringLiteral("Seed"), QString::number(choices.Seed));
  settings.setValue(QStringLiteral("DateiArbeitsblaetter"), choices.Files.Worksheets);
  settings.setValue(QStringLiteral("DateiLoesungen"), choices.Files.Solutions);
  settings.setValue(QStringLiteral("DateiMoodle"), choices.Files.Moodle);
}

}  // namespace korvalin
