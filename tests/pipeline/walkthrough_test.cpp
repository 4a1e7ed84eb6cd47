/*
 * Checks the step-by-step arithmetic, in German, that BuildWalkthrough gives for one code word of
 * a TCodingPipeline run. RunWith encodes and interleaves an input, plants damage at chosen word
 * positions, deinterleaves and, unless told otherwise, decodes; the walk-through is then flattened
 * by PlainText and searched for fragments or whole lines. Hand-worked words pin exact numbers,
 * while random and exhaustive runs compare the wording with the pipeline's texts and word reports.
 * Two judgements are kept apart: the verdict is what the decoder concluded, the outcome is how its
 * result compares with the word that was sent.
 */
#include "walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "pipeline.h"

namespace korvalin {
namespace {

std::string Utf8(std::u32string_view text) {
  // Encodes each code point in its shortest UTF-8 form, so failure messages can show the German
  // text on a byte stream. U+00B7 becomes C2 B7 and U+2080 becomes E2 82 80: the lead byte carries
  // the top bits, each following byte six more.
  std::string out;
  for (const char32_t ch : text) {
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
      out += static_cast<char>(0xE0 | (ch >> 12));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (ch >> 18));
      out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return out;
}

// A run through "Codieren" and "Interleaving"; `damage` then overtypes characters of code word
// `word` at its positions (the interleaved text reads the words column by column).
struct TDamage {
  // Counted from 0; it must be below the run's word count, because a larger value would land in
  // the next column.
  std::size_t Word;
  // Position inside the code word, check characters included: in the two-error code the data begin
  // at 4.
  std::size_t Pos;
  char32_t Ch;
};

TCodingPipeline RunWith(bool two_error_mode, std::u32string input,
                        const std::vector<TDamage>& damage, bool decode = true) {
  // The order is fixed: input, encode, interleave, damage, deinterleave, decode. With decode false
  // the run stops after deinterleaving, so a received word exists but no decoder report.
  TCodingPipeline pipeline;
  pipeline.Start(two_error_mode);
  pipeline.SetInputText(std::move(input));
  pipeline.Step();
  pipeline.Step();
  std::u32string interleaved = pipeline.InterleavedText();
  const std::size_t words = pipeline.CodeText().size() / pipeline.CodeLength();
  // Column Pos starts at Pos · words: with 7 words, character 5 of word 2 stands at 5·7 + 2 = 37.
  // For a single word the index is just Pos.
  for (const TDamage& d : damage)
    interleaved[d.Pos * words + d.Word] = d.Ch;
  pipeline.SetInterleavedText(interleaved);
  pipeline.Step();
  if (decode) pipeline.Step();
  return pipeline;
}

bool Holds(const std::u32string& text, std::u32string_view part) {
  return text.find(part) != std::u32string::npos;
}

// A macro rather than a function, so a failure names the calling test's place. Both arguments are
// evaluated again when a failure message is built, so they must have no side effects.
#define EXPECT_HOLDS(text, part) \
  EXPECT_TRUE(Holds(text, part)) << "missing: " << Utf8(part) << "\nin:\n" << Utf8(text)

TEST(Walkthrough, EncodingOfHalloShowsItsSumsNumeratorsAndProofs) {
  // HALLO is filled with three blanks to eight data characters, each blank counting as 30. The
  // check characters 9, 6, 1, 6 then complete the sums: 22 + T0 = 22 + 9 = 31 and 6 + 2·1 + 3·6 +
  // T1 = 26 + 5 = 31, both 0 modulo 31.
  const TCodingPipeline pipeline = RunWith(true, U"HALLO", {});
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Encoding, 0);
  const std::u32string text = PlainText(walk);
  EXPECT_EQ(walk.Title, U"Rechenweg: Codierung von Codewort 1");
  EXPECT_EQ(walk.WordCount, 1u);
  EXPECT_HOLDS(text, U"Codewort: \u201eJGBGHALLO\u2423\u2423\u2423\u201c");
  EXPECT_HOLDS(text, U"T\u2080 = 7 + 0 + 11 + 11 + 14 + 30 + 30 + 30 = 133 \u2261 9 (mod 31)");
  EXPECT_HOLDS(text, U"also T\u2081 = 5");
  EXPECT_HOLDS(text, U"also T\u2082 = 29");
  EXPECT_HOLDS(text, U"also T\u2083 = 10");
  // The numerator wraps as −163 + 6·31 = 23. Division modulo 31 has no fractions, so the text
  // proves 23 : 6 = 9 by multiplying back: 9·6 = 54 and 54 − 31 = 23.
  EXPECT_HOLDS(text,
               U"= 11\u00b75 + 10 \u2212 6\u00b79 \u2212 6\u00b729 = \u2212163 \u2261 23 (mod 31)");
  EXPECT_HOLDS(
      text, U"c\u2080 = 23 : 6 = 9, denn 9\u00b76 = 54 \u2261 23 (mod 31); Zeichen \u201eJ\u201c");
  EXPECT_HOLDS(text, U"c\u2081 = 12 : 2 = 6, denn 6\u00b72 = 12; Zeichen \u201eG\u201c");
  EXPECT_HOLDS(text, U"c\u2082 = 2 : 2 = 1, denn 1\u00b72 = 2; Zeichen \u201eB\u201c");
  EXPECT_HOLDS(text,
               U"c\u2083 = 5 : 6 = 6, denn 6\u00b76 = 36 \u2261 5 (mod 31); Zeichen \u201eG\u201c");
  // One divisibility proof per syndrome, k = 0 to 3; the text must not contain a failed one.
  for (const char32_t* k : {U"k = 0: ", U"k = 1: ", U"k = 2: ", U"k = 3: "})
    EXPECT_HOLDS(text, k);
  EXPECT_EQ(text.find(U"nicht teilbar"), std::u32string::npos);
}

// Whether `text` has `line` as one whole line.
bool HasLine(const std::u32string& text, std::u32string_view line) {
  std::size_t start = 0;
  // Walks line by line; min turns a missing final newline into the end of the text. Allowing start
  // to equal the size lets the empty rest after a closing newline count as a line, and start = end
  // + 1 then ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    if (std::u32string_view(text).substr(start, end - start) == line) return true;
    start = end + 1;
  }
  return false;
}

