#pragma once
// How each decoder ends on every pattern of a few wrong characters: every choice of positions
// in a code word and of error values that are not 0. The decoders are linear, so their verdict
// depends on the errors alone (through the syndromes); the patterns are added to the code word
// of all A (all symbols 0). The help states these shares; a test computes them, none is typed.

#include <cstdint>

namespace korvalin {

struct TPatternCounts {
  std::int64_t All = 0;
  std::int64_t Right = 0;     // corrected back to the code word sent
  std::int64_t Flagged = 0;   // found not correctable: no root, or a position outside the word
  std::int64_t Equal = 0;     // found not correctable: both computed positions equal
  std::int64_t Wrong2 = 0;    // miscorrected by a two-error correction
  std::int64_t Wrong1 = 0;    // miscorrected by a one-error correction
  std::int64_t Unseen = 0;    // passed as error-free although changed
  std::int64_t Codeword = 0;  // of the miscorrections: how many gave a code word
  // Of the miscorrections: the fewest and most characters that were right before and were
  // changed by the decoder, for two-error and one-error corrections.
  std::int64_t Spoiled2Min = 0, Spoiled2Max = 0;
  std::int64_t Spoiled1Min = 0, Spoiled1Max = 0;
};

// All patterns of exactly `errors` wrong characters for the single-error code (two_error_code
// false) or the double-error code. Throws std::invalid_argument when the counts do not add up
// to all patterns or for more than three errors (the enumeration would take too long).
TPatternCounts CountPatterns(bool two_error_code, int errors);

}  // namespace korvalin
