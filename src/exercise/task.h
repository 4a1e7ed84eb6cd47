#pragma once
// Tasks for a class: every student gets a sheet of their own, with numbers drawn from a seed that
// reproduces the sheet on every machine. Each task is checked by the real codes before it is
// handed out, and its answers and its working come from them. No toolkit: the worksheets, the
// solution sheets and the command line lay the tasks out.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

enum class TTaskKind { Pruefzeichen, Einfehler, Zweifehler, Buendel, Gf31 };

// The kind's name on the command line: "pruefzeichen", "einfehler", ...
std::string_view TaskKindName(TTaskKind kind);
// The kind of an exact lower-case name; no value for any other text.
std::optional<TTaskKind> TaskKindFromName(std::string_view name);

inline constexpr std::array AllTaskKinds{TTaskKind::Pruefzeichen, TTaskKind::Einfehler,
                                         TTaskKind::Zweifehler, TTaskKind::Buendel,
                                         TTaskKind::Gf31};

// One number or word the student must give.
struct TTaskAnswer {
  std::string Question;  // German, UTF-8: what is asked ("S₁", "Position des Fehlers")
  std::string Value;     // the answer as shown: "17", "keine", "A", "HAUS"
  bool Numeric = true;   // a number (Moodle NUMERICAL) or a word (SHORTANSWER)
};

struct TTask {
  TTaskKind Kind{};
  int Level = 1;                     // 1..3 (kinds with two levels treat 3 as 2)
  std::uint64_t Seed = 0;            // the class set's seed
  int Sheet = 1;                     // 1-based sheet (= copy) number
  int Number = 1;                    // 1-based number of the task on its sheet
  std::string Title;                 // "Prüfzeichen berechnen"
  std::string CodeName;              // "1-Fehler-Korrektur" / "2-Fehler-Korrektur", empty for gf31
  std::string Statement;             // German task text, UTF-8; a given word in „…“
  std::vector<TTaskAnswer> Answers;  // in the order they are asked
  std::vector<std::string> Working;  // the full solution, one line each (the Rechenweg's steps)
  bool NeedsAlphabet = false;        // the sheet prints the alphabet table
  bool NeedsSquares = false;         // the sheet prints the squares modulo 31
};

struct TClassSetRequest {
  std::vector<TTaskKind> Kinds;  // in this order on every sheet; empty means all five
  int Level = 1;
  std::uint64_t Seed = 0;
  int Copies = 1;  // 1..200
};

// Sheet s (index s-1) holds one task per kind, in the order of Kinds. Pure function of the
// request: a kind's task on sheet s depends only on the kind, the level, the seed and s, not on
// the other kinds asked for nor on the number of copies.
std::vector<std::vector<TTask>> MakeClassSet(const TClassSetRequest& request);

}  // namespace korvalin