#define EXPECT_LINE(text, line) \
  EXPECT_TRUE(HasLine(text, line)) << "no whole line: " << Utf8(line) << "\nin:\n" << Utf8(text)

// The higher sums written out term by term: a weight that lost its power, or a term that lost
// its weight, would change the line even where the sum stays right.
TEST(Walkthrough, HigherSumsShowEveryWeightedTerm) {
  // The sums run over the data positions 4 to 11 only: 112 + 0 + 396 + 539 + 896 + 2430 + 3000 +
  // 3630 = 11003 = 354·31 + 29. The thousands are separated by a no-break space, which the
  // expected text must contain too.
  const TCodingPipeline encoded = RunWith(true, U"HALLO", {});
  const std::u32string encoding = PlainText(BuildWalkthrough(encoded, TWalkKind::Encoding, 0));
  EXPECT_LINE(
      encoding,
      U"T\u2082 = 4\u00b2\u00b77 + 5\u00b2\u00b70 + 6\u00b2\u00b711 + 7\u00b2\u00b711 + "
      U"8\u00b2\u00b714 + 9\u00b2\u00b730 + 10\u00b2\u00b730 + 11\u00b2\u00b730 = 11\u00a0003 "
      U"\u2261 29 (mod 31), also T\u2082 = 29");
  EXPECT_LINE(
      encoding,
      U"T\u2083 = 4\u00b3\u00b77 + 5\u00b3\u00b70 + 6\u00b3\u00b711 + 7\u00b3\u00b711 + "
      U"8\u00b3\u00b714 + 9\u00b3\u00b730 + 10\u00b3\u00b730 + 11\u00b3\u00b730 = 105\u00a0565 "
      U"\u2261 10 (mod 31), also T\u2083 = 10");

  // The syndromes run over all twelve positions. For S2 the sent word's weighted sum is 11067 =
  // 357·31, and the Z adds 25·25 = 625, so 11692 leaves 625 ≡ 5.
  const TCodingPipeline decoded = RunWith(true, U"HALLO", {{0, 5, U'Z'}});
  const std::u32string decoding = PlainText(BuildWalkthrough(decoded, TWalkKind::Decoding, 0));
  EXPECT_LINE(
      decoding,
      U"S\u2082 = 0\u00b2\u00b79 + 1\u00b2\u00b76 + 2\u00b2\u00b71 + 3\u00b2\u00b76 + "
      U"4\u00b2\u00b77 + 5\u00b2\u00b725 + 6\u00b2\u00b711 + 7\u00b2\u00b711 + "
      U"8\u00b2\u00b714 + 9\u00b2\u00b730 + 10\u00b2\u00b730 + 11\u00b2\u00b730 = 11\u00a0692 "
      U"\u2261 5 (mod 31), also S\u2082 = 5");
  EXPECT_LINE(decoding,
              U"S\u2083 = 0\u00b3\u00b79 + 1\u00b3\u00b76 + 2\u00b3\u00b71 + 3\u00b3\u00b76 + "
              U"4\u00b3\u00b77 + 5\u00b3\u00b725 + 6\u00b3\u00b711 + 7\u00b3\u00b711 + "
              U"8\u00b3\u00b714 + 9\u00b3\u00b730 + 10\u00b3\u00b730 + 11\u00b3\u00b730 = "
              U"108\u00a0866 \u2261 25 (mod 31), also S\u2083 = 25");
}

TEST(Walkthrough, EncodingOfTheSingleErrorCode) {
  // With two check characters the data begin at position 2: T0 = 7 + 0 + 11 + 11 = 29 and T1 = 2·7
  // + 3·0 + 4·11 + 5·11 = 113 ≡ 20. c1 = −T1 cancels S1, where c0 has weight 0, and c0 then
  // cancels S0.
  const TCodingPipeline pipeline = RunWith(false, U"HALL", {});
  const std::u32string text = PlainText(BuildWalkthrough(pipeline, TWalkKind::Encoding, 0));
  EXPECT_HOLDS(text,
               U"c\u2080 = T\u2081 \u2212 T\u2080 = 20 \u2212 29 = \u22129 \u2261 22 (mod 31), "
               U"also c\u2080 = 22; Zeichen \u201eW\u201c");
  EXPECT_HOLDS(text, U"c\u2081 = \u2212T\u2081 = \u221220 \u2261 11 (mod 31), also c\u2081 = 11");
  EXPECT_HOLDS(text,
               U"k = 1: 0\u00b722 + 1\u00b711 + 2\u00b77 + 3\u00b70 + 4\u00b711 + 5\u00b711 = "
               U"124 \u2261 0 (mod 31): teilbar");
  // The single-error code has conditions for k = 0 and k = 1 only, so a third proof would be
  // wrong.
  EXPECT_EQ(text.find(U"k = 2"), std::u32string::npos);
}

