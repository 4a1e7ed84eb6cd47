#include "walkthrough.h"

#include <algorithm>
#include <array>

namespace korvalin {

namespace {

std::u32string N(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::u32string text(digits.begin(), digits.end());
  if (value < 0) text[0] = U'\u2212';  // a real minus sign
  return text;
}

bool IsWordCharacter(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

// A line from a small markup: "_0" lowers and "^2" raises the letters and digits that follow,
// "*...*" marks a result. Only text of this file goes through it, never a character of the
// user's text (see Quoted).
TLine Math(std::u32string_view markup) {
  TLine line;
  std::u32string plain;
  TRunStyle style = TRunStyle::Plain;
  const auto flush = [&] {
    if (!plain.empty()) line.push_back({plain, style});
    plain.clear();
  };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char32_t ch = markup[i];
    if ((ch == U'_' || ch == U'^') && i + 1 < markup.size() && IsWordCharacter(markup[i + 1])) {
      flush();
      std::size_t end = i + 1;
      while (end < markup.size() && IsWordCharacter(markup[end]))
        ++end;
      line.push_back({std::u32string(markup.substr(i + 1, end - i - 1)),
                      ch == U'_' ? TRunStyle::Index : TRunStyle::Power});
      i = end - 1;
    } else if (ch == U'*') {
      flush();
      style = style == TRunStyle::Strong ? TRunStyle::Plain : TRunStyle::Strong;
    } else {
      plain += ch;
    }
  }
  flush();
  return line;
}

// A word of the user's text in German quotes, its blanks and line breaks made visible.
std::u32string Quoted(std::u32string_view word) {
  std::u32string text = U"\u201e";
  for (const char32_t ch : word)
    text += ShownCharacter(ch);
  return text + U"\u201c";
}

TLine operator+(TLine line, const TLine& more) {
  line.insert(line.end(), more.begin(), more.end());
  return line;
}

TLine Plain(std::u32string text) {
  return {{std::move(text), TRunStyle::Plain}};
}

// "a ≡ r (mod 31)", or just "a" when a is already reduced.
std::u32string Reduced(std::int64_t value) {
  const auto r = Reduce31(static_cast<std::int32_t>(value));
  if (value == r) return N(value);
  return N(value) + U" \u2261 " + N(r) + U" (mod 31)";
}

// "q, denn q·b = p ≡ a (mod 31)": a division in GF(31) with its proof.
std::u32string Proof(std::int32_t quotient, std::int32_t divisor, std::int32_t dividend) {
  const std::int64_t product = std::int64_t{quotient} * divisor;
  std::u32string text = U", denn " + N(quotient) + U"\u00b7" + N(divisor) + U" = " + N(product);
  if (product != dividend) text += U" \u2261 " + N(dividend) + U" (mod 31)";
  return text;
}

// "name = dividend : divisor = *quotient*, denn ...".
TLine Division(std::u32string_view name, std::int32_t dividend, std::int32_t divisor,
               std::int32_t quotient) {
  return Math(std::u32string(name) + U" = " + N(dividend) + U" : " + N(divisor) + U" = *" +
              N(quotient) + U"*" + Proof(quotient, divisor, dividend));
}

// The weighted sum over `symbols` at positions first.., power k, written out:
// "7 + 0 + ..." for k = 0, "4·7 + ..." for k = 1, "4^2·7 + ..." above.
std::u32string WeightedTerms(const std::vector<TSymbol>& symbols, std::size_t first,
                             std::size_t k) {
  std::u32string text;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0) text += U" + ";
    const std::u32string position = N(static_cast<std::int64_t>(first + i));
    if (k == 1) text += position + U"\u00b7";
    if (k >= 2) text += position + U"^" + N(static_cast<std::int64_t>(k)) + U"\u00b7";
    text += N(symbols[i]);
  }
  return text;
}

std::vector<TSymbol> Symbols(std::u32string_view word) {
  std::vector<TSymbol> symbols;
  symbols.reserve(word.size());
  for (const char32_t ch : word)
    symbols.push_back(SymbolOf(ch));
  return symbols;
}

// A table of positions, characters and symbols, with further rows where given.
TTable WordTable(std::u32string_view word, std::size_t first, std::u32string_view label) {
  TTable table(3);
  table[0].push_back(U"Stelle");
  table[1].push_back(std::u32string(label));
  table[2].push_back(U"Symbol");
  for (std::size_t i = 0; i < word.size(); ++i) {
    table[0].push_back(N(static_cast<std::int64_t>(first + i)));
    table[1].push_back(ShownCharacter(word[i]));
    table[2].push_back(N(SymbolOf(word[i])));
  }
  return table;
}

std::u32string CodeName(bool two_error_mode) {
  return two_error_mode ? U"2-Fehler-Korrektur (Codewort: 4 Pr\u00fcfzeichen und 8 Datenzeichen)"
                        : U"1-Fehler-Korrektur (Codewort: 2 Pr\u00fcfzeichen und 4 Datenzeichen)";
}

struct TRunCode {
  bool Double;
  std::size_t CodeLength;
  std::size_t CheckLength;
};

