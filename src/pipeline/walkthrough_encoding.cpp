// The encoding half of the walk-through: data sums, numerators, check symbols and the parity
// checks of the finished code word.

#include <algorithm>
#include <utility>

#include "code_kind.h"
#include "walkthrough_lines.h"

namespace korvalin::detail {

namespace {

// The result is markup: the underscore turns into a lowered index only when the string passes
// through Math, so it must not be handed to Plain or put into a heading, which is plain text.
std::u32string SumName(std::size_t k) {
  return U"T_" + N(static_cast<std::int64_t>(k));
}

// "11·T_1 + T_3 − 6·T_0 − 6·T_2" with the names (values false) or the values (values true).
std::u32string NumeratorText(const TCheckEquation& check, bool values) {
  // Terms are joined in the order of check.Terms, each sign becoming the separator before its
  // term. Factors 11, 1 and −6 on T_1, T_3 and T_0 give "11·T_1 + T_3 − 6·T_0".
  std::u32string text;
  bool first = true;
  for (const TNumeratorValue& term : check.Terms) {
    const std::int32_t magnitude = term.Factor < 0 ? -term.Factor : term.Factor;
    if (!first || term.Factor < 0) text += term.Factor < 0 ? U" \u2212 " : U" + ";
    // A leading minus belongs to the term itself, so this assignment replaces the spaced separator
    // that the line above has just added. It must stay an assignment, and it must come before
    // `first` is cleared.
    if (first && term.Factor < 0) text = U"\u2212";
    first = false;
    // A factor of 1 or −1 is shown by its sign alone: "T_3", not "1·T_3".
    if (magnitude != 1) text += N(magnitude) + U"\u00b7";
    text += values ? N(term.SumValue) : SumName(term.Sum);
  }
  return text;
}

// A lone ±T_k: putting its value in would only repeat the line's next number.
bool IsLoneSum(const TCheckEquation& check) {
  return check.Terms.size() == 1 && (check.Terms[0].Factor == 1 || check.Terms[0].Factor == -1);
}

// Adds two steps: the table of the data characters and the sums T_k over them. `first` is the
// position of the first data character in the whole code word. It labels the table and the range
// in the text, so the positions agree with the weights j used in the sums.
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
  const std::size_t count = trace.DataSums.size();
  // The heading is plain text: its indices are written as subscript digits, as in the lines.
  const char32_t last = U'\u2080' + static_cast<char32_t>(count - 1);
  sums.Heading = U"Datensummen T\u2080 " + std::u32string(count == 2 ? U"und" : U"bis") + U" T" +
                 std::u32string(1, last);
  sums.Lines.push_back(Math(
      U"Jedes Symbol x wird mit seiner Stelle j hoch k gewichtet: T_k = Summe aller j^k\u00b7x, "
      U"dann der Rest modulo 31."));
  for (std::size_t k = 0; k < count; ++k) {
    const TWeightedSum& sum = trace.DataSums[k];
    // For symbols 7 and 8 at positions 2 and 3 and k = 1 the line reads T_1 = 2·7 + 3·8 = 38 ≡ 7
    // (mod 31), also T_1 = 7. The asterisks make Math print the final 7 as the result.
    sums.Lines.push_back(Math(SumName(k) + U" = " + WeightedTerms(sum) + U" = " + Reduced(sum.Sum) +
                              U", also " + SumName(k) + U" = *" + N(sum.Sum.Value) + U"*"));
  }
  out.Steps.push_back(std::move(sums));
}

// Writes one step in one of two forms. Both explain why the check symbols follow from the parity
// conditions and then work out each symbol from the data sums that DataSumSteps has already shown.
void CheckSymbolStep(const TEncodeTrace& trace, TWalkthrough& out) {
  TStep checks;
  checks.Heading = U"Pr\u00fcfsymbole";
  // The divisors choose the form, not the code kind. The explanation for the dividing form speaks
  // of four check sums and c_0 to c_3, the other one of two, so a code with another number of
  // checks would need its own wording.
  const bool divides = std::any_of(trace.Checks.begin(), trace.Checks.end(),
                                   [](const TCheckEquation& c) { return c.Symbol.Divisor != 1; });
  if (divides) {
    checks.Lines.push_back(Math(
        U"Warum: Alle vier Pr\u00fcfsummen des fertigen Codeworts m\u00fcssen \u2261 0 (mod 31) "
        U"sein. Das sind vier lineare Gleichungen f\u00fcr c_0 bis c_3 (mit den Gewichten j^k der "
        U"Stellen 0 bis 3); einmal allgemein gel\u00f6st, ergibt jede einen Z\u00e4hler aus den "
        U"Datensummen und einen festen Divisor (hergeleitet in der Hilfe \u201eSo entstehen die "
        U"Pr\u00fcfzeichen\u201c)."));
    checks.Lines.push_back(
        Math(U"Teilen in GF(31): a : b ist die Zahl c mit c\u00b7b \u2261 a (mod 31); jede "
             U"Division zeigt diese Probe."));
  } else {
    // With T_0 = 3 and T_1 = 5, c_1 = −5 ≡ 26 and c_0 = 5 − 3 = 2. The plain sum is then 2 + 26 +
    // 3 = 31 and the weighted one 26 + 5 = 31, both divisible by 31.
    checks.Lines.push_back(Math(
        U"Warum: Die einfache Summe c_0 + c_1 + T_0 und die gewichtete 0\u00b7c_0 + 1\u00b7c_1 + "
        U"T_1 des fertigen Codeworts m\u00fcssen \u2261 0 (mod 31) sein. Die zweite gibt "
        U"c_1 = \u2212T_1, die erste dann c_0 = \u2212c_1 \u2212 T_0 = T_1 \u2212 T_0 "
        U"(hergeleitet in der Hilfe \u201eSo entstehen die Pr\u00fcfzeichen\u201c)."));
  }
  for (std::size_t k = 0; k < trace.Checks.size(); ++k) {
    const TCheckEquation& check = trace.Checks[k];
    const std::u32string c = U"c_" + N(static_cast<std::int64_t>(k));
    // Check symbol k stands at position k because the check characters lead the code word. The
    // character is kept out of Math and appended as a finished line, so that it cannot be read as
    // markup.
    const TLine character = Plain(U"; Zeichen " + Quoted(std::u32string(1, trace.CodeWord[k])));
    if (divides) {
      // Two lines per check symbol: first the numerator with names, then with values, then
      // reduced; after it the division by the fixed divisor with its proof.
      checks.Lines.push_back(Math(U"Z\u00e4hler f\u00fcr " + c + U": " +
                                  NumeratorText(check, false) + U" = " +
                                  NumeratorText(check, true) + U" = " + Reduced(check.Numerator)));
      checks.Lines.push_back(Division(c, check.Symbol) + character);
    } else {
      // The string carries its own trailing equals sign, so leaving it empty for a lone sum drops
      // both together. With T_1 = 5 the line goes straight from −T_1 to −5 ≡ 26 (mod 31).
      const std::u32string values = IsLoneSum(check) ? U"" : NumeratorText(check, true) + U" = ";
      checks.Lines.push_back(Math(c + U" = " + NumeratorText(check, false) + U" = " + values +
                                  Reduced(check.Numerator) + U", also " + c + U" = *" +
                                  N(check.Symbol.Quotient) + U"*") +
                             character);
    }
  }
  out.Steps.push_back(std::move(checks));
}

// `check` is the decoder's trace of the finished word and `checks` the number of check characters.
// The table starts at position 0 because it covers the whole word, unlike the data table.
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
  // The note on 0^0 matters for position 0: its symbol counts once in the sum for k = 0 and not at
  // all for higher k.
  parity.Lines.push_back(Math(
      U"F\u00fcr jedes k muss die Summe aller j^k\u00b7x_j \u00fcber das ganze Codewort durch 31 "
      U"teilbar sein (0^0 z\u00e4hlt als 1)."));
  for (const TWeightedSum& sum : check.Syndromes) {
    // The closing word follows from the computed remainder, so the line reports the decoder's
    // result and does not take divisibility for granted.
    parity.Lines.push_back(Math(U"k = " + N(sum.Power) + U": " + WeightedTerms(sum) + U" = " +
                                Reduced(sum.Sum) +
                                (sum.Sum.Value == 0 ? U": *teilbar*" : U": *nicht teilbar*")));
  }
  out.Steps.push_back(std::move(parity));
}

}  // namespace

void EncodingSteps(TCodeKind kind, std::u32string_view code_word, TWalkthrough& out) {
  const std::size_t check_length = ShapeOf(kind).CheckLength;
  // Only the data part is used; the check characters passed in are skipped and computed anew.
  // substr throws std::out_of_range if the word is shorter than the check part. The view points
  // into the caller's text, which must stay alive during the call.
  const std::u32string_view data = code_word.substr(check_length);
  // The lambda is generic so that it can take whichever code object WithCode passes for the kind.
  // Encoding has to run first, since the parity trace is taken from the code word it produces.
  const auto [trace, check] = WithCode(kind, [data](const auto& code) {
    TEncodeTrace encoding = code.TraceEncode(data);
    TDecodeTrace parity = code.TraceDecode(encoding.CodeWord);
    return std::pair{std::move(encoding), std::move(parity)};
  });
  // Each call appends to out.Steps, so this order is the reading order: the check symbols use the
  // sums, and the parity test uses the finished word.
  DataSumSteps(trace, data, check_length, out);
  CheckSymbolStep(trace, out);
  CodeWordSteps(trace, check, check_length, out);
}

}  // namespace korvalin::detail