struct DecodingRow {
  const char* name;
  bool two_error_mode;
  std::u32string input;
  std::vector<TDamage> damage;
  std::vector<std::u32string> lines;  // each must appear in the plain text
  // What the decoder concluded from the syndromes alone, without knowing the sent word.
  TDecodeVerdict verdict;
  // How the result compares with the sent word. The verdict cannot tell this: CorrectedOne appears
  // with CorrectedRight, MiscorrectedToCodeWord and MiscorrectedToNonCodeWord, and Clean with
  // ErrorFree and Undetected.
  TWordOutcome outcome;
  friend void PrintTo(const DecodingRow& row, std::ostream* out) { *out << row.name; }
};

class WalkthroughDecoding : public ::testing::TestWithParam<DecodingRow> {};

TEST_P(WalkthroughDecoding, ShowsTheNumbersAndTheVerdict) {
  const DecodingRow& row = GetParam();
  const TCodingPipeline pipeline = RunWith(row.two_error_mode, row.input, row.damage);
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
  const std::u32string text = PlainText(walk);
  for (const std::u32string& line : row.lines)
    EXPECT_HOLDS(text, line);
  // The report is optional and dereferenced below, hence ASSERT rather than EXPECT. It must match
  // both the row and the report that the run itself produced.
  ASSERT_TRUE(walk.Report.has_value());
  EXPECT_EQ(walk.Report->Verdict, row.verdict);
  EXPECT_EQ(walk.Report->Verdict, pipeline.WordReports()[0].Verdict);
  EXPECT_EQ(walk.Outcome, row.outcome);
}

using V = TDecodeVerdict;
using O = TWordOutcome;