TRunCode RunCode(const TCodingPipeline& pipeline) {
  const bool two = pipeline.RunTwoErrorMode();
  return {two, two ? TRSC::CodeLength : TRSC1::CodeLength,
          two ? TRSC::CheckLength : TRSC1::CheckLength};
}

std::size_t WordsIn(std::size_t length, std::size_t code_length) {
  return (length + code_length - 1) / code_length;
}

// ---- Encoding -------------------------------------------------------------------------------

// The check symbols' numerators of the double-error code, as sums of the data sums.
struct TNumeratorTerm {
  std::int32_t Factor;
  std::size_t Sum;  // k of T_k
};
constexpr std::array<std::array<TNumeratorTerm, 4>, 4> NumeratorTerms = {{
    {{{11, 1}, {1, 3}, {-6, 0}, {-6, 2}}},
    {{{5, 2}, {-6, 1}, {-1, 3}, {0, 0}}},
    {{{3, 1}, {1, 3}, {-4, 2}, {0, 0}}},
    {{{3, 2}, {-2, 1}, {-1, 3}, {0, 0}}},
}};

// "11·T_1 + T_3 − 6·T_0 − 6·T_2" with the names (values false) or the values (values true).
std::u32string NumeratorText(std::size_t k, const std::array<std::int32_t, 4>& sums, bool values) {
  std::u32string text;
  bool first = true;
  for (const TNumeratorTerm& term : NumeratorTerms[k]) {
    if (term.Factor == 0) continue;
    const std::int32_t magnitude = term.Factor < 0 ? -term.Factor : term.Factor;
    if (!first || term.Factor < 0) text += term.Factor < 0 ? U" \u2212 " : U" + ";
    if (first && term.Factor < 0) text = U"\u2212";
    first = false;
    if (magnitude != 1) text += N(magnitude) + U"\u00b7";
    text += values ? N(sums[term.Sum]) : U"T_" + N(static_cast<std::int64_t>(term.Sum));
  }
  return text;
}

void DataSumSteps(const TEncodeTrace& trace, std::u32string_view data, std::size_t first,
                  TWalkthrough& out) {
  TStep symbols;
  symbols.Heading = U"Datenzeichen und ihre Symbole";
  symbols.Table = WordTable(data, first, U"Zeichen");
  symbols.Lines.push_back(
      Plain(U"Die Datenzeichen stehen unver\u00e4ndert an den Stellen " + N(first) + U" bis " +
            N(static_cast<std::int64_t>(first + data.size() - 1)) +
            U" des Codeworts. Jedes Zeichen wird zu seinem Symbol in GF(31): A = 0 bis Z = 25, "
            U"Komma 26, Punkt 27, ? 28, ! 29, Leerzeichen 30."));
  out.Steps.push_back(std::move(symbols));

  TStep sums;
  sums.Heading = trace.SumCount == 4 ? U"Datensummen T0 bis T3" : U"Datensummen T0 und T1";
  sums.Lines.push_back(Math(
      U"Jedes Symbol x wird mit seiner Stelle j hoch k gewichtet: T_k = Summe aller j^k\u00b7x, "
      U"dann der Rest modulo 31."));
  const std::vector<TSymbol> x = Symbols(data);
  for (std::size_t k = 0; k < trace.SumCount; ++k) {
    sums.Lines.push_back(Math(U"T_" + N(static_cast<std::int64_t>(k)) + U" = " +
                              WeightedTerms(x, first, k) + U" = " + Reduced(trace.WeightedSums[k]) +
                              U", also T_" + N(static_cast<std::int64_t>(k)) + U" = *" +
                              N(trace.DataSums[k]) + U"*"));
  }
  out.Steps.push_back(std::move(sums));
}

void CodeWordSteps(const TEncodeTrace& trace, const TDecodeTrace& check, std::size_t checks,
                   TWalkthrough& out) {
  TStep word;
  word.Heading = U"Das Codewort";
  word.Table = WordTable(trace.CodeWord, 0, U"Zeichen");
  word.Lines.push_back(Plain(U"Erst die " + N(static_cast<std::int64_t>(checks)) +
                             U" Pr\u00fcfzeichen, dahinter die Datenzeichen: " +
                             Quoted(trace.CodeWord)));
  out.Steps.push_back(std::move(word));

  TStep parity;
  parity.Heading = U"Probe: die Pr\u00fcfgleichungen";
  parity.Lines.push_back(Math(
      U"F\u00fcr jedes k muss die Summe aller j^k\u00b7x_j \u00fcber das ganze Codewort durch 31 "
      U"teilbar sein (0^0 z\u00e4hlt als 1)."));
  const std::vector<TSymbol> x = Symbols(trace.CodeWord);
  for (std::size_t k = 0; k < check.Report.SyndromeCount; ++k) {
    parity.Lines.push_back(
        Math(U"k = " + N(static_cast<std::int64_t>(k)) + U": " + WeightedTerms(x, 0, k) + U" = " +
             Reduced(check.WeightedSums[k]) +
             (check.Report.Syndromes[k] == 0 ? U": *teilbar*" : U": *nicht teilbar*")));
  }
  out.Steps.push_back(std::move(parity));
}

