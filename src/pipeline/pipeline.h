#pragma once
// TCodingPipeline takes a text through the four stages of a run, one stage per Step:
//   0 "Codieren": pad with blanks to whole data words and encode every word;
//   1 "Interleaving": read the code words out column by column;
//   2 "Interleaving retour": put the possibly overtyped text back into code word order;
//   3 "Decodieren": correct and decode every word, drop the filler blanks, count the repairs.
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
  std::uint8_t Stage() const { return Stage_; }
  bool TwoErrorMode() const { return TwoErrorMode_; }
  // The code that the current texts were encoded with: the mode may be switched after a run
  // while its texts are still shown.
  bool RunTwoErrorMode() const { return RunTwoErrorMode_; }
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

  // Data and code word lengths of the selected code.
  std::size_t DataLength() const { return TwoErrorMode_ ? TRSC::DataLength : TRSC1::DataLength; }
  std::size_t CodeLength() const { return TwoErrorMode_ ? TRSC::CodeLength : TRSC1::CodeLength; }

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
  std::uint8_t Stage_ = 0;
  bool TwoErrorMode_ = true;
  bool RunTwoErrorMode_ = true;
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