// In ThreeErrorsToNoCodeWord the changes are +12, +4 and +11 at positions 0 to 2: S0 = 27, S1 =
// 26, S2 = 17, S3 = 30. One error of 27 at position 9 gives the same first three, since 9·27 = 243
// ≡ 26 and 81·27 = 2187 ≡ 17, but 29 for S3, so the corrected word keeps S3 ≠ 0. In BranchA0And11
// the positions add up to L = 11, and half of it is 21 because 2·21 = 42 ≡ 11.
INSTANTIATE_TEST_SUITE_P(
    Rows, WalkthroughDecoding,
    ::testing::Values(
        DecodingRow{"Clean",
                    true,
                    U"HALLO",
                    {},
                    {U"Kein Zeichen weicht vom gesendeten Wort ab.", U"kein Fehler erkannt",
                     U"fehlerfrei \u00fcbertragen"},
                    V::Clean,
                    O::ErrorFree},
        DecodingRow{"OneErrorAt5",
                    true,
                    U"HALLO",
                    {{0, 5, U'Z'}},
                    {U"also S\u2080 = 25", U"also S\u2081 = 1", U"also S\u2082 = 5",
                     U"also S\u2083 = 25", U"also D = 0",
                     U"p = S\u2081 : S\u2080 = 1 : 25 = 5, denn 5\u00b725 = 125 \u2261 1 (mod 31)",
                     U"Stelle 5: \u201eZ\u201c 25 \u2212 25 = 0 \u2192 \u201eA\u201c",
                     U"Vom gesendeten Wort weicht die Stelle 5 ab.",
                     U"5\t\u2260 0\t\u2260 0\tD = 0\tein Fehler\t\u2190 hier",
                     U"Zeile 5: S\u2080 \u2260 0, S\u2081 \u2260 0 und D = 0: ein Fehler.",
                     U"Angenommen, es ist genau ein Fehler", U"richtig korrigiert"},
                    V::CorrectedOne,
                    O::CorrectedRight},
        DecodingRow{"OneErrorAtZero",
                    true,
                    U"HALLO",
                    {{0, 0, U'A'}},
                    {U"also S\u2080 = 22", U"ein Fehler an Stelle 0",
                     U"3\t\u2260 0\t= 0\tS\u2082 = 0\tein Fehler an Stelle 0\t\u2190 hier",
                     U"Ein Fehler mit S\u2081 = p\u00b7e = 0 und e \u2260 0 steht an Stelle p = 0.",
                     U"richtig korrigiert"},
                    V::CorrectedOne,
                    O::CorrectedRight},
        DecodingRow{
            "BranchA0And11",
            true,
            U"HALLO",
            {{0, 0, U'A'}, {0, 11, U'Q'}},
            {U"also S\u2080 = 8",
             U"also S\u2081 = 1",
             U"also S\u2082 = 11",
             U"also S\u2083 = 28",
             U"also D = 6",
             U"zwei Fehler, Fall A",
             U"Vom gesendeten Wort weichen die Stellen 0 und 11 ab.",
             U"6\t\u2260 0\t\u2260 0\tD \u2260 0\tzwei Fehler, Fall A\t\u2190 hier",
             U"Angenommen, es sind genau zwei Fehler",
             U"Die andere Wurzel \u2212r gibt die andere Stelle p\u2082 = H \u2212 r",
             U"Es ist S\u2080 = e\u2081 + e\u2082 und S\u2081 = p\u2081\u00b7e\u2081 + "
             U"p\u2082\u00b7e\u2082.",
             U"Aus S\u2080 = e\u2081 + e\u2082 folgt e\u2081 = S\u2080 \u2212 e\u2082",
             U"L = (S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083) : D = 4 : 6 = 11",
             U"M = (S\u2083 \u2212 S\u2082\u00b7L) : S\u2081 = 0 : 1 = 0",
             U"H = L : 2 = 11 : 2 = 21, denn 21\u00b72 = 42 \u2261 11 (mod 31)",
             U"also \u0394 = 7",
             U"10\u00b2 \u2261 7; also r = 10",
             U"p\u2081 = H + r = 21 + 10 = 31 \u2261 0 (mod 31), also 0",
             U"p\u2082 = L \u2212 p\u2081 = 11 \u2212 0 = 11",
             U"= 1 : 11 = 17, denn 17\u00b711 = 187 \u2261 1 (mod 31)",
             U"e\u2081 = S\u2080 \u2212 e\u2082 = 8 \u2212 17 = \u22129 \u2261 22 (mod 31), "
             U"also 22",
             U"richtig korrigiert"},
            V::CorrectedTwo,
            O::CorrectedRight},
        DecodingRow{
            "BranchB0And1",
            true,
            U"HALLO",
            {{0, 0, U'A'}, {0, 1, U'P'}},
            {U"zwei Fehler, Fall B", U"= 19 : 14 = 8", U"also r = 15",
             U"2\t= 0\t\u2260 0\t\u2013\tzwei Fehler, Fall B\t\u2190 hier",
             U"S\u2080 = e\u2081 + e\u2082 = 0: die beiden Fehlerwerte sind entgegengesetzt",
             U"p\u2081 = S\u2082 : (2\u00b7S\u2081) + r = 16 + 15 = 31 \u2261 0 (mod 31)",
             U"p\u2082 = S\u2082 : S\u2081 \u2212 p\u2081 = 1 \u2212 0 = 1", U"richtig korrigiert"},
            V::CorrectedTwo,
            O::CorrectedRight},
        DecodingRow{
            "BranchC1And2",
            true,
            U"HALLO",
            {{0, 1, U'A'}, {0, 2, U'E'}},
            {U"also S\u2080 = 28", U"also S\u2081 = 0", U"zwei Fehler, Fall C",
             U"4\t\u2260 0\t= 0\tS\u2082 \u2260 0\tzwei Fehler, Fall C\t\u2190 hier",
             U"durch S\u2081 = 0 kann man nicht teilen",
             U"S\u2083\u00b2 : (4\u00b7S\u2082\u00b2) = 14 : 20 = 10",
             U"S\u2082 : S\u2080 = 6 : 28 = 29", U"also \u0394 = 8", U"also r = 15",
             U"p\u2081 = S\u2083 : (2\u00b7S\u2082) + r = 17 + 15 = 32 \u2261 1 (mod 31)",
             U"p\u2082 = \u2212S\u2082 : (S\u2080\u00b7p\u2081) = \u221229 \u2261 2 (mod 31)",
             U"richtig korrigiert"},
            V::CorrectedTwo,
            O::CorrectedRight},
        DecodingRow{
            "ThreeErrorsMiscorrected",
            true,
            U"HALLO",
            {{0, 1, U'Q'}, {0, 3, U'X'}, {0, 6, U'P'}},
            {U"also S\u2080 = 0", U"also S\u2081 = 23", U"also S\u2082 = 28", U"also S\u2083 = 0",
             U": (4\u00b7S\u2081\u00b2) = 4 : 8 = 16", U"also r = 4",
             U"Daten: \u201eHAPLO\u2423A\u2423\u201c",
             U"falsch korrigiert: mehr Fehler, als der Code korrigieren kann. Die \u00c4nderungen "
             U"des Decoders ergeben dieselben Syndrome wie die echten Fehler; das Ergebnis "
             U"ist ein anderes Codewort als das gesendete.",
             U"Vom gesendeten Wort weichen die Stellen 1, 3 und 6 ab."},
            V::CorrectedTwo,
            O::MiscorrectedToCodeWord},
        // The one-error row does not look at S3: the change it makes fits S0, S1 and S2 only.
        DecodingRow{
            "ThreeErrorsToNoCodeWord",
            true,
            U"HALLO",
            {{0, 0, U'V'}, {0, 1, U'K'}, {0, 2, U'M'}},
            {U"also D = 0", U"Stelle 9: \u201e\u2423\u201c 30 \u2212 27 = 3 \u2192 \u201eD\u201c",
             U"falsch korrigiert: mehr Fehler, als der Code korrigieren kann. Die "
             U"\u00c4nderung des Decoders ergibt dieselben Syndrome S\u2080, S\u2081 und "
             U"S\u2082 wie die echten Fehler, aber ein anderes S\u2083: Wenn er einen Fehler "
             U"annimmt, sieht dieser Decoder S\u2083 nicht an. Das Ergebnis ist nicht "
             U"einmal ein Codewort."},
            V::CorrectedOne,
            O::MiscorrectedToNonCodeWord},
        DecodingRow{"ThreeErrorsUnseen",
                    true,
                    U"HALLO",
                    {{0, 5, U'R'}, {0, 6, U'I'}, {0, 7, U'?'}},
                    {U"also S\u2082 = 3", U"also S\u2083 = 23",
                     U"unerkannt ver\u00e4ndert: das Wort wurde ver\u00e4ndert. S\u2080 und "
                     U"S\u2081 sind 0, und dieser Decoder sieht S\u2082 und S\u2083 nur an, wenn "
                     U"S\u2080 oder S\u2081 nicht 0 ist. S\u2082 = 3 und S\u2083 = 23 sind aber "
                     U"nicht 0: Ein Decoder, der alle Syndrome pr\u00fcft, h\u00e4tte bemerkt, "
                     U"dass das Wort nicht fehlerfrei ist."},
                    V::Clean,
                    O::Undetected},
        DecodingRow{"NoSquareRoot",
                    true,
                    U"HALLO",
                    {{0, 4, U'A'}, {0, 5, U'B'}, {0, 6, U'C'}},
                    {U"15\u00b2 \u2261 8; 16 bis 30 ergeben dieselben Quadrate wieder. Keine "
                     U"Wurzel: 24 ist kein Quadrat in GF(31).",
                     U"nicht korrigierbar: keine Wurzel der Diskriminante"},
                    V::NoSquareRoot,
                    O::NotCorrectable},
        DecodingRow{
            "LocationOutside",
            true,
            U"HALLO",
            {{0, 1, U'A'}, {0, 2, U'A'}, {0, 3, U'A'}},
            {U"p\u2081 = H + r = 2 + 12 = 14", U"Eine Stelle liegt au\u00dferhalb des Wortes",
             U"nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb"},
            V::LocationOutsideWord,
            O::NotCorrectable},
        DecodingRow{"EqualLocations",
                    true,
                    U"HALLO",
                    {{0, 4, U'A'}, {0, 5, U'E'}, {0, 6, U'B'}},
                    {U"p\u2082 \u2212 p\u2081 = 0 \u2212 0 = 0", U"Beide Stellen sind gleich",
                     U"nicht korrigierbar: beide berechneten Stellen sind gleich"},
                    V::EqualLocations,
                    O::NotCorrectable},
        DecodingRow{"SingleCodeOneError",
                    false,
                    U"HALL",
                    {{0, 3, U'B'}},
                    {U"also S\u2080 = 1", U"also S\u2081 = 3", U"S\u2080 = 1 \u2260 0: ein Fehler",
                     U"p = S\u2081 : S\u2080 = 3 : 1 = 3", U"richtig korrigiert"},
                    V::CorrectedOne,
                    O::CorrectedRight},
        DecodingRow{"SingleCodeMiscorrection",
                    false,
                    U"HALL",
                    {{0, 2, U'B'}, {0, 3, U'E'}},
                    {U"p = S\u2081 : S\u2080 = ", U"Stelle 0: \u201eW\u201c",
                     U"falsch korrigiert: mehr Fehler, als der Code korrigieren kann. Die "
                     U"\u00c4nderungen des Decoders ergeben dieselben Syndrome"},
                    V::CorrectedOne,
                    O::MiscorrectedToCodeWord},
        DecodingRow{"SingleCodeOutside",
                    false,
                    U"HALL",
                    {{0, 2, U'B'}, {0, 3, U'I'}},
                    {U"Stelle 6 liegt au\u00dferhalb des Wortes",
                     U"nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb"},
                    V::LocationOutsideWord,
                    O::NotCorrectable},
        // HALL becomes HALT: three changes that make another code word, seen by no decoder.
        DecodingRow{"SingleCodeAnotherCodeWord",
                    false,
                    U"HALL",
                    {{0, 0, U'X'}, {0, 1, U'C'}, {0, 5, U'T'}},
                    {U"also S\u2080 = 0", U"also S\u2081 = 0",
                     U"unerkannt ver\u00e4ndert: das Wort wurde ver\u00e4ndert, doch alle Syndrome "
                     U"sind 0: Es ist ein anderes Codewort als das gesendete."},
                    V::Clean,
                    O::Undetected},
        DecodingRow{"SingleCodeUnseen",
                    false,
                    U"HALL",
                    {{0, 2, U'D'}, {0, 3, U'E'}},
                    {U"Zeile 1: S\u2080 = 0: kein Fehler erkannt",
                     U"1\t= 0\tkein Fehler erkannt\t\u2190 hier",
                     U"unerkannt ver\u00e4ndert: das Wort wurde ver\u00e4ndert. S\u2080 ist 0, und "
                     U"dieser Decoder sieht S\u2081 nur an, wenn S\u2080 nicht 0 ist. S\u2081 = "},
                    V::Clean,
                    O::Undetected}),
    [](const auto& row) { return std::string(row.param.name); });

