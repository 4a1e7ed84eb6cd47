#pragma once
// Where the window marks a run's damage and repair, computed from the pipeline's texts and its
// per-word decoding reports. The marks are background colours only; no text changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline.h"

namespace korvalin {

enum class TMarkKind : std::uint8_t {
  WordStripe,     // every second code word, so that the word boundaries can be seen
  Damaged,        // differs from the text as the pipeline produced it: the user overtyped it
  Corrected,      // the decoder changed this character
  Uncorrectable,  // a code word that the decoder found not correctable (the whole word)
  WrongOutput,    // an output character that differs from the character that was encoded
};

// Characters [Start, Start + Length) of a box's text, 0-based.
struct TMarkRange {
  std::size_t Start = 0;
  std::size_t Length = 0;
  TMarkKind Kind = TMarkKind::Damaged;
  bool operator==(const TMarkRange&) const = default;
};

struct TRepairMarks {
  std::vector<TMarkRange> Code;
  std::vector<TMarkRange> Interleaved;
  std::vector<TMarkRange> Deinterleaved;
  std::vector<TMarkRange> Output;
};

// The marks of the pipeline's current state. `interleaved_now` is the interleaved text as the
// box holds it at this moment (it may be overtyped live in stage 2). The ranges of a box come in
// painting order: word stripes, words not correctable, damaged characters, corrections; within
// a kind they ascend and do not overlap.
TRepairMarks ComputeRepairMarks(const TCodingPipeline& pipeline,
                                std::u32string_view interleaved_now);

// The interleaved box's part of the marks alone, for marking live while the user overtypes.
std::vector<TMarkRange> ComputeInterleavedMarks(const TCodingPipeline& pipeline,
                                                std::u32string_view interleaved_now);

// The positions where two texts differ, as ranges of `kind` (compared over the shorter length).
void AppendDifferences(std::u32string_view text, std::u32string_view reference, TMarkKind kind,
                       std::vector<TMarkRange>& out);

// A German description of code word `index` (0-based) of the run that is shown, for a tooltip:
// its number and, once it has been decoded, the syndromes, the decoder's case and what it
// corrected or why it could not.
std::u32string DescribeCodeWord(const TCodingPipeline& pipeline, std::size_t index);

}  // namespace korvalin
