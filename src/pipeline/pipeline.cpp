#include "pipeline.h"

#include <algorithm>
#include <string>
#include <utility>

#include "read_columns.h"

namespace korvalin {

namespace {

// The statistics line of `shape` with the counts put in for its placeholders.
std::u32string StatusLineOf(const TCodeShape& shape, const TDecodeCounts& counts) {
  const auto number = [](std::int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u32string(digits.begin(), digits.end());
  };
  std::u32string line(shape.StatusLine);
  const std::pair<std::u32string_view, std::int32_t> fields[] = {{U"{1}", counts.SingleCorrections},
                                                                 {U"{2}", counts.DoubleCorrections},
                                                                 {U"{u}", counts.Uncorrectable}};
  for (const auto& [placeholder, value] : fields) {
    const std::size_t at = line.find(placeholder);
    if (at != std::u32string::npos) line.replace(at, placeholder.size(), number(value));
  }
  return line;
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

std::u32string_view TCodingPipeline::StageCaption(TStage stage) {
  switch (stage) {
    case TStage::Encode:
      return U"Codieren";
    case TStage::Interleave:
      return U"Interleaving";
    case TStage::Deinterleave:
      return U"Interleaving retour";
    case TStage::Decode:
      return U"Decodieren";
  }
  return {};
}

void TCodingPipeline::Start(bool two_error_mode) {
  Stage_ = TStage::Encode;
  Code_ = CodeKindOf(two_error_mode);
  RunCode_ = Code_;
  Counts_ = {};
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
  ++RunNumber_;
  RunCode_ = Code_;
  const std::size_t data_length = RunDataLength();
  const std::size_t remainder = InputText_.size() % data_length;
  PadCount_ = remainder > 0 ? static_cast<std::int32_t>(data_length - remainder) : 0;
  const auto pad = static_cast<std::size_t>(PadCount_);
  WithCode(RunCode_, [&](const auto& code) { EncodePadded(code, InputText_, pad, CodeText_); });
  Stage_ = TStage::Interleave;
}

void TCodingPipeline::InterleaveStage() {
  AppendColumns(CodeText_, RunCodeLength(), InterleavedText_);
  Stage_ = TStage::Deinterleave;
  FocusTarget_ = TFocusTarget::ftInterleaved;
}

void TCodingPipeline::DeinterleaveStage() {
  const std::size_t words = InterleavedText_.size() / RunCodeLength();
  AppendColumns(InterleavedText_, words, DeinterleavedText_);
  Stage_ = TStage::Decode;
}

void TCodingPipeline::DecodeStage() {
  WordReports_.clear();
  Counts_ = WithCode(RunCode_, [&](auto code) {
    DecodeWordsAndPiece(code, DeinterleavedText_, OutputText_, WordReports_);
    return code.Counts();
  });
  StatusLine_ = StatusLineOf(ShapeOf(RunCode_), Counts_);
  // The filler blanks are the last PadCount characters, whatever they became; never more than
  // the output holds.
  OutputText_.resize(OutputText_.size() -
                     std::min(OutputText_.size(), static_cast<std::size_t>(PadCount_)));
  Stage_ = TStage::Encode;
  FocusTarget_ = TFocusTarget::ftInput;
}

}  // namespace korvalin