// Every word of random runs with bursts: the walk-through reports what the run's decoder did to
// that word, names each correction it made, and calls a word right only when its data came back.
TEST(Walkthrough, AgreesWithTheRunOnEveryWordOfDamagedRuns) {
  // The fixed seed repeats the same runs with one standard library, but the distributions may draw
  // differently in another, so the assertions must hold for whatever is drawn.
  std::mt19937 rng(12);
  // Covers all 31 symbols, 0 to 30. The type is int because the standard does not allow uint8_t as
  // a distribution's type, hence the casts at CharOf.
  std::uniform_int_distribution<int> letter(0, 30);
  for (const bool two : {true, false}) {
    for (int round = 0; round < 20; ++round) {
      // Lengths from 40 to 173, many of which do not fill the last word, so filler blanks occur as
      // well.
      std::u32string input(40 + static_cast<std::size_t>(round) * 7, U' ');
      for (char32_t& ch : input)
        ch = CharOf(static_cast<std::uint8_t>(letter(rng)));
      TCodingPipeline pipeline;
      pipeline.Start(two);
      pipeline.SetInputText(input);
      pipeline.Step();
      pipeline.Step();
      std::u32string interleaved = pipeline.InterleavedText();
      std::uniform_int_distribution<std::size_t> start(0, interleaved.size() - 1);
      const std::size_t from = start(rng);
      // Bursts of 3, 11, 19, 27 or 35 characters, cut at the end of the text. A redrawn character
      // can equal the old one, so a burst may leave undamaged positions.
      const std::size_t burst = static_cast<std::size_t>(round % 5) * 8 + 3;
      for (std::size_t i = from; i < std::min(interleaved.size(), from + burst); ++i)
        interleaved[i] = CharOf(static_cast<std::uint8_t>(letter(rng)));
      pipeline.SetInterleavedText(interleaved);
      pipeline.Step();
      pipeline.Step();
      const std::size_t n = pipeline.CodeLength();
      const std::size_t data_length = pipeline.DataLength();
      const std::size_t words = WalkableWords(pipeline, TWalkKind::Decoding);
      ASSERT_EQ(words, pipeline.WordReports().size());
      for (std::size_t w = 0; w < words; ++w) {
        const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, w);
        const TWordReport& run = pipeline.WordReports()[w];
        ASSERT_TRUE(walk.Report.has_value());
        ASSERT_EQ(walk.Report->Verdict, run.Verdict);
        ASSERT_EQ(walk.Report->Case, run.Case);
        const std::u32string text = PlainText(walk);
        // A report can hold located positions without a correction, for example when one lies
        // outside the word, so only for corrected words must the text have a line for each
        // position.
        if (run.Corrected()) {
          for (std::size_t i = 0; i < run.LocatedCount; ++i) {
            const std::string pos = std::to_string(run.Located[i].Pos);
            ASSERT_TRUE(Holds(text, U"Stelle " + std::u32string(pos.begin(), pos.end()) + U": "))
                << Utf8(text);
          }
        }
        // The data stand at the end of a code word. In the two-error code word 2 begins at 24 and
        // its data at 24 + 12 − 8 = 28.
        const std::u32string_view sent_data =
            std::u32string_view(pipeline.CodeText()).substr(w * n + n - data_length, data_length);
        // The output drops closing blanks, so data_length blanks are put back before cutting;
        // without them substr could throw or return a short piece for the last word.
        const std::u32string got = (pipeline.OutputText() + std::u32string(data_length, U' '))
                                       .substr(w * data_length, data_length);
        if (walk.Outcome == TWordOutcome::CorrectedRight ||
            walk.Outcome == TWordOutcome::ErrorFree) {
          // The output drops the filler blanks at the end; compare what is there.
          for (std::size_t i = 0;
               i < data_length && w * data_length + i < pipeline.OutputText().size(); ++i)
            ASSERT_EQ(SymbolOf(got[i]), SymbolOf(sent_data[i])) << Utf8(text);
        }
        // A wrong correction needs a correction: the decoder must have changed the word. An
        // uncorrectable word must in turn be one that the run counted as such.
        if (walk.Outcome == TWordOutcome::MiscorrectedToCodeWord ||
            walk.Outcome == TWordOutcome::MiscorrectedToNonCodeWord) {
          ASSERT_TRUE(run.Corrected());
        }
        if (walk.Outcome == TWordOutcome::NotCorrectable) {
          ASSERT_TRUE(run.CountedUncorrectable());
        }
      }
    }
  }
}

