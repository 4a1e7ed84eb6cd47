/*
 * Builds the step-by-step view of one code word and renders such a view as plain text.
 * BuildWalkthrough counts the words of the chosen text, clamps the requested index, cuts out that
 * word and writes title and context; then detail::EncodingSteps or detail::DecodingSteps fills the
 * steps of the same TWalkthrough. Nothing is kept between calls, so each result reflects the
 * pipeline's texts at that moment. PlainText works on the finished structure alone and needs no
 * pipeline.
 */
#include "walkthrough.h"

#include <algorithm>

#include "walkthrough_lines.h"

namespace korvalin {

namespace {

using detail::N;
using detail::Plain;
using detail::Quoted;
// "2-Fehler-Korrektur (Codewort: 4 Prüfzeichen und 8 Datenzeichen)".
std::u32string CodeName(TCodeKind kind) {
  const TCodeShape& shape = ShapeOf(kind);
  return std::u32string(shape.Name) + U" (" + std::u32string(shape.WordMakeUp) + U")";
}

// Rounds up so that a shorter last piece counts as a word: 25 characters at length 12 give (25 +
// 11) / 12 = 3, and an empty text gives 11 / 12 = 0. The code length must not be 0.
std::size_t WordsIn(std::size_t length, std::size_t code_length) {
  return (length + code_length - 1) / code_length;
}

}  // namespace

// The line breaks are tested before the control range because LF and CR lie below 0x20 too; the
// remaining control characters, tab included, become U+FFFD. Each result is one character, so
// table cells stay one wide.
std::u32string ShownCharacter(char32_t ch) {
  if (ch == U' ') return U"\u2423";
  if (ch == U'\n' || ch == U'\r' || ch == U'\u2029' || ch == U'\u2028') return U"\u21b5";
  if (ch < 0x20 || ch == 0x7f) return U"\ufffd";
  return std::u32string(1, ch);
}

std::size_t WalkableWords(const TCodingPipeline& pipeline, TWalkKind kind) {
  const std::size_t n = pipeline.RunCodeLength();
  return kind == TWalkKind::Encoding ? WordsIn(pipeline.CodeText().size(), n)
                                     : WordsIn(pipeline.DeinterleavedText().size(), n);
}

TWalkKind PreferredWalkKind(const TCodingPipeline& pipeline) {
  return WalkableWords(pipeline, TWalkKind::Decoding) > 0 ? TWalkKind::Decoding
                                                          : TWalkKind::Encoding;
}

TWalkthrough BuildWalkthrough(const TCodingPipeline& pipeline, TWalkKind kind, std::size_t index) {
  const std::size_t code_length = pipeline.RunCodeLength();
  TWalkthrough out;
  out.Kind = kind;
  out.WordCount = WalkableWords(pipeline, kind);
  const std::u32string what = kind == TWalkKind::Encoding ? U"Codierung" : U"Decodierung";
  // Must come before the clamp below: with no words, WordCount - 1 would wrap around to the
  // largest std::size_t.
  if (out.WordCount == 0) {
    out.Title = U"Rechenweg: " + what;
    TStep none;
    none.Heading = U"Noch kein Codewort";
    none.Lines.push_back(
        Plain(kind == TWalkKind::Encoding
                  ? U"Der Rechenweg der Codierung zeigt ein Wort des Felds \u201eCodierung\u201c, "
                    U"sobald \u201eCodieren\u201c gelaufen ist."
                  : U"Der Rechenweg der Decodierung zeigt ein Wort des Felds "
                    U"\u201eRe-Interleaving\u201c, sobald \u201eInterleaving retour\u201c gelaufen "
                    U"ist."));
    out.Steps.push_back(std::move(none));
    return out;
  }
  // With 3 words, index 7 becomes 2, which the title shows as word 3.
  out.WordIndex = std::min(index, out.WordCount - 1);
  const std::size_t start = out.WordIndex * code_length;
  const std::u32string_view code_text = pipeline.CodeText();
  const std::u32string_view word =
      (kind == TWalkKind::Encoding ? code_text : std::u32string_view(pipeline.DeinterleavedText()))
          .substr(start, code_length);
  const std::u32string number = N(static_cast<std::int64_t>(out.WordIndex + 1));
  out.Title = U"Rechenweg: " + what + U" von Codewort " + number;
  out.Context.push_back(U"Code: " + CodeName(pipeline.RunCode()));
  out.Context.push_back(U"Codewort " + number + U" von " +
                        N(static_cast<std::int64_t>(out.WordCount)));
  if (kind == TWalkKind::Encoding) {
    out.Context.push_back(U"Codewort: " + Quoted(word));
    detail::EncodingSteps(pipeline.RunCode(), word, out);
    return out;
  }
  std::optional<std::u32string_view> sent;
  // The sent word is passed on only when the code text holds it in full; otherwise it stays empty
  // and the decoding steps make no comparison with it.
  if (start + code_length <= code_text.size()) sent = code_text.substr(start, code_length);
  out.Context.push_back(U"Empfangen: " + Quoted(word));
  if (sent) out.Context.push_back(U"Gesendet: " + Quoted(*sent));
  detail::DecodingSteps(pipeline, out.WordIndex, word, sent, out);
  return out;
}

namespace {

// Converts character by character and gives up on the first one it has no form for, discarding
// what it has built: "12" lowered becomes subscript 12, but "k+1" comes back whole as "_k+1". The
// letter j has a lowered form only, so a raised j gives "^j".
std::u32string Raised(const std::u32string& text, bool lowered) {
  static const std::u32string sub = U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089";
  static const std::u32string sup = U"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
  std::u32string out;
  for (const char32_t ch : text) {
    if (ch >= U'0' && ch <= U'9') {
      out += (lowered ? sub : sup)[ch - U'0'];
    } else if (ch == U'k') {
      out += lowered ? U'\u2096' : U'\u1d4f';
    } else if (ch == U'j' && lowered) {
      out += U'\u2c7c';
    } else {
      return (lowered ? U"_" : U"^") + text;
    }
  }
  return out;
}

}  // namespace

std::u32string TableText(const TTable& table) {
  std::u32string text;
  for (const auto& row : table) {
    // Tabs go before each cell but the first, so a row has no trailing tab. An empty table yields
    // an empty string, which lets PlainText call this for every step.
    for (std::size_t i = 0; i < row.size(); ++i)
      text += (i == 0 ? U"" : U"\t") + row[i];
    text += U"\n";
  }
  return text;
}

std::u32string PlainText(const TWalkthrough& walkthrough) {
  std::u32string text = walkthrough.Title + U"\n";
  for (const std::u32string& line : walkthrough.Context)
    text += line + U"\n";
  for (const TStep& step : walkthrough.Steps) {
    text += U"\n" + step.Heading + U"\n";
    text += TableText(step.Table);
    for (const TLine& line : step.Lines) {
      for (const TRun& run : line) {
        switch (run.Style) {
          case TRunStyle::Index:
            text += Raised(run.Text, true);
            break;
          case TRunStyle::Power:
            text += Raised(run.Text, false);
            break;
          case TRunStyle::Plain:
          case TRunStyle::Strong:
            text += run.Text;
            break;
        }
      }
      text += U"\n";
    }
  }
  return text;
}

}  // namespace korvalin
