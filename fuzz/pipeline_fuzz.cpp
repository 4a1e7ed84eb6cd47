// Fuzzes whole runs of the coding pipeline as the window drives them: the input chooses the code,
// the text, the characters overtyped in the interleaved text and a change of its length. At every
// stage, and after the code for the next run is switched, what the windows show of the run is
// checked too: the Rechenweg, the repair marks and the code word descriptions (view_checks.h).
// The decoding stage, which screens the words in blocks, is compared with the word-by-word path.
//
// Input layout (code points as in fuzz_input.h):
//   byte 0   bit 0: double-error code; bit 1: switch the code for the second run;
//            bits 2-3: change of the interleaved text's length, 1 truncate, 2 append, else none;
//            bit 4: the second run gets the same edits as the first (else none)
//   byte 1   number of overtypings (low 5 bits)
//   per overtyping: position (2 bytes, little-endian, modulo the text's length), code point
//   truncate: the new length (2 bytes, little-endian, modulo the text's length + 1)
//   append:   number of code points (1 byte, low 5 bits), the code points
//   the rest: the input text (may be empty)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "fuzz_input.h"
#include "pipeline.h"
#include "view_checks.h"
#include "word_report.h"

namespace korvalin::fuzz {
namespace {

struct TEdits {
  std::vector<std::pair<std::uint16_t, char32_t>> Overtypings;
  bool Truncate = false;
  std::uint16_t TruncateTo = 0;
  std::u32string Appended;
};

struct TSnapshot {
  std::u32string Input, Code, Interleaved, Deinterleaved, Output, Status;
  std::vector<TWordReport> Reports;
  std::int32_t PadCount;
  TStage Stage;
  TDecodeCounts Counts;

  explicit TSnapshot(const TCodingPipeline& p)
      : Input(p.InputText()),
        Code(p.CodeText()),
        Interleaved(p.InterleavedText()),
        Deinterleaved(p.DeinterleavedText()),
        Output(p.OutputText()),
        Status(p.StatusLine()),
        Reports(p.WordReports()),
        PadCount(p.PadCount()),
        Stage(p.Stage()),
        Counts(p.Counts()) {}
};

bool SameReports(const std::vector<TWordReport>& a, const std::vector<TWordReport>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Verdict != b[i].Verdict || a[i].Case != b[i].Case ||
        a[i].Syndromes != b[i].Syndromes || a[i].LocatedCount != b[i].LocatedCount) {
      return false;
    }
  }
  return true;
}

// A Step with an empty input: the refusal, and no text, report or counter changes.
void CheckRefusal(TCodingPipeline& p) {
  CHECK(p.Stage() == TStage::Encode);
  p.SetInputText(U"");
  p.SetInterleavedText(p.InterleavedText());
  const TSnapshot before(p);
  CHECK(p.Step() == TCodingPipeline::RefusalText);
  const TSnapshot after(p);
  CHECK(after.Input.empty());
  CHECK(after.Code == before.Code);
  CHECK(after.Interleaved == before.Interleaved);
  CHECK(after.Deinterleaved == before.Deinterleaved);
  CHECK(after.Output == before.Output);
  CHECK(after.Status == before.Status);
  CHECK(SameReports(after.Reports, before.Reports));
  CHECK(after.PadCount == before.PadCount);
  CHECK(after.Stage == TStage::Encode);
  CHECK(after.Counts == before.Counts);
  CHECK(p.FocusTarget() == TFocusTarget::ftNone);
}

// The window's Step: it copies both editable texts in first.
void StepAsWindow(TCodingPipeline& p, const std::u32string& input, const std::u32string& shown,
                  TStage stage_after) {
  const auto stage_before = static_cast<int>(p.Stage());
  CHECK(stage_before < 4);
  p.SetInputText(input);
  p.SetInterleavedText(shown);
  CHECK(p.Step().empty());
  CHECK(p.Stage() == stage_after);
  CHECK(static_cast<int>(p.Stage()) == (stage_before + 1) % 4);
}

struct TCounts {
  std::int32_t One = 0, Two = 0, Uncorrectable = 0;
};

TCounts CountsOf(const TCodingPipeline& p) {
  const TDecodeCounts& c = p.Counts();
  return {c.SingleCorrections, c.DoubleCorrections, c.Uncorrectable};
}

template <class Code>
std::u32string EncodeWordByWord(std::u32string_view padded) {
  const Code code;
  std::u32string out;
  for (std::size_t at = 0; at < padded.size(); at += Code::DataLength)
    out += code.Encode(padded.substr(at, Code::DataLength));
  return out;
}

