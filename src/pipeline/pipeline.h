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

#include "codier.h"
#include "codier1.h"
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

  // Creates the two codes afresh and puts the pipeline into stage 0 with empty texts.
  // `two_error_mode` selects the double-error code.
  void Start(bool two_error_mode);

  // Chooses the code for the next run. The window allows it only in stage 0.
  void SetTwoErrorMode(bool two_error_mode) { TwoErrorMode_ = two_error_mode; }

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
  bool TwoErrorMode() const { return TwoErrorMode_; }
  std::int32_t PadCount() const { return PadCount_; }
  const TRSC1& SingleErrorCode() const { return SingleErrorCode_; }
  const TRSC& DoubleErrorCode() const { return DoubleErrorCode_; }
  const std::u32string& ButtonCaption() const { return ButtonCaption_; }
  bool HintVisible() const { return HintVisible_; }
  bool InterleavedEditable() const { return InterleavedEditable_; }
  bool ModeGroupEnabled() const { return ModeGroupEnabled_; }
  TFocusTarget FocusTarget() const { return FocusTarget_; }

  // What the decoder saw and did, one report per code word of the last decoding (a trailing
  // piece shorter than a code word included). Emptied with the other results in stage 0.
  const std::vector<TWordReport>& WordReports() const { return WordReports_; }

  // Data and code word lengths of the selected code, which the next encoding uses.
  std::size_t DataLength() const { return DataLengthOf(TwoErrorMode_); }
  std::size_t CodeLength() const { return CodeLengthOf(TwoErrorMode_); }
  // Data and code word lengths of the run whose texts are shown: the code of the last encoding.
  // They differ from the selected ones once another code is chosen for the next run.
  bool RunInTwoErrorMode() const { return RunInTwoErrorMode_; }
  std::size_t RunDataLength() const { return DataLengthOf(RunInTwoErrorMode_); }
  std::size_t RunCodeLength() const { return CodeLengthOf(RunInTwoErrorMode_); }
  // The code word (0-based) that character `index` (0-based) of the code text or of the
  // de-interleaved text belongs to, in the run that is shown.
  std::size_t CodeWordOf(std::size_t index) const { return index / RunCodeLength(); }

 private:
  void ClearResults();
  void EncodeStage();
  void InterleaveStage();
  void DeinterleaveStage();
  void DecodeStage();
  static std::size_t DataLengthOf(bool two_error_mode) {
    return two_error_mode ? TRSC::DataLength : TRSC1::DataLength;
  }
  static std::size_t CodeLengthOf(bool two_error_mode) {
    return two_error_mode ? TRSC::CodeLength : TRSC1::CodeLength;
  }

  std::u32string InputText_;
  std::u32string CodeText_;
  std::u32string InterleavedText_;
  std::u32string DeinterleavedText_;
  std::u32string OutputText_;
  std::u32string StatusLine_;
  TStage Stage_ = TStage::Encode;
  bool TwoErrorMode_ = true;
  bool RunInTwoErrorMode_ = true;
  std::int32_t PadCount_ = 0;
  TRSC1 SingleErrorCode_;
  TRSC DoubleErrorCode_;
  std::u32string ButtonCaption_ = U"Codieren";
  bool HintVisible_ = false;
  bool InterleavedEditable_ = false;
  bool ModeGroupEnabled_ = true;
  TFocusTarget FocusTarget_ = TFocusTarget::ftInput;
  std::vector<TWordReport> WordReports_;
};

}  // namespace korvalin
