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

// The kinds of task and what their levels ask:
//   Pruefzeichen: the data sums and check characters of a data word; level 1 with the
//                 single-error code, 2 (and 3) with the double-error code.
//   Einfehler:    a word of the single-error code with one wrong character: S0, S1, the position,
//                 the error value, the data; level 1 damages a data character, 2 (and 3) any.
//   Zweifehler:   a word of the double-error code: level 1 two errors in case A, level 2 two
//                 errors in case B or C, level 3 three errors that the decoder changes into a
//                 wrong word or rejects, with what it does and why.
//   Buendel:      a burst in the interleaved text: the number of code words, the wrong characters
//                 of each, and whether it is repaired for sure; level 1 with the single-error
//                 code, 2 (and 3) with the double-error code.
//   Gf31:         level 1 an inverse and a quotient, 2 (and 3) a quotient and a square root.
enum class TTaskKind { Pruefzeichen, Einfehler, Zweifehler, Buendel, Gf31 };

// The kind's name on the command line: "pruefzeichen", "einfehler", ...
std::string_view TaskKindName(TTaskKind kind);
// The kind of an exact lower-case name; no value for any other text.
std::optional<TTaskKind> TaskKindFromName(std::string_view name);
// The kind in German words, UTF-8, for a dialog or a header line: "Prüfzeichen berechnen", ...
std::string_view TaskKindTitle(TTaskKind kind);
// How many levels a kind has: 3 for Zweifehler, 2 for the others (which treat 3 as 2).
int TaskLevels(TTaskKind kind);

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
// the other kinds asked for nor on the number of copies. A sheet's task differs from those of
// the sheets before it wherever the kind has enough tasks. Level and Copies outside their range
// count as the nearest value in it. Takes one or two milliseconds per task; throws std::logic_error
// only for a fault of the program (a task that the codes would contradict is never handed out).
std::vector<std::vector<TTask>> MakeClassSet(const TClassSetRequest& request);

}  // namespace korvalin
