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

// Decodes the whole code words of `text`. A trailing piece shorter than a code word cannot be
// decoded: it is counted as not correctable and gives its data characters (those beyond the
// check positions it has) unchanged.
template <class Code>
void DecodeWhole(Code& code, std::u32string_view text, std::u32string& out,
                 std::vector<TWordReport>& reports) {
  const std::size_t whole = text.size() - text.size() % Code::CodeLength;
  out.reserve(text.size() / Code::CodeLength * Code::DataLength + Code::DataLength);
  code.DecodeText(text.substr(0, whole), out, &reports);
  if (whole == text.size()) return;
  const std::u32string_view piece = text.substr(whole);
  out.append(piece.substr(std::min(piece.size(), Code::CheckLength)));
  ++code.Uncorrectable;
  TWordReport report;
  report.Case = TDecoderCase::IncompleteWord;
  report.Verdict = TDecodeVerdict::Incomplete;
  reports.push_back(report);
}

}  // namespace

void TCodingPipeline::Start(bool two_error_mode) {
  SingleErrorCode_ = TRSC1{};
  DoubleErrorCode_ = TRSC{};
  Stage_ = 0;
  TwoErrorMode_ = two_error_mode;
  RunTwoErrorMode_ = two_error_mode;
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
    case 0:
      if (InputText_.empty()) return std::u32string(RefusalText);
      ClearResults();
      ModeGroupEnabled_ = false;
      EncodeStage();
      break;
    case 1:
      InterleaveStage();
      break;
    case 2:
      DeinterleaveStage();
      break;
    default:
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
  const std::size_t a = DataLength();
  const std::size_t remainder = InputText_.size() % a;
  PadCount_ = remainder > 0 ? static_cast<std::int32_t>(a - remainder) : 0;
  const auto pad = static_cast<std::size_t>(PadCount_);
  RunTwoErrorMode_ = TwoErrorMode_;
  if (TwoErrorMode_) {
    EncodePadded(DoubleErrorCode_, InputText_, pad, CodeText_);
  } else {
    EncodePadded(SingleErrorCode_, InputText_, pad, CodeText_);
  }
  Stage_ = 1;
  ButtonCaption_ = U"Interleaving";
}

void TCodingPipeline::InterleaveStage() {
  AppendColumns(CodeText_, CodeLength(), InterleavedText_);
  Stage_ = 2;
  ButtonCaption_ = U"Interleaving retour";
  HintVisible_ = true;
  InterleavedEditable_ = true;
  FocusTarget_ = TFocusTarget::ftInterleaved;
}

void TCodingPipeline::DeinterleaveStage() {
  const std::size_t words = InterleavedText_.size() / CodeLength();
  AppendColumns(InterleavedText_, words, DeinterleavedText_);
  Stage_ = 3;
  ButtonCaption_ = U"Decodieren";
  HintVisible_ = false;
  InterleavedEditable_ = false;
}

void TCodingPipeline::DecodeStage() {
  WordReports_.clear();
  if (TwoErrorMode_) {
    TRSC& code = DoubleErrorCode_;
    code.ResetCounters();
    DecodeWhole(code, DeinterleavedText_, OutputText_, WordReports_);
    StatusLine_ =
        Widen("Es wurde " + std::to_string(code.SingleCorrections) + "-mal ein Fehler und " +
              std::to_string(code.DoubleCorrections) + "-mal zwei Fehler korrigiert. Es traten " +
              std::to_string(code.Uncorrectable) + "-mal mehr als zwei Fehler auf.");
  } else {
    TRSC1& code = SingleErrorCode_;
    code.ResetCounters();
    DecodeWhole(code, DeinterleavedText_, OutputText_, WordReports_);
    StatusLine_ = Widen("Es wurde " + std::to_string(code.SingleCorrections) +
                        "-mal ein Fehler korrigiert. " + std::to_string(code.Uncorrectable) +
                        "-mal trat mehr als ein Fehler auf.");
  }
  // The filler blanks are the last PadCount characters, whatever they became; never more than
  // the output holds.
  OutputText_.resize(OutputText_.size() -
                     std::min(OutputText_.size(), static_cast<std::size_t>(PadCount_)));
  Stage_ = 0;
  ButtonCaption_ = U"Codieren";
  FocusTarget_ = TFocusTarget::ftInput;
}

}  // namespace korvalin