void EncodingSteps(const TRunCode& code, std::u32string_view code_word, TWalkthrough& out) {
  const std::u32string_view data = code_word.substr(code.CheckLength);
  TEncodeTrace trace;
  TDecodeTrace check;
  if (code.Double) {
    const TRSC rsc;
    trace = rsc.TraceEncode(data);
    check = rsc.TraceDecode(trace.CodeWord);
  } else {
    const TRSC1 rsc;
    trace = rsc.TraceEncode(data);
    check = rsc.TraceDecode(trace.CodeWord);
  }
  DataSumSteps(trace, data, code.CheckLength, out);

  TStep checks;
  checks.Heading = U"Pr\u00fcfsymbole";
  if (code.Double) {
    checks.Lines.push_back(Math(
        U"Jedes Pr\u00fcfsymbol c_k ist ein Z\u00e4hler aus den Datensummen, modulo 31, geteilt "
        U"durch einen festen Divisor. Teilen hei\u00dft in GF(31): die Zahl suchen, die mal dem "
        U"Divisor den Z\u00e4hler ergibt."));
    for (std::size_t k = 0; k < 4; ++k) {
      const std::u32string c = U"c_" + N(static_cast<std::int64_t>(k));
      checks.Lines.push_back(Math(
          U"Z\u00e4hler f\u00fcr " + c + U": " + NumeratorText(k, trace.DataSums, false) + U" = " +
          NumeratorText(k, trace.DataSums, true) + U" = " + Reduced(trace.Numerators[k])));
      checks.Lines.push_back(
          Division(c, trace.ReducedNumerators[k], trace.Divisors[k], trace.CheckSymbols[k]) +
          Plain(U"; Zeichen " + Quoted(std::u32string(1, trace.CodeWord[k]))));
    }
  } else {
    const std::int32_t t0 = trace.DataSums[0];
    const std::int32_t t1 = trace.DataSums[1];
    checks.Lines.push_back(Math(U"c_0 = T_1 \u2212 T_0 = " + N(t1) + U" \u2212 " + N(t0) + U" = " +
                                Reduced(t1 - t0) + U", also c_0 = *" + N(trace.CheckSymbols[0]) +
                                U"*") +
                           Plain(U"; Zeichen " + Quoted(std::u32string(1, trace.CodeWord[0]))));
    checks.Lines.push_back(Math(U"c_1 = \u2212T_1 = " + Reduced(-t1) + U", also c_1 = *" +
                                N(trace.CheckSymbols[1]) + U"*") +
                           Plain(U"; Zeichen " + Quoted(std::u32string(1, trace.CodeWord[1]))));
  }
  out.Steps.push_back(std::move(checks));
  CodeWordSteps(trace, check, code.CheckLength, out);
}

// ---- Decoding -------------------------------------------------------------------------------

void SyndromeStep(const TDecodeTrace& trace, std::u32string_view received, TWalkthrough& out) {
  TStep step;
  step.Heading = U"Syndrome";
  step.Lines.push_back(
      Math(U"Dieselben gewichteten Summen wie bei der Probe, jetzt \u00fcber das empfangene Wort: "
           U"S_k = Summe aller j^k\u00b7x_j modulo 31. Ein unver\u00e4ndertes Codewort hat lauter "
           U"Syndrome 0."));
  const std::vector<TSymbol> x = Symbols(received);
  for (std::size_t k = 0; k < trace.Report.SyndromeCount; ++k) {
    const std::u32string s = U"S_" + N(static_cast<std::int64_t>(k));
    step.Lines.push_back(Math(s + U" = " + WeightedTerms(x, 0, k) + U" = " +
                              Reduced(trace.WeightedSums[k]) + U", also " + s + U" = *" +
                              N(trace.Report.Syndromes[k]) + U"*"));
  }
  out.Steps.push_back(std::move(step));
}

std::u32string Sign(std::int32_t value) {
  return value == 0 ? U"" : U" \u2260 0";
}

// The one-error cases of both codes: position S1 : S0, error value S0.
void OneErrorLines(std::int32_t s0, std::int32_t s1, const TWordReport& report,
                   std::size_t code_length, TStep& step) {
  const std::int32_t pos = report.Located[0].Pos;
  step.Lines.push_back(
      Math(U"Bei genau einem Fehler mit dem Wert e an der Stelle p ist S_0 = e und S_1 = p\u00b7e. "
           U"Also:"));
  step.Lines.push_back(Division(U"p = S_1 : S_0", s1, s0, pos));
  step.Lines.push_back(Math(U"e = S_0 = *" + N(s0) + U"*"));
  if (static_cast<std::size_t>(pos) < code_length) {
    step.Lines.push_back(Math(U"Stelle " + N(pos) + U" liegt im Wort (Stellen 0 bis " +
                              N(static_cast<std::int64_t>(code_length - 1)) + U")."));
  } else {
    step.Lines.push_back(Math(U"*Stelle " + N(pos) +
                              U" liegt au\u00dferhalb des Wortes* (Stellen 0 bis " +
                              N(static_cast<std::int64_t>(code_length - 1)) +
                              U"): mehr Fehler, als der Code korrigieren kann."));
  }
}

