// The encoding half of the walk-through: data sums, numerators, check symbols and the parity
// checks of the finished code word.

#include <array>

#include "codier.h"
#include "codier1.h"
#include "walkthrough_lines.h"

namespace korvalin::detail {

namespace {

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

}  // namespace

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

}  // namespace korvalin::detail