std::u32string Digits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// The line of `text` that starts with `start`, or empty.
std::u32string LineStartingWith(const std::u32string& text, std::u32string_view start) {
  // The newline in the search key anchors the match at a line start, which also means that the
  // first line of the text is never found. The result excludes both newlines; a last line without
  // one runs to the end.
  const std::size_t at = text.find(U"\n" + std::u32string(start));
  if (at == std::u32string::npos) return {};
  const std::size_t end = text.find(U'\n', at + 1);
  return text.substr(at + 1, end == std::u32string::npos ? std::u32string::npos : end - at - 1);
}

// What the Rechenweg says about a word must fit that word, on every word of random runs of both
// codes with light and heavy damage: the sentence about the differing positions says "die
// Stelle" for one and "die Stellen" for several and lists exactly them; a sentence that says the
// syndromes are all 0, or look like those of an error-free word, stands only where they are; and
// a word that passed unseen with syndromes that are not 0 has each of them named with its value.
TEST(Walkthrough, SentencesFitTheWordOnEveryWordOfRandomRuns) {
  std::mt19937 rng(19);
  std::uniform_int_distribution<int> symbol(0, 30);
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  // The rates cycle with period 4 and the input lengths, 16 to 88, with period 9. The periods
  // share no factor, so 1200 rounds meet each of the 36 combinations at least 33 times.
  const double damage_rates[] = {0.04, 0.15, 0.4, 0.7};
  for (const bool two : {true, false}) {
    // Counted per code, so that one code cannot hide that the other never produced some kind of
    // sentence.
    std::size_t singular = 0, plural = 0, unseen_nonzero = 0, unseen_zero = 0;
    for (int round = 0; round < 1200; ++round) {
      std::u32string input(16 + static_cast<std::size_t>(round % 9) * 9, U' ');
      for (char32_t& ch : input)
        ch = CharOf(static_cast<std::uint8_t>(symbol(rng)));
      TCodingPipeline pipeline;
      pipeline.Start(two);
      pipeline.SetInputText(input);
      pipeline.Step();
      pipeline.Step();
      std::u32string interleaved = pipeline.InterleavedText();
      const double rate = damage_rates[round % 4];
      for (char32_t& ch : interleaved) {
        // A drawn symbol can equal the old one, about 1 time in 31, so the real damage has to be
        // measured afterwards, not assumed.
        if (chance(rng) < rate) ch = CharOf(static_cast<std::uint8_t>(symbol(rng)));
      }
      pipeline.SetInterleavedText(interleaved);
      pipeline.Step();
      pipeline.Step();
      const std::size_t n = pipeline.CodeLength();
      // These are views, not copies: the pipeline must not be stepped or restarted while the loop
      // uses them.
      const std::u32string_view sent_text = pipeline.CodeText();
      const std::u32string_view received_text = pipeline.DeinterleavedText();
      for (std::size_t w = 0; w < WalkableWords(pipeline, TWalkKind::Decoding); ++w) {
        const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, w);
        const std::u32string text = PlainText(walk);
        std::vector<std::size_t> differ;
        for (std::size_t j = 0; j < n; ++j) {
          if (SymbolOf(sent_text[w * n + j]) != SymbolOf(received_text[w * n + j]))
            differ.push_back(j);
        }
        // Builds the German list: 1 stays alone, 1 and 3 give "1 und 3", and 1, 3 and 6 give "1, 3
        // und 6".
        std::u32string listed;
        for (std::size_t i = 0; i < differ.size(); ++i) {
          if (i > 0) listed += i + 1 == differ.size() ? U" und " : U", ";
          listed += Digits(static_cast<std::int64_t>(differ[i]));
        }
        const std::u32string line = differ.empty() ? LineStartingWith(text, U"Kein Zeichen weicht")
                                                   : LineStartingWith(text, U"Vom gesendeten Wort");
        ASSERT_FALSE(line.empty()) << Utf8(text);
        if (differ.size() == 1) {
          ++singular;
          ASSERT_FALSE(Holds(line, U"die Stellen ")) << Utf8(line);
          ASSERT_TRUE(Holds(line, U"weicht die Stelle " + listed + U" ab.")) << Utf8(line);
        } else if (differ.size() > 1) {
          ++plural;
          // The blank after Stelle matters: without it the search would also match inside Stellen.
          ASSERT_FALSE(Holds(line, U"die Stelle ")) << Utf8(line);
          ASSERT_TRUE(Holds(line, U"weichen die Stellen " + listed + U" ab.")) << Utf8(line);
        }

        const TWordReport& report = *walk.Report;
        bool all_zero = true;
        for (std::size_t k = 0; k < report.SyndromeCount; ++k)
          all_zero = all_zero && report.Syndromes[k] == 0;
        // Checked one way only: these phrases require zero syndromes, but a word with zero
        // syndromes need not carry them.
        for (const std::u32string_view claim :
             {U"alle Syndrome sind 0", U"wie bei einem fehlerfreien Wort"}) {
          ASSERT_TRUE(all_zero || !Holds(text, claim)) << Utf8(text);
        }
        if (walk.Outcome == TWordOutcome::Undetected) {
          const std::u32string verdict = LineStartingWith(text, U"unerkannt ver\u00e4ndert");
          ASSERT_FALSE(verdict.empty()) << Utf8(text);
          ++(all_zero ? unseen_zero : unseen_nonzero);
          // Here the check runs both ways, since an undetected word must give one of two reasons:
          // all syndromes are 0, or some are not and the decoder did not look at them.
          ASSERT_EQ(Holds(verdict, U"alle Syndrome sind 0"), all_zero) << Utf8(verdict);
          for (std::size_t k = 0; k < report.SyndromeCount; ++k) {
            if (report.Syndromes[k] == 0) continue;
            // The subscript digits follow one another from U+2080, so k = 2 gives U+2082 and the
            // searched text reads like S₂ = 3.
            const std::u32string named = U"S" +
                                         std::u32string(1, U'\u2080' + static_cast<char32_t>(k)) +
                                         U" = " + Digits(report.Syndromes[k]);
            ASSERT_TRUE(Holds(verdict, named)) << Utf8(named) << " in " << Utf8(verdict);
          }
        }
      }
    }
    // The runs must have reached every kind of sentence this test reads.
    EXPECT_GT(singular, 0u);
    EXPECT_GT(plural, 0u);
    EXPECT_GT(unseen_nonzero, 0u) << (two ? "double" : "single");
    // Zero syndromes on a changed word mean another code word. Among random words 1 in 31² = 961
    // meets the two conditions of the single-error code, but only 1 in 31⁴ = 923521 the four of
    // the other, too rare to demand.
    if (!two) {
      EXPECT_GT(unseen_zero, 0u);
    }
  }
}