// The search for the smallest r with r·r ≡ Δ: every square up to the root, or all of 0..15
// when there is none (16..30 give the same squares again).
TLine RootSearch(std::int32_t disc, const std::optional<std::int32_t>& root) {
  std::u32string text = U"Wurzelsuche r^2 \u2261 " + N(disc) + U": ";
  const std::int32_t last = root ? *root : 15;
  for (std::int32_t r = 0; r <= last; ++r) {
    if (r > 0) text += U", ";
    text += N(r) + U"^2 \u2261 " + N(Reduce31(r * r));
  }
  if (root) return Math(text + U"; also r = *" + N(*root) + U"*");
  return Math(text + U"; 16 bis 30 ergeben dieselben Quadrate wieder. *Keine Wurzel*: " + N(disc) +
              U" ist kein Quadrat in GF(31).");
}

void BranchA(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(
      Math(U"Die beiden Fehlerstellen hei\u00dfen p_1 und p_2, ihre Fehlerwerte e_1 und e_2. L ist "
           U"p_1 + p_2, M ist \u2212p_1\u00b7p_2, H die H\u00e4lfte von L."));
  step.Lines.push_back(Math(U"S_1\u00b7S_2 \u2212 S_0\u00b7S_3 = " + N(s1) + U"\u00b7" + N(s2) +
                            U" \u2212 " + N(s0) + U"\u00b7" + N(s3) + U" = " +
                            Reduced(std::int64_t{s1} * s2 - std::int64_t{s0} * s3)));
  step.Lines.push_back(
      Division(U"L = (S_1\u00b7S_2 \u2212 S_0\u00b7S_3) : D", *t.LDividend, *t.D, *t.L));
  step.Lines.push_back(Math(U"S_3 \u2212 S_2\u00b7L = " + N(s3) + U" \u2212 " + N(s2) + U"\u00b7" +
                            N(*t.L) + U" = " + Reduced(s3 - std::int64_t{s2} * *t.L)));
  step.Lines.push_back(Division(U"M = (S_3 \u2212 S_2\u00b7L) : S_1", *t.MDividend, s1, *t.M));
  step.Lines.push_back(Division(U"H = L : 2", *t.L, 2, *t.H));
  step.Lines.push_back(Math(U"Diskriminante \u0394 = M + H^2 = " + N(*t.M) + U" + " + N(*t.H) +
                            U"^2 = " + Reduced(*t.M + std::int64_t{*t.H} * *t.H) +
                            U", also \u0394 = *" + N(*t.Disc) + U"*"));
}

void BranchB(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(
      Math(U"S_0 = 0: die beiden Fehlerwerte sind entgegengesetzt (e_2 = \u2212e_1)."));
  step.Lines.push_back(Math(U"4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2 = 4\u00b7" + N(s1) +
                            U"\u00b7" + N(s3) + U" \u2212 3\u00b7" + N(s2) + U"^2 = " +
                            Reduced(4 * std::int64_t{s1} * s3 - 3 * std::int64_t{s2} * s2)));
  step.Lines.push_back(
      Math(U"4\u00b7S_1^2 = 4\u00b7" + N(s1) + U"^2 = " + Reduced(4 * std::int64_t{s1} * s1)));
  step.Lines.push_back(
      Division(U"Diskriminante \u0394 = (4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2) : (4\u00b7S_1^2)",
               *t.DiscDividend, *t.DiscDivisor, *t.Disc));
}

void BranchC(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(Math(U"S_3^2 = " + N(s3) + U"^2 = " + Reduced(std::int64_t{s3} * s3)));
  step.Lines.push_back(
      Math(U"4\u00b7S_2^2 = 4\u00b7" + N(s2) + U"^2 = " + Reduced(4 * std::int64_t{s2} * s2)));
  step.Lines.push_back(
      Division(U"S_3^2 : (4\u00b7S_2^2)", *t.DiscDividend, *t.DiscDivisor, *t.DiscQuotient));
  step.Lines.push_back(Division(U"S_2 : S_0", s2, s0, *t.DiscAddend));
  step.Lines.push_back(Math(U"Diskriminante \u0394 = S_3^2 : (4\u00b7S_2^2) + S_2 : S_0 = " +
                            N(*t.DiscQuotient) + U" + " + N(*t.DiscAddend) + U" = " +
                            Reduced(*t.DiscQuotient + *t.DiscAddend) + U", also \u0394 = *" +
                            N(*t.Disc) + U"*"));
}