// What the decoding stage gives when every word of the de-interleaved text goes through the
// word-by-word path: its characters without the filler blanks, its counters and its reports.
template <class Code>
void CheckDecodedWordByWord(const TCodingPipeline& p) {
  constexpr std::size_t n = Code::CodeLength;
  const std::u32string_view received = p.DeinterleavedText();
  const std::size_t whole = received.size() / n * n;
  Code code;
  std::u32string out;
  std::vector<TWordReport> reports;
  code.DecodeTextWordByWord(received.substr(0, whole), out, &reports);
  if (whole < received.size())
    reports.push_back(code.DecodeIncomplete(received.substr(whole), out));
  out.resize(out.size() - std::min(out.size(), static_cast<std::size_t>(p.PadCount())));
  CHECK(out == p.OutputText());
  CHECK(code.Counts() == p.Counts());
  CHECK(reports.size() == p.WordReports().size());
  for (std::size_t w = 0; w < reports.size(); ++w)
    CHECK(SameReport(reports[w], p.WordReports()[w]));
}

// One run of four Steps over a non-empty input, with the edits made in stage 2. The Rechenweg is
// built for word `pick` modulo two more than the run has (so one beyond the last too), and once
// decoded also for the word of the first overtyping.
void RunCycle(TCodingPipeline& p, const std::u32string& input, const TEdits& edits,
              std::uint32_t pick) {
  const bool two = p.TwoErrorMode();
  const std::size_t n = p.CodeLength();
  const std::size_t a = p.DataLength();
  const std::size_t r = n - a;
  const std::size_t t = two ? 2 : 1;  // errors per word within the code's reach
  const TSnapshot start(p);

  // Stage 0: pad and encode.
  CHECK(p.ModeGroupEnabled());
  StepAsWindow(p, input, p.InterleavedText(), TStage::Interleave);
  const std::size_t words = (input.size() + a - 1) / a;
  const std::size_t pad = words * a - input.size();
  CHECK(p.PadCount() == static_cast<std::int32_t>(pad));
  std::u32string padded = input;
  padded.append(pad, U' ');
  const std::u32string code =
      two ? EncodeWordByWord<TRSC>(padded) : EncodeWordByWord<TRSC1>(padded);
  CHECK(p.CodeText() == code);
  CHECK(p.InterleavedText().empty() && p.DeinterleavedText().empty() && p.OutputText().empty());
  CHECK(p.WordReports().empty());
  CHECK(p.ButtonCaption() == U"Interleaving");
  CHECK(!p.ModeGroupEnabled());
  CHECK(!p.InterleavedEditable());
  const std::vector<std::size_t> picked{pick % (words + 2)};
  std::vector<std::size_t> chosen = picked;
  if (!edits.Overtypings.empty())
    chosen.push_back(edits.Overtypings[0].first % code.size() % words);
  CheckViews(p, p.InterleavedText(), TWalks::Encoding, picked);

  // Stage 1: interleave. Position q of the interleaved text is position q / W of word q mod W.
  StepAsWindow(p, input, p.InterleavedText(), TStage::Deinterleave);
  const std::u32string interleaved = p.InterleavedText();
  CHECK(interleaved.size() == code.size());
  const auto code_index = [&](std::size_t q) { return (q % words) * n + q / words; };
  for (std::size_t q = 0; q < interleaved.size(); ++q)
    CHECK(interleaved[q] == code[code_index(q)]);
  CHECK(p.InterleavedEditable() && p.HintVisible());
  CHECK(p.FocusTarget() == TFocusTarget::ftInterleaved);
  CHECK(p.ButtonCaption() == U"Interleaving retour");
  CheckViews(p, interleaved, TWalks::None, chosen);

  // The user's edits.
  std::u32string shown = interleaved;
  for (const auto& [position, ch] : edits.Overtypings)
    shown[position % shown.size()] = ch;
  if (edits.Truncate) shown.resize(edits.TruncateTo % (shown.size() + 1));
  shown += edits.Appended;
  const bool same_length = shown.size() == interleaved.size();
  // Marked while the user types, before the pipeline sees the edited text.
  CheckViews(p, shown, TWalks::None, chosen);

  // Stage 2: de-interleave into columns of the edited text's number of whole words.
  StepAsWindow(p, input, shown, TStage::Decode);
  const std::u32string received = p.DeinterleavedText();
  CHECK(received.size() == (shown.size() < n ? 0 : shown.size()));
  if (same_length) {
    for (std::size_t q = 0; q < shown.size(); ++q)
      CHECK(received[code_index(q)] == shown[q]);
  }
  CHECK(!p.InterleavedEditable() && !p.HintVisible());
  CHECK(p.ButtonCaption() == U"Decodieren");
  CheckViews(p, p.InterleavedText(), TWalks::Decoding, picked);

  // Stage 3: decode.
  StepAsWindow(p, input, p.InterleavedText(), TStage::Encode);
  const std::u32string& output = p.OutputText();
  CHECK(p.ButtonCaption() == U"Codieren");
  CHECK(p.ModeGroupEnabled());
  CHECK(p.FocusTarget() == TFocusTarget::ftInput);
  CHECK(!p.StatusLine().empty());
  CheckViews(p, p.InterleavedText(), TWalks::Decoding, chosen);
  if (two) {
    CheckDecodedWordByWord<TRSC>(p);
  } else {
    CheckDecodedWordByWord<TRSC1>(p);
  }

  const std::size_t piece = received.size() % n;
  const std::size_t decoded = received.size() / n * a + (piece > r ? piece - r : 0);
  CHECK(output.size() == decoded - std::min(decoded, pad));
  if (same_length) CHECK(output.size() == input.size());

  std::u32string allowed = input + edits.Appended + U"ABCDEFGHIJKLMNOPQRSTUVWXYZ,.?! ";
  for (const auto& overtyping : edits.Overtypings)
    allowed += overtyping.second;
  std::sort(allowed.begin(), allowed.end());
  for (const char32_t ch : output)
    CHECK(std::binary_search(allowed.begin(), allowed.end(), ch));

  // The reports agree with the counters of the selected code; the other code counted nothing.
  const std::vector<TWordReport>& reports = p.WordReports();
  CHECK(reports.size() == (received.size() + n - 1) / n);
  TCounts counted;
  for (const TWordReport& report : reports) {
    counted.One += report.Verdict == TDecodeVerdict::CorrectedOne;
    counted.Two += report.Verdict == TDecodeVerdict::CorrectedTwo;
    counted.Uncorrectable += report.CountedUncorrectable();
  }
  const TCounts counts = CountsOf(p);
  CHECK(counted.One == counts.One && counted.Two == counts.Two &&
        counted.Uncorrectable == counts.Uncorrectable);
  CHECK(two || counted.Two == 0);
  if (piece != 0) CHECK(reports.back().Verdict == TDecodeVerdict::Incomplete);

  if (!same_length) return;
  if (shown == interleaved) {
    CHECK(output == input);
    CHECK(counts.One == 0 && counts.Two == 0 && counts.Uncorrectable == 0);
  }

  // Every word with at most t changed symbols is repaired: a changed character becomes the
  // alphabet character of the sent symbol, a character changed without changing its symbol stays.
  std::u32string expected;
  TCounts repairs;
  bool within_reach = true;
  for (std::size_t w = 0; w < words; ++w) {
    std::size_t errors = 0;
    for (std::size_t i = 0; i < n; ++i)
      errors += SymbolOf(received[w * n + i]) != SymbolOf(code[w * n + i]);
    within_reach = within_reach && errors <= t;
    repairs.One += errors == 1;
    repairs.Two += errors == 2;
    for (std::size_t i = r; i < n; ++i) {
      const char32_t sent = code[w * n + i];
      const char32_t got = received[w * n + i];
      expected += SymbolOf(got) != SymbolOf(sent) ? CharOf(SymbolOf(sent)) : got;
    }
  }
  if (!within_reach) return;
  expected.resize(input.size());
  CHECK(output == expected);
  CHECK(counts.One == repairs.One && counts.Two == repairs.Two && counts.Uncorrectable == 0);
}

}  // namespace
}  // namespace korvalin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalin;
  using namespace korvalin::fuzz;
  TByteReader reader(data, size);
  const std::uint8_t flags = reader.Byte();
  const bool two = (flags & 1) != 0;
  const bool switch_mode = (flags & 2) != 0;
  const int length_change = (flags >> 2) & 3;
  const bool edit_second_run = (flags & 16) != 0;
  TEdits edits;
  const int overtypings = reader.Byte() & 0x1F;
  for (int i = 0; i < overtypings; ++i) {
    const std::uint16_t position = reader.U16();
    edits.Overtypings.emplace_back(position, reader.CodePoint());
  }
  if (length_change == 1) {
    edits.Truncate = true;
    edits.TruncateTo = reader.U16();
  } else if (length_change == 2) {
    const int appended = reader.Byte() & 0x1F;
    for (int i = 0; i < appended; ++i)
      edits.Appended += reader.CodePoint();
  }
  const std::u32string input = reader.Rest();
  std::uint32_t pick = 2166136261u;  // a word whose views are checked, chosen by the bytes
  for (std::size_t i = 0; i < size; ++i)
    pick = (pick ^ data[i]) * 16777619u;

  TCodingPipeline pipeline;
  pipeline.Start(two);
  CHECK(pipeline.Stage() == TStage::Encode && pipeline.TwoErrorMode() == two);
  CHECK(pipeline.CodeText().empty() && pipeline.OutputText().empty());
  CheckViews(pipeline, pipeline.InterleavedText(), TWalks::Both, {});
  CheckRefusal(pipeline);
  if (input.empty()) return 0;

  RunCycle(pipeline, input, edits, pick);
  CheckRefusal(pipeline);
  if (switch_mode) {
    // The last run's texts stay shown with their own code while the other one is chosen.
    pipeline.SetTwoErrorMode(!two);
    CHECK(pipeline.RunInTwoErrorMode() == two && pipeline.TwoErrorMode() != two);
    CheckViews(pipeline, pipeline.InterleavedText(), TWalks::Both,
               {pick % 64, std::numeric_limits<std::size_t>::max()});
  }
  RunCycle(pipeline, input, edit_second_run ? edits : TEdits{}, pick);
  return 0;
}