// Every one-error pattern and every pair of positions (each error value for the first, a
// changing one for the second) of a code word in both codes: the walk-through locates exactly
// the damaged positions, lists a correction for each and calls the word right.
TEST(Walkthrough, LocatesEveryOneAndTwoErrorPattern) {
  for (const bool two : {true, false}) {
    // Both inputs fill the data of one word exactly, 8 and 4 characters, so index 0 is the whole
    // run and no filler is involved.
    const std::u32string input = two ? U"HALLO, W" : U"HALL";
    const std::size_t n = two ? TRSC::CodeLength : TRSC1::CodeLength;
    const std::size_t capacity = two ? 2 : 1;
    const std::u32string sent = RunWith(two, input, {}).CodeText();
    for (std::size_t p = 0; p < n; ++p) {
      // All 30 non-zero error values. With q from p upwards this makes 78 · 30 = 2340 runs for the
      // two-error code, where q = p stands for a single error, and 6 · 30 = 180 for the other.
      for (std::int32_t e = 1; e < 31; ++e) {
        for (std::size_t q = p; q < n; ++q) {
          // More errors than the code corrects may be miscorrected, so the single-error code stops
          // at q = p.
          if (q > p && capacity < 2) break;
          // Adding modulo 31 with e from 1 to 30 changes the symbol for certain: 7 + 30 = 37
          // becomes 6.
          std::vector<TDamage> damage = {
              {0, p, CharOf(static_cast<std::uint8_t>(Reduce31(SymbolOf(sent[p]) + e)))}};
          if (q > p) {
            // The added 1 keeps f between 1 and 30; with 0 the second position would stay
            // undamaged and LocatedCount would not equal damage.size(). For p = 0, q = 1, e = 1 it
            // is 1 + 4 = 5.
            const std::int32_t f = 1 + static_cast<std::int32_t>((p * 7 + q * 3 + e) % 30);
            damage.push_back(
                {0, q, CharOf(static_cast<std::uint8_t>(Reduce31(SymbolOf(sent[q]) + f)))});
          }
          const TCodingPipeline pipeline = RunWith(two, input, damage);
          const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
          ASSERT_EQ(walk.Outcome, TWordOutcome::CorrectedRight) << p << " " << q << " " << e;
          ASSERT_EQ(walk.Report->LocatedCount, damage.size());
          const std::u32string text = PlainText(walk);
          for (const TDamage& d : damage) {
            const std::string pos = std::to_string(d.Pos);
            ASSERT_TRUE(Holds(text, U"Stelle " + std::u32string(pos.begin(), pos.end()) + U": "))
                << Utf8(text);
          }
        }
      }
    }
  }
}