// From the root to both positions, then whether they lie in the word.
void Positions(TDecoderCase kase, const TSyndromes& s, const TLocatorTrace& t,
               const TWordReport& report, TStep& step) {
  const auto [s0, s1, s2, s3] = s;
  const std::int32_t r = *t.Root;
  const std::int32_t pos1 = report.Located[0].Pos;
  const std::int32_t pos2 = report.Located[1].Pos;
  switch (kase) {
    case TDecoderCase::TwoErrorsA:
      step.Lines.push_back(Math(U"p_1 = H + r = " + N(*t.H) + U" + " + N(r) + U" = " +
                                Reduced(*t.H + r) + U", also *" + N(pos1) + U"*"));
      step.Lines.push_back(Math(U"p_2 = L \u2212 p_1 = " + N(*t.L) + U" \u2212 " + N(pos1) +
                                U" = " + Reduced(*t.L - pos1) + U", also *" + N(pos2) + U"*"));
      break;
    case TDecoderCase::TwoErrorsB:
      step.Lines.push_back(Division(U"S_2 : (2\u00b7S_1)", s2, *t.CentreDivisor, *t.Centre));
      step.Lines.push_back(Math(U"p_1 = S_2 : (2\u00b7S_1) + r = " + N(*t.Centre) + U" + " + N(r) +
                                U" = " + Reduced(*t.Centre + r) + U", also *" + N(pos1) + U"*"));
      step.Lines.push_back(Division(U"S_2 : S_1", s2, s1, *t.PositionSum));
      step.Lines.push_back(Math(U"p_2 = S_2 : S_1 \u2212 p_1 = " + N(*t.PositionSum) + U" \u2212 " +
                                N(pos1) + U" = " + Reduced(*t.PositionSum - pos1) + U", also *" +
                                N(pos2) + U"*"));
      break;
    default:
      step.Lines.push_back(Division(U"S_3 : (2\u00b7S_2)", s3, *t.CentreDivisor, *t.Centre));
      step.Lines.push_back(Math(U"p_1 = S_3 : (2\u00b7S_2) + r = " + N(*t.Centre) + U" + " + N(r) +
                                U" = " + Reduced(*t.Centre + r) + U", also *" + N(pos1) + U"*"));
      step.Lines.push_back(Math(U"S_0\u00b7p_1 = " + N(s0) + U"\u00b7" + N(pos1) + U" = " +
                                Reduced(std::int64_t{s0} * pos1)));
      step.Lines.push_back(
          Division(U"S_2 : (S_0\u00b7p_1)", s2, *t.ProductDivisor, *t.ProductQuotient));
      step.Lines.push_back(Math(U"p_2 = \u2212S_2 : (S_0\u00b7p_1) = \u2212" +
                                N(*t.ProductQuotient) + U" \u2261 *" + N(pos2) + U"* (mod 31)"));
      break;
  }
}

void ErrorValues(const TSyndromes& s, const TLocatorTrace& t, const TWordReport& report,
                 TStep& step) {
  const auto [s0, s1, s2, s3] = s;
  const std::int32_t pos1 = report.Located[0].Pos;
  const std::int32_t pos2 = report.Located[1].Pos;
  step.Lines.push_back(Math(U"S_1 \u2212 p_1\u00b7S_0 = " + N(s1) + U" \u2212 " + N(pos1) +
                            U"\u00b7" + N(s0) + U" = " + Reduced(s1 - std::int64_t{pos1} * s0)));
  step.Lines.push_back(
      Math(U"p_2 \u2212 p_1 = " + N(pos2) + U" \u2212 " + N(pos1) + U" = " + Reduced(pos2 - pos1)));
  if (*t.MagDivisor == 0) {
    step.Lines.push_back(Math(
        U"*Beide Stellen sind gleich*: der Fehlerwert m\u00fcsste durch 0 geteilt werden. Keine "
        U"Zahl mal 0 ergibt " +
        N(*t.MagDividend) +
        U", also gibt es keine L\u00f6sung: mehr Fehler, als der Code "
        U"korrigieren kann."));
    return;
  }
  const std::int32_t mag2 = report.Located[1].Mag;
  const std::int32_t mag1 = report.Located[0].Mag;
  step.Lines.push_back(Division(U"e_2 = (S_1 \u2212 p_1\u00b7S_0) : (p_2 \u2212 p_1)",
                                *t.MagDividend, *t.MagDivisor, mag2));
  step.Lines.push_back(Math(U"e_1 = S_0 \u2212 e_2 = " + N(s0) + U" \u2212 " + N(mag2) + U" = " +
                            Reduced(s0 - mag2) + U", also *" + N(mag1) + U"*"));
}

