#include "pipeline.h"

#include <algorithm>

#include "read_columns.h"

namespace korvalin {

namespace {

// The statistics line is plain ASCII, so widening each byte gives its code points.
std::u32string Widen(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// Encodes `input` padded with `pad` blanks: whole words straight from the input, the last
// partial word from a small padded copy, so the text is never copied as a whole.
template <class Code>
void EncodePadded(const Code& code, std::u32string_view input, std::size_t pad,
                  std::u32string& out) {
  const std::size_t whole = input.size() - input.size() % Code::DataLength;
  out.reserve((input.size() + pad) / Code::DataLength * Code::CodeLength);
  code.EncodeText(input.substr(0, whole), out);
  if (pad > 0) {
    std::u32string last(input.substr(whole));
    last.append(pad, U' ');
    code.EncodeText(last, out);
  }
}

// Decodes the code words of `text` and, where the text ends in a piece shorter than a code word
// (the interleaved text was cut), passes that piece on undecoded.
template <class Code>
void DecodeWordsAndPiece(Code& code, std::u32string_view text, std::u32string& out,
                         std::vector<TWordReport>& reports) {
  const std::size_t whole = text.size() - text.size() % Code::CodeLength;
  out.reserve(text.size() / Code::CodeLength * Code::DataLength + Code::DataLength);
  code.DecodeText(text.substr(0, whole), out, &reports);
  if (whole < text.size()) reports.push_back(code.DecodeIncomplete(text.substr(whole), out));
}

}  // namespace

void TCodingPipeline::Start(bool two_error_mode) {
  SingleErrorCode_ = TRSC1{};
  DoubleErrorCode_ = TRSC{};
  Stage_ = TStage::Encode;
  TwoErrorMode_ = two_error_mode;
  RunInTwoErrorMode_ = two_error_mode;
  ButtonCaption_ = U"Codieren";
  HintVisible_ = false;
  InterleavedEditable_ = false;
  ModeGroupEnabled_ = true;
  FocusTarget_ = TFocusTarget::ftInput;
  InputText_.clear();
  ClearResults();
  StatusLine_.clear();
  PadCount_ = 0;
}

std::u32string TCodingPipeline::Step() {
  FocusTarget_ = TFocusTarget::ftNone;
  switch (Stage_) {
    case TStage::Encode:
      if (InputText_.empty()) return std::u32string(RefusalText);
      ClearResults();
      ModeGroupEnabled_ = false;
      EncodeStage();
      break;
    case TStage::Interleave:
      InterleaveStage();
      break;
    case TStage::Deinterleave:
      DeinterleaveStage();
      break;
    case TStage::Decode:
      DecodeStage();
      ModeGroupEnabled_ = true;
      break;
  }
  return {};
}

void TCodingPipeline::ClearResults() {
  CodeText_.clear();
  InterleavedText_.clear();
  DeinterleavedText_.clear();
  OutputText_.clear();
  WordReports_.clear();
}

void TCodingPipeline::EncodeStage() {
  RunInTwoErrorMode_ = TwoErrorMode_;
  const std::size_t data_length = RunDataLength();
  const std::size_t remainder = InputText_.size() % data_length;
  PadCount_ = remainder > 0 ? static_cast<std::int32_t>(data_length - remainder) : 0;
  const auto pad = static_cast<std::size_t>(PadCount_);
  if (RunInTwoErrorMode_) {
    EncodePadded(DoubleErrorCode_, InputText_, pad, CodeText_);
  } else {
    EncodePadded(SingleErrorCode_, InputText_, pad, CodeText_);
  }
  Stage_ = TStage::Interleave;
  ButtonCaption_ = U"Interleaving";
}

void TCodingPipeline::InterleaveStage() {
  AppendColumns(CodeText_, RunCodeLength(), InterleavedText_);
  Stage_ = TStage::Deinterleave;
  ButtonCaption_ = U"Interleaving retour";
  HintVisible_ = true;
  InterleavedEditable_ = true;
  FocusTarget_ = TFocusTarget::ftInterleaved;
}

void TCodingPipeline::DeinterleaveStage() {
  const std::size_t words = InterleavedText_.size() / RunCodeLength();
  AppendColumns(InterleavedText_, words, DeinterleavedText_);
  Stage_ = TStage::Decode;
  ButtonCaption_ = U"Decodieren";
  HintVisible_ = false;
  InterleavedEditable_ = false;
}

void TCodingPipeline::DecodeStage() {
  WordReports_.clear();
  if (RunInTwoErrorMode_) {
    TRSC& code = DoubleErrorCode_;
    code.ResetCounters();
    DecodeWordsAndPiece(code, DeinterleavedText_, OutputText_, WordReports_);
    StatusLine_ =
        Widen("Es wurde " + std::to_string(code.SingleCorrections) + "-mal ein Fehler und " +
              std::to_string(code.DoubleCorrections) + "-mal zwei Fehler korrigiert. Es traten " +
              std::to_string(code.Uncorrectable) + "-mal mehr als zwei Fehler auf.");
  } else {
    TRSC1& code = SingleErrorCode_;
    code.ResetCounters();
    DecodeWordsAndPiece(code, DeinterleavedText_, OutputText_, WordReports_);
    StatusLine_ = Widen("Es wurde " + std::to_string(code.SingleCorrections) +
                        "-mal ein Fehler korrigiert. " + std::to_string(code.Uncorrectable) +
                        "-mal trat mehr als ein Fehler auf.");
  }
  // The filler blanks are the last PadCount characters, whatever they became; never more than
  // the output holds.
  OutputText_.resize(OutputText_.size() -
                     std::min(OutputText_.size(), static_cast<std::size_t>(PadCount_)));
  Stage_ = TStage::Encode;
  ButtonCaption_ = U"Codieren";
  FocusTarget_ = TFocusTarget::ftInput;
}

}  // namespace korvalin