TEST(Walkthrough, BeforeDecodingShowsTheSyndromesButNoDecision) {
  // Stopped after deinterleaving: syndromes follow from the received word alone, but the decision
  // needs the decoder's report. The absence of "korrigiert" guards against announcing a result
  // early.
  const TCodingPipeline pipeline = RunWith(true, U"HALLO", {{0, 5, U'Z'}}, false);
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
  const std::u32string text = PlainText(walk);
  EXPECT_HOLDS(text, U"also S\u2080 = 25");
  EXPECT_HOLDS(text, U"sobald \u201eDecodieren\u201c gelaufen ist");
  EXPECT_EQ(text.find(U"korrigiert"), std::u32string::npos);
  EXPECT_FALSE(walk.Report.has_value());
  EXPECT_EQ(walk.Outcome, TWordOutcome::NotDecoded);
}

TEST(Walkthrough, WithoutWordsSaysWhatToDo) {
  TCodingPipeline pipeline;
  // Started but without input, so there is no word of either kind. Index 3 must be tolerated, and
  // one explaining step replaces the arithmetic.
  pipeline.Start(true);
  for (const TWalkKind kind : {TWalkKind::Encoding, TWalkKind::Decoding}) {
    const TWalkthrough walk = BuildWalkthrough(pipeline, kind, 3);
    EXPECT_EQ(walk.WordCount, 0u);
    ASSERT_EQ(walk.Steps.size(), 1u);
    EXPECT_EQ(walk.Steps[0].Heading, U"Noch kein Codewort");
  }
  EXPECT_EQ(PreferredWalkKind(pipeline), TWalkKind::Encoding);
}

TEST(Walkthrough, CountsWordsAndKeepsTheIndexInRange) {
  // Six words hold 48 characters, so 50 need a seventh, partly filled one. Deinterleaving has
  // happened, which is enough for the decoding view to be preferred.
  TCodingPipeline pipeline = RunWith(true, std::u32string(50, U'A'), {}, false);  // 7 words
  EXPECT_EQ(WalkableWords(pipeline, TWalkKind::Encoding), 7u);
  EXPECT_EQ(WalkableWords(pipeline, TWalkKind::Decoding), 7u);
  EXPECT_EQ(PreferredWalkKind(pipeline), TWalkKind::Decoding);
  // An index past the end falls back to the last word: 99 becomes 6, shown to the user as 7.
  const TWalkthrough last = BuildWalkthrough(pipeline, TWalkKind::Encoding, 99);
  EXPECT_EQ(last.WordIndex, 6u);
  EXPECT_EQ(last.Context[1], U"Codewort 7 von 7");
}

// After a run the mode may be switched for the next one; the run's texts are still those of
// the code they were made with.
TEST(Walkthrough, UsesTheCodeOfTheRunAfterTheModeIsSwitched) {
  TCodingPipeline pipeline = RunWith(true, U"HALLO", {{0, 5, U'Z'}});
  pipeline.SetTwoErrorMode(false);
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
  EXPECT_EQ(walk.WordCount, 1u);
  EXPECT_EQ(walk.Context[0].substr(0, 24), U"Code: 2-Fehler-Korrektur");
  EXPECT_HOLDS(PlainText(walk), U"richtig korrigiert");
}

// The characters of the user's text are shown as they are, never read as markup.
TEST(Walkthrough, ShowsTheUsersCharactersVerbatim) {
  const TCodingPipeline pipeline = RunWith(true, U"A_B*C^D*", {});
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Encoding, 0);
  EXPECT_EQ(walk.Context[2],
            U"Codewort: \u201e" + pipeline.CodeText().substr(0, 4) + U"A_B*C^D*\u201c");
  EXPECT_HOLDS(PlainText(walk), U"A_B*C^D*");
}

TEST(Walkthrough, PlainTextLowersIndicesAndRaisesPowers) {
  TWalkthrough walk;
  walk.Title = U"T";
  walk.Steps.push_back({U"H",
                        {{U"a", U"b"}, {U"c", U"d"}},
                        {{{U"S", TRunStyle::Plain},
                          {U"1", TRunStyle::Index},
                          {U"2", TRunStyle::Power},
                          {U" x", TRunStyle::Plain},
                          {U"j", TRunStyle::Index},
                          {U"ab", TRunStyle::Power},
                          {U" = 5", TRunStyle::Strong}}}});
  // Table cells are joined by tabs. The runs 1, 2 and j become Unicode sub- and superscripts,
  // while the power ab falls back to ^ab; Strong leaves no trace in plain text.
  EXPECT_EQ(PlainText(walk), U"T\n\nH\na\tb\nc\td\nS\u2081\u00b2 x\u2c7c^ab = 5\n");
}

TEST(Walkthrough, ShownCharacterMakesBlanksAndBreaksVisible) {
  // A blank and a line break get visible signs, while the tab becomes the replacement character
  // U+FFFD; printable characters, ä included, pass through.
  EXPECT_EQ(ShownCharacter(U' '), U"\u2423");
  EXPECT_EQ(ShownCharacter(U'\n'), U"\u21b5");
  EXPECT_EQ(ShownCharacter(U'\t'), U"\ufffd");
  EXPECT_EQ(ShownCharacter(U'A'), U"A");
  EXPECT_EQ(ShownCharacter(U'\u00e4'), U"\u00e4");
}

}  // namespace
}  // namespace korvalin