void LocatorSteps(const TRunCode& code, const TDecodeTrace& trace, TWalkthrough& out) {
  const TWordReport& report = trace.Report;
  const auto& sy = report.Syndromes;
  const TSyndromes s{sy[0], sy[1], sy[2], sy[3]};
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;

  TStep decision;
  decision.Heading = U"Welcher Fall?";
  if (!code.Double) {
    if (s0 == 0) {
      decision.Lines.push_back(Math(U"S_0 = 0: *kein Fehler erkannt*; S_1 wird nicht betrachtet."));
      out.Steps.push_back(std::move(decision));
      return;
    }
    decision.Lines.push_back(Math(U"S_0 = " + N(s0) + U" \u2260 0: *ein Fehler*."));
    out.Steps.push_back(std::move(decision));
    TStep one;
    one.Heading = U"Fehlerstelle und Fehlerwert";
    OneErrorLines(s0, s1, report, code.CodeLength, one);
    out.Steps.push_back(std::move(one));
    return;
  }

  decision.Lines.push_back(Math(U"S_0 = " + N(s0) + Sign(s0) + U", S_1 = " + N(s1) + Sign(s1) +
                                U", S_2 = " + N(s2) + Sign(s2) + U"."));
  if (trace.Locator.D) {
    decision.Lines.push_back(Math(U"D = S_1^2 \u2212 S_0\u00b7S_2 = " + N(s1) + U"^2 \u2212 " +
                                  N(s0) + U"\u00b7" + N(s2) + U" = " +
                                  Reduced(std::int64_t{s1} * s1 - std::int64_t{s0} * s2) +
                                  U", also D = *" + N(*trace.Locator.D) + U"*"));
  }
  switch (report.Case) {
    case TDecoderCase::NoError:
      decision.Lines.push_back(
          Math(U"Zeile 1 der Entscheidungstabelle: S_0 = 0 und S_1 = 0, *kein Fehler erkannt*. "
               U"S_2 und S_3 werden nicht betrachtet."));
      break;
    case TDecoderCase::OneErrorAtZero:
      decision.Lines.push_back(
          Math(U"Zeile 3: S_0 \u2260 0, S_1 = 0 und S_2 = 0: *ein Fehler an Stelle 0* mit dem "
               U"Fehlerwert "
               U"S_0 = " +
               N(s0) + U". S_3 wird nicht betrachtet."));
      break;
    case TDecoderCase::OneError:
      decision.Lines.push_back(
          Math(U"Zeile 5: S_0 \u2260 0, S_1 \u2260 0 und D = 0: *ein Fehler*. "
               U"S_3 wird nicht betrachtet."));
      break;
    case TDecoderCase::TwoErrorsA:
      decision.Lines.push_back(
          Math(U"Zeile 6: S_0 \u2260 0, S_1 \u2260 0 und D \u2260 0: *zwei Fehler, Fall A*."));
      break;
    case TDecoderCase::TwoErrorsB:
      decision.Lines.push_back(Math(U"Zeile 2: S_0 = 0 und S_1 \u2260 0: *zwei Fehler, Fall B*."));
      break;
    case TDecoderCase::TwoErrorsC:
      decision.Lines.push_back(
          Math(U"Zeile 4: S_0 \u2260 0, S_1 = 0 und S_2 \u2260 0: *zwei Fehler, Fall C*."));
      break;
    case TDecoderCase::IncompleteWord:
      break;
  }
  out.Steps.push_back(std::move(decision));

  if (report.Case == TDecoderCase::NoError) return;
  if (report.Case == TDecoderCase::OneErrorAtZero) return;
  if (report.Case == TDecoderCase::OneError) {
    TStep one;
    one.Heading = U"Fehlerstelle und Fehlerwert";
    OneErrorLines(s0, s1, report, code.CodeLength, one);
    out.Steps.push_back(std::move(one));
    return;
  }

  const TLocatorTrace& t = trace.Locator;
  TStep branch;
  branch.Heading = report.Case == TDecoderCase::TwoErrorsA   ? U"Fall A: Diskriminante"
                   : report.Case == TDecoderCase::TwoErrorsB ? U"Fall B: Diskriminante"
                                                             : U"Fall C: Diskriminante";
  if (report.Case == TDecoderCase::TwoErrorsA) BranchA(s, t, branch);
  if (report.Case == TDecoderCase::TwoErrorsB) BranchB(s, t, branch);
  if (report.Case == TDecoderCase::TwoErrorsC) BranchC(s, t, branch);
  branch.Lines.push_back(RootSearch(*t.Disc, t.Root));
  out.Steps.push_back(std::move(branch));
  if (!t.Root) return;

  TStep positions;
  positions.Heading = U"Fehlerstellen";
  Positions(report.Case, s, t, report, positions);
  const std::int32_t pos1 = report.Located[0].Pos;
  const std::int32_t pos2 = report.Located[1].Pos;
  const auto last = static_cast<std::int32_t>(code.CodeLength) - 1;
  if (pos1 > last || pos2 > last) {
    positions.Lines.push_back(
        Math(U"*Eine Stelle liegt au\u00dferhalb des Wortes* (Stellen 0 bis " + N(last) +
             U"): mehr Fehler, als der Code korrigieren kann."));
    out.Steps.push_back(std::move(positions));
    return;
  }
  positions.Lines.push_back(
      Math(U"Beide Stellen liegen im Wort (Stellen 0 bis " + N(last) + U")."));
  out.Steps.push_back(std::move(positions));

  TStep values;
  values.Heading = U"Fehlerwerte";
  ErrorValues(s, t, report, values);
  out.Steps.push_back(std::move(values));
}

bool SameSymbols(std::u32string_view a, std::u32string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (SymbolOf(a[i]) != SymbolOf(b[i])) return false;
  }
  return true;
}

std::u32string Reason(TDecodeVerdict verdict) {
  switch (verdict) {
    case TDecodeVerdict::NoSquareRoot:
      return U"keine Wurzel der Diskriminante";
    case TDecodeVerdict::LocationOutsideWord:
      return U"eine berechnete Stelle liegt au\u00dferhalb des Wortes";
    case TDecodeVerdict::EqualLocations:
      return U"beide berechneten Stellen sind gleich";
    case TDecodeVerdict::Incomplete:
      return U"das Wort ist unvollst\u00e4ndig";
    default:
      return {};
  }
}

bool IsCodeWord(const TRunCode& code, std::u32string_view word) {
  const TWordReport report =
      code.Double ? TRSC{}.TraceDecode(word).Report : TRSC1{}.TraceDecode(word).Report;
  for (std::size_t k = 0; k < report.SyndromeCount; ++k) {
    if (report.Syndromes[k] != 0) return false;
  }
  return true;
}

