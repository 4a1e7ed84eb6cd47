#include "task_working.h"

#include <stdexcept>

#include "pipeline.h"
#include "task_text.h"

namespace korvalin {

namespace {

// A pipeline that has encoded `data` as its only word.
TCodingPipeline Encoded(TCodeKind code, std::u32string_view data) {
  if (data.size() != ShapeOf(code).DataLength)
    throw std::invalid_argument("a task's data word has the wrong length");
  TCodingPipeline pipeline;
  pipeline.Start(code == TCodeKind::DoubleError);
  pipeline.SetInputText(std::u32string(data));
  pipeline.Step();
  return pipeline;
}

}  // namespace

TWalkthrough EncodingWalk(TCodeKind code, std::u32string_view data) {
  return BuildWalkthrough(Encoded(code, data), TWalkKind::Encoding, 0);
}

TWalkthrough DecodingWalk(TCodeKind code, std::u32string_view data, std::u32string_view received) {
  TCodingPipeline pipeline = Encoded(code, data);
  if (received.size() != pipeline.CodeText().size())
    throw std::invalid_argument("a task's received word has the wrong length");
  pipeline.Step();
  // Interleaving a single word leaves it as it is, so the damaged word goes in unchanged.
  pipeline.SetInterleavedText(std::u32string(received));
  pipeline.Step();
  pipeline.Step();
  return BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
}

std::vector<std::string> WorkingLines(const TWalkthrough& walk) {
  TWalkthrough steps_only = walk;
  steps_only.Context.clear();
  std::vector<std::string> lines = Lines(PlainText(steps_only));
  // The title line and the blank line before the first step.
  lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
  return lines;
}

}  // namespace korvalin
