#pragma once
// Bursts of wrong characters sent through the real coding pipeline, with and without
// interleaving: the measurement behind the chart in the help ("Fehlerbündel").
//
// A burst of length b overtypes b consecutive characters, each by a different character of the
// alphabet. With interleaving they are consecutive in the interleaved text, exactly as a user
// overtypes them in the window. Without interleaving they are consecutive in the code text, as
// if the code words had been sent one after the other. The pipeline always interleaves, so the
// second case is made by overtyping those characters of the interleaved text that de-interleave
// onto the consecutive code text positions; the positions come from the pipeline's own column
// reading, applied to a text of position numbers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline.h"

namespace korvalin {

// The text, seed and number of runs per burst length of the chart in the help. The chart page
// (help/diagramm.html) quotes the text and its numbers of code words.
inline constexpr std::u32string_view ChartText =
    U"AM RAND DES WALDES STAND EIN ALTER TURM. EIN JUNGER FUNKER STIEG JEDEN ABEND HINAUF UND "
    U"SCHICKTE SEINE NACHRICHTEN INS TAL. ABER DER WIND WAR LAUT, UND MANCHMAL KAM NUR DIE HALBE "
    U"BOTSCHAFT AN. WAS TUN? ER LERNTE, SEINE WORTE GUT ZU SICHERN!";
inline constexpr std::uint32_t ChartSeed = 31;
inline constexpr int ChartRuns = 200;

enum class TBurstPlace : std::uint8_t {
  Interleaved,  // consecutive characters of the interleaved text
  CodeOrder,    // consecutive characters of the code text: no interleaving
};

// A pipeline that has encoded and interleaved one text and waits in stage 2, from which any
// number of damaged runs are finished.
class TBurstRig {
 public:
  TBurstRig(std::u32string_view text, bool two_error_mode);

  std::size_t Words() const { return Ready_.CodeText().size() / Ready_.CodeLength(); }
  // Characters of the code text, which is as long as the interleaved text.
  std::size_t Length() const { return Ready_.CodeText().size(); }
  const TCodingPipeline& Ready() const { return Ready_; }

  // Overtypes values.size() consecutive characters from `start` (0-based, in the text `place`
  // names): the symbol of each is raised by its error value 1..30 modulo 31, which gives each
  // time a different alphabet character. Then runs "Interleaving retour" and "Decodieren" on a
  // copy of the waiting pipeline and returns that copy.
  // Throws std::out_of_range for a burst that does not fit into the text and
  // std::invalid_argument for an error value outside 1..30.
  TCodingPipeline Run(TBurstPlace place, std::size_t start,
                      std::span<const std::uint8_t> values) const;

  // Whether the run gave back the text exactly.
  bool Repaired(const TCodingPipeline& finished) const {
    return finished.OutputText() == Ready_.InputText();
  }

 private:
  TCodingPipeline Ready_;
  std::vector<std::size_t> InterleavedAt_;  // code text position -> interleaved text position
};

struct TBurstPoint {
  std::size_t Length = 0;  // burst length b in characters
  int Runs = 0;
  int RepairedInterleaved = 0;  // runs with interleaving that gave back the text exactly
  int RepairedCodeOrder = 0;    // the same bursts without interleaving
};

struct TBurstCurve {
  bool TwoErrorMode = false;
  std::size_t Words = 0;            // W, the number of code words of the text
  std::vector<TBurstPoint> Points;  // b = 1 .. 3W in this order
};

// For b = 1 .. 3W, `runs` random bursts of length b: a start drawn uniformly among the positions
// at which the burst fits, and an error value drawn uniformly in 1..30 for each character. Each
// burst is run once with and once without interleaving, so the two curves see the same bursts.
// The random numbers come from std::mt19937 seeded with `seed`, drawn without the library's
// distributions, so the numbers are the same with every standard library.
TBurstCurve MeasureBursts(std::u32string_view text, bool two_error_mode, int runs,
                          std::uint32_t seed);

}  // namespace korvalin