void ResultSteps(const TRunCode& code, const TDecodeTrace& trace, std::u32string_view received,
                 std::optional<std::u32string_view> sent, TWalkthrough& out) {
  const TWordReport& report = trace.Report;
  if (report.Corrected()) {
    TStep repair;
    repair.Heading = U"Korrektur";
    repair.Lines.push_back(
        Plain(U"An jeder Fehlerstelle wird der Fehlerwert vom empfangenen Symbol abgezogen (modulo "
              U"31)."));
    for (std::size_t i = 0; i < report.LocatedCount; ++i) {
      const TLocatedError& e = report.Located[i];
      const char32_t was = received[e.Pos];
      const char32_t now = trace.Corrected[e.Pos];
      repair.Lines.push_back(Math(U"Stelle " + N(e.Pos) + U": ") +
                             Plain(Quoted(std::u32string(1, was))) +
                             Math(U" " + N(SymbolOf(was)) + U" \u2212 " + N(e.Mag) + U" = " +
                                  Reduced(SymbolOf(was) - e.Mag) + U" \u2192 ") +
                             TLine{{Quoted(std::u32string(1, now)), TRunStyle::Strong}});
    }
    repair.Lines.push_back(Plain(U"Korrigiertes Wort: " + Quoted(trace.Corrected) + U"; Daten: " +
                                 Quoted(trace.Data)));
    out.Steps.push_back(std::move(repair));
  }

  TStep result;
  result.Heading = U"Ergebnis";
  switch (report.Verdict) {
    case TDecodeVerdict::Clean:
      result.Lines.push_back(Plain(U"Der Decoder sieht keinen Fehler und gibt die Daten " +
                                   Quoted(trace.Data) + U" unver\u00e4ndert zur\u00fcck."));
      break;
    case TDecodeVerdict::CorrectedOne:
      result.Lines.push_back(Plain(U"Der Decoder hat einen Fehler korrigiert."));
      break;
    case TDecodeVerdict::CorrectedTwo:
      result.Lines.push_back(Plain(U"Der Decoder hat zwei Fehler korrigiert."));
      break;
    default:
      result.Lines.push_back(Plain(U"Der Decoder l\u00e4sst das Wort, wie es empfangen wurde."));
      break;
  }
  if (!sent) {
    if (!report.Corrected() && report.Verdict != TDecodeVerdict::Clean) {
      result.Lines.push_back(Math(U"*nicht korrigierbar*: " + Reason(report.Verdict)));
    }
    out.Outcome = report.Verdict == TDecodeVerdict::Clean ? TWalkOutcome::Clean
                  : report.Corrected()                    ? TWalkOutcome::Corrected
                                                          : TWalkOutcome::NotCorrectable;
    out.Steps.push_back(std::move(result));
    return;
  }
  result.Lines.push_back(Plain(U"Gesendet wurde " + Quoted(*sent) + U"."));
  if (report.Verdict == TDecodeVerdict::Clean) {
    if (SameSymbols(received, *sent)) {
      out.Outcome = TWalkOutcome::Clean;
      result.Lines.push_back(Math(U"*fehlerfrei \u00fcbertragen*"));
    } else {
      out.Outcome = TWalkOutcome::Undetected;
      result.Lines.push_back(
          Math(U"*Fehler nicht erkannt*: das Wort wurde ver\u00e4ndert, doch seine Syndrome "
               U"sehen aus wie bei einem fehlerfreien Wort (mehr Fehler, als der Code korrigieren "
               U"kann)."));
    }
  } else if (report.Corrected()) {
    if (SameSymbols(trace.Corrected, *sent)) {
      out.Outcome = TWalkOutcome::CorrectedRight;
      result.Lines.push_back(Math(U"*richtig korrigiert*"));
    } else {
      out.Outcome = TWalkOutcome::CorrectedWrong;
      std::u32string line = U"*falsch korrigiert: mehr Fehler als der Code korrigieren kann*";
      line += IsCodeWord(code, trace.Corrected)
                  ? U". Das Ergebnis ist ein anderes Codewort als das gesendete."
                  : U". Das Ergebnis ist nicht einmal ein Codewort.";
      result.Lines.push_back(Math(line));
    }
  } else {
    out.Outcome = TWalkOutcome::NotCorrectable;
    result.Lines.push_back(Math(U"*nicht korrigierbar*: " + Reason(report.Verdict)));
  }
  out.Steps.push_back(std::move(result));
}

