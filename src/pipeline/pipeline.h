#pragma once
// TCodingPipeline takes a text through the four stages of a run, one stage per Step:
//   "Codieren": pad with blanks to whole data words and encode every word;
//   "Interleaving": read the code words out column by column;
//   "Interleaving retour": put the possibly overtyped text back into code word order;
//   "Decodieren": correct and decode every word, drop the filler blanks, count the repairs.
// It holds every text the window shows and the window state that changes from stage to stage,
// and no toolkit object: the window copies the two editable texts in, calls Step, and shows
// what it reads back. A character is one code point, a line break included.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "code_kind.h"
#include "word_report.h"

namespace korvalin {

enum class TFocusTarget : std::uint8_t { ftNone, ftInput, ftInterleaved };

// The four stages of a run, each named after the step that the stage button performs next.
enum class TStage : std::uint8_t {
  Encode,        // "Codieren": ready to encode the input
  Interleave,    // "Interleaving": the code words are shown
  Deinterleave,  // "Interleaving retour": the interleaved text is shown and open to overtyping
  Decode,        // "Decodieren": the code words are restored
};

class TCodingPipeline {
 public:
  static constexpr std::u32string_view RefusalText = U"Es wurde nichts eingegeben";

  // Puts the pipeline into stage 0 with empty texts and counters at 0.
  // `two_error_mode` selects the double-error code.
  void Start(bool two_error_mode);

  // Chooses the code for the next run. The window allows it only in stage 0.
  void SetTwoErrorMode(bool two_error_mode) { Code_ = CodeKindOf(two_error_mode); }

  // The two texts the user can edit; the window copies them in before each Step.
  void SetInputText(std::u32string text) { InputText_ = std::move(text); }
  void SetInterleavedText(std::u32string text) { InterleavedText_ = std::move(text); }

  // Performs the step that Stage names and returns an empty text, or, in stage 0 with an empty
  // input, returns RefusalText and changes nothing but FocusTarget (to ftNone).
  std::u32string Step();

  const std::u32string& InputText() const { return InputText_; }
  const std::u32string& CodeText() const { return CodeText_; }
  const std::u32string& InterleavedText() const { return InterleavedText_; }
  const std::u32string& DeinterleavedText() const { return DeinterleavedText_; }
  const std::u32string& OutputText() const { return OutputText_; }
  const std::u32string& StatusLine() const { return StatusLine_; }
  TStage Stage() const { return Stage_; }
  std::int32_t PadCount() const { return PadCount_; }
  // What the last decoding counted: words corrected with one and with two errors, and words
  // found not correctable. All 0 until the first decoding after Start.
  const TDecodeCounts& Counts() const { return Counts_; }
  // How many runs have started (each "Codieren" starts one), so that a view can tell a new run
  // from the same one.
  std::uint64_t RunNumber() const { return RunNumber_; }

  // The window state, which follows from the stage alone.
  // The stage button's caption: the step it performs next.
  std::u32string ButtonCaption() const { return std::u32string(StageCaption(Stage_)); }
  // The hint to overtype the interleaved text, and whether that text is open to it: while the
  // interleaved text waits for "Interleaving retour".
  bool HintVisible() const { return Stage_ == TStage::Deinterleave; }
  bool InterleavedEditable() const { return Stage_ == TStage::Deinterleave; }
  // The choice of code: only before a run starts, so that a run keeps one code.
  bool ModeGroupEnabled() const { return Stage_ == TStage::Encode; }
  TFocusTarget FocusTarget() const { return FocusTarget_; }

  // What the decoder saw and did, one report per code word of the last decoding (a trailing
  // piece shorter than a code word included). Emptied with the other results in stage 0.
  const std::vector<TWordReport>& WordReports() const { return WordReports_; }

  // The selected code, which the next encoding uses, and its word lengths.
  TCodeKind Code() const { return Code_; }
  bool TwoErrorMode() const { return Code_ == TCodeKind::DoubleError; }
  std::size_t DataLength() const { return ShapeOf(Code_).DataLength; }
  std::size_t CodeLength() const { return ShapeOf(Code_).CodeLength; }
  // The code of the run whose texts are shown: the code of the last encoding. It differs from
  // the selected one once another code is chosen for the next run.
  TCodeKind RunCode() const { return RunCode_; }
  bool RunInTwoErrorMode() const { return RunCode_ == TCodeKind::DoubleError; }
  std::size_t RunDataLength() const { return ShapeOf(RunCode_).DataLength; }
  std::size_t RunCodeLength() const { return ShapeOf(RunCode_).CodeLength; }
  // The code word (0-based) that character `index` (0-based) of the code text or of the
  // de-interleaved text belongs to, in the run that is shown.
  std::size_t CodeWordOf(std::size_t index) const { return index / RunCodeLength(); }

  // The caption of the stage button in each stage.
  static std::u32string_view StageCaption(TStage stage);

 private:
  void ClearResults();
  void EncodeStage();
  void InterleaveStage();
  void DeinterleaveStage();
  void DecodeStage();

  std::u32string InputText_;
  std::u32string CodeText_;
  std::u32string InterleavedText_;
  std::u32string DeinterleavedText_;
  std::u32string OutputText_;
  std::u32string StatusLine_;
  TStage Stage_ = TStage::Encode;
  TCodeKind Code_ = TCodeKind::DoubleError;
  TCodeKind RunCode_ = TCodeKind::DoubleError;
  std::int32_t PadCount_ = 0;
  std::uint64_t RunNumber_ = 0;
  TDecodeCounts Counts_;
  TFocusTarget FocusTarget_ = TFocusTarget::ftInput;
  std::vector<TWordReport> WordReports_;
};

}  // namespace korvalin
