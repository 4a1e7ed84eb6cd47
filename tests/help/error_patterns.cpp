/*
 * Finds by exhaustive trial what a decoder makes of a given number of wrong characters.
 * CountPatterns picks the code, runs Count for it and keeps the result for later calls with the
 * same arguments. Count starts from the all-zero word, so the received word is the error pattern
 * itself, and a repair is right exactly when it leads back to all zeros. Each pattern is decoded
 * once and sorted by the decoder's verdict, or by comparing the corrected word when the decoder
 * claims a repair.
 */
#include "error_patterns.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "gf31.h"

namespace korvalin {
namespace {

template <typename Code>
TPatternCounts Count(int errors) {
  constexpr std::size_t n = Code::CodeLength;
  Code code;
  TPatternCounts counts;
  // The minima start at the word length, which no later count of positions in the word exceeds, so
  // the first wrong repair replaces it.
  counts.Spoiled2Min = counts.Spoiled1Min = n;
  std::vector<std::size_t> positions(static_cast<std::size_t>(errors));
  std::vector<std::int32_t> values(static_cast<std::size_t>(errors), 1);
  std::u32string word(n, CharOf(0));
  char32_t data[Code::DataLength];
  // Every set of positions p[0] < p[1] < ..., then every tuple of values 1..30.
  const auto each_value = [&](const auto& visit) {
    std::fill(values.begin(), values.end(), 1);
    while (true) {
      visit();
      std::size_t i = 0;
      // Counts like an odometer with the first value fastest: for two errors (1,1), (2,1) to
      // (30,1), then (1,2), ending after (30,30), which makes 900 visits.
      while (i < values.size() && values[i] == FieldOrder - 1)
        values[i++] = 1;
      if (i == values.size()) return;
      ++values[i];
    }
  };
  std::vector<bool> chosen(n, false);
  // The marks must start at the end, the lowest ordering, or next_permutation would miss sets of
  // positions.
  std::fill(chosen.end() - errors, chosen.end(), true);
  do {
    std::size_t k = 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (chosen[j]) positions[k++] = j;
    }
    // A return inside this lambda ends one pattern, not the whole count.
    each_value([&] {
      std::fill(word.begin(), word.end(), CharOf(0));
      for (std::size_t i = 0; i < positions.size(); ++i)
        word[positions[i]] = CharOf(static_cast<std::uint8_t>(values[i]));
      const TWordReport report = code.DecodeInto(word, data);
      ++counts.All;
      switch (report.Verdict) {
        case TDecodeVerdict::Clean:
          ++counts.Unseen;
          return;
        case TDecodeVerdict::NoSquareRoot:
        case TDecodeVerdict::LocationOutsideWord:
          ++counts.Flagged;
          return;
        case TDecodeVerdict::EqualLocations:
          ++counts.Equal;
          return;
        case TDecodeVerdict::Incomplete:
          throw std::invalid_argument("a whole word reported as incomplete");
        case TDecodeVerdict::CorrectedOne:
        case TDecodeVerdict::CorrectedTwo:
          break;
      }
      // The corrected word: each located error value taken off its position.
      std::u32string corrected = word;
      std::int64_t spoiled = 0;
      for (std::size_t i = 0; i < report.LocatedCount; ++i) {
        const auto pos = static_cast<std::size_t>(report.Located[i].Pos);
        // The difference can be negative: 5 taken off a 0 gives -5, which has to become 26 before
        // the cast.
        corrected[pos] = CharOf(
            static_cast<std::uint8_t>(Reduce31(SymbolOf(corrected[pos]) - report.Located[i].Mag)));
        if (!chosen[pos]) ++spoiled;
      }
      if (corrected == std::u32string(n, CharOf(0))) {
        ++counts.Right;
        return;
      }
      // Codeword overlaps Wrong1 and Wrong2, so the sum below leaves it out.
      if (code.IsCodeWord(corrected)) ++counts.Codeword;
      const bool two = report.Verdict == TDecodeVerdict::CorrectedTwo;
      ++(two ? counts.Wrong2 : counts.Wrong1);
      auto& low = two ? counts.Spoiled2Min : counts.Spoiled1Min;
      auto& high = two ? counts.Spoiled2Max : counts.Spoiled1Max;
      low = std::min(low, spoiled);
      high = std::max(high, spoiled);
    });
  } while (std::next_permutation(chosen.begin(), chosen.end()));
  // Without a wrong repair the minimum would still hold the word length.
  if (counts.Wrong2 == 0) counts.Spoiled2Min = 0;
  if (counts.Wrong1 == 0) counts.Spoiled1Min = 0;
  const std::int64_t sum =
      counts.Right + counts.Flagged + counts.Equal + counts.Wrong2 + counts.Wrong1 + counts.Unseen;
  if (sum != counts.All) throw std::invalid_argument("the outcomes do not add up to all patterns");
  return counts;
}

}  // namespace

TPatternCounts CountPatterns(bool two_error_code, int errors) {
  if (errors < 1 || errors > 3) throw std::invalid_argument("1 to 3 errors only");
  // Each count is computed once: a page states several of them, and the checks read each often.
  static std::map<std::pair<bool, int>, TPatternCounts> known;
  const auto key = std::pair{two_error_code, errors};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  const TPatternCounts counts = two_error_code ? Count<TRSC>(errors) : Count<TRSC1>(errors);
  known.emplace(key, counts);
  return counts;
}

}  // namespace korvalin