void DecodingSteps(const TCodingPipeline& pipeline, const TRunCode& code, std::size_t index,
                   std::u32string_view received, std::optional<std::u32string_view> sent,
                   TWalkthrough& out) {
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  const bool decoded = index < reports.size();
  if (decoded) out.Report = reports[index];

  TStep word;
  word.Heading = U"Empfangenes Wort";
  word.Table = WordTable(received, 0, U"Empfangen");
  if (sent) {
    word.Table.push_back({U"Gesendet"});
    std::u32string differ;
    for (std::size_t j = 0; j < sent->size(); ++j) {
      word.Table.back().push_back(ShownCharacter((*sent)[j]));
      if (j < received.size() && SymbolOf(received[j]) != SymbolOf((*sent)[j])) {
        differ += (differ.empty() ? U"" : U", ") + N(static_cast<std::int64_t>(j));
      }
    }
    word.Lines.push_back(Plain(
        differ.empty() ? std::u32string(U"Kein Zeichen weicht vom gesendeten Wort ab.")
                       : U"Vom gesendeten Wort weichen die Stellen " + differ +
                             U" ab. Der Decoder kennt das gesendete Wort nicht: er sieht nur die "
                             U"Syndrome."));
  }
  out.Steps.push_back(std::move(word));

  if (received.size() < code.CodeLength) {
    TStep piece;
    piece.Heading = U"Ergebnis";
    piece.Lines.push_back(Math(U"*Nicht korrigierbar*: das Wort hat nur " +
                               N(static_cast<std::int64_t>(received.size())) + U" statt " +
                               N(static_cast<std::int64_t>(code.CodeLength)) +
                               U" Zeichen und wird nicht decodiert."));
    out.Steps.push_back(std::move(piece));
    out.Outcome = decoded ? TWalkOutcome::NotCorrectable : TWalkOutcome::NotDecoded;
    return;
  }

  const TDecodeTrace trace =
      code.Double ? TRSC{}.TraceDecode(received) : TRSC1{}.TraceDecode(received);
  SyndromeStep(trace, received, out);
  if (!decoded) {
    TStep wait;
    wait.Heading = U"Entscheidung";
    wait.Lines.push_back(
        Plain(U"Wie der Decoder entscheidet, zeigt der Rechenweg, sobald \u201eDecodieren\u201c "
              U"gelaufen ist."));
    out.Steps.push_back(std::move(wait));
    return;
  }
  LocatorSteps(code, trace, out);
  ResultSteps(code, trace, received, sent, out);
}

}  // namespace

std::u32string ShownCharacter(char32_t ch) {
  if (ch == U' ') return U"\u2423";
  if (ch == U'\n' || ch == U'\r' || ch == U'\u2029' || ch == U'\u2028') return U"\u21b5";
  if (ch < 0x20 || ch == 0x7f) return U"\ufffd";
  return std::u32string(1, ch);
}

std::size_t WalkableWords(const TCodingPipeline& pipeline, TWalkKind kind) {
  const std::size_t n = RunCode(pipeline).CodeLength;
  return kind == TWalkKind::Encoding ? WordsIn(pipeline.CodeText().size(), n)
                                     : WordsIn(pipeline.DeinterleavedText().size(), n);
}

std::size_t WordOfCharacter(const TCodingPipeline& pipeline, std::size_t character) {
  return character / RunCode(pipeline).CodeLength;
}

TWalkKind PreferredWalkKind(const TCodingPipeline& pipeline) {
  return WalkableWords(pipeline, TWalkKind::Decoding) > 0 ? TWalkKind::Decoding
                                                          : TWalkKind::Encoding;
}

TWalkthrough BuildWalkthrough(const TCodingPipeline& pipeline, TWalkKind kind, std::size_t index) {
  const TRunCode code = RunCode(pipeline);
  TWalkthrough out;
  out.Kind = kind;
  out.WordCount = WalkableWords(pipeline, kind);
  const std::u32string what = kind == TWalkKind::Encoding ? U"Codierung" : U"Decodierung";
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
  out.WordIndex = std::min(index, out.WordCount - 1);
  const std::size_t start = out.WordIndex * code.CodeLength;
  const std::u32string_view code_text = pipeline.CodeText();
  const std::u32string_view word =
      (kind == TWalkKind::Encoding ? code_text : std::u32string_view(pipeline.DeinterleavedText()))
          .substr(start, code.CodeLength);
  const std::u32string number = N(static_cast<std::int64_t>(out.WordIndex + 1));
  out.Title = U"Rechenweg: " + what + U" von Codewort " + number;
  out.Context.push_back(U"Code: " + CodeName(code.Double));
  out.Context.push_back(U"Codewort " + number + U" von " +
                        N(static_cast<std::int64_t>(out.WordCount)));
  if (kind == TWalkKind::Encoding) {
    out.Context.push_back(U"Codewort: " + Quoted(word));
    EncodingSteps(code, word, out);
    return out;
  }
  std::optional<std::u32string_view> sent;
  if (start + code.CodeLength <= code_text.size()) sent = code_text.substr(start, code.CodeLength);
  out.Context.push_back(U"Empfangen: " + Quoted(word));
  if (sent) out.Context.push_back(U"Gesendet: " + Quoted(*sent));
  DecodingSteps(pipeline, code, out.WordIndex, word, sent, out);
  return out;
}

namespace {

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

std::u32string PlainText(const TWalkthrough& walkthrough) {
  std::u32string text = walkthrough.Title + U"\n";
  for (const std::u32string& line : walkthrough.Context)
    text += line + U"\n";
  for (const TStep& step : walkthrough.Steps) {
    text += U"\n" + step.Heading + U"\n";
    for (const auto& row : step.Table) {
      for (std::size_t i = 0; i < row.size(); ++i)
        text += (i == 0 ? U"" : U"\t") + row[i];
      text += U"\n";
    }
    for (const TLine& line : step.Lines) {
      for (const TRun& run : line) {
        switch (run.Style) {
          case TRunStyle::Index:
            text += Raised(run.Text, true);
            break;
          case TRunStyle::Power:
            text += Raised(run.Text, false);
            break;
          default:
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
