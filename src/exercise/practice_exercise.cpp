/*
 * Turns the trace of one encoded or received word into an exercise: steps made of text lines and
 * answer fields, in the order in which the numbers are computed by hand. PracticeExerciseOf picks
 * the word from the pipeline and hands it to EncodingExercise or DecodingExercise, which run the
 * codec's trace and let the helper functions append to one TBuilder. The expected numbers come
 * from that trace, while the code here adds prompts, keys, groups and three texts per field,
 * leading from the rule over the formula with its numbers to the solution. Order matters
 * throughout: a step must be opened before lines or fields go into it, and a field refers to an
 * earlier one by its index.
 */
#include "practice_exercise.h"

#include <algorithm>
#include <utility>

#include "word_trace.h"

namespace korvalin {

std::u32string Num(std::int64_t value) {
  // The sign is split off so that the typographic minus can replace the ASCII hyphen; ParseInteger
  // reads both, so a copied number is still accepted.
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::u32string text = value < 0 ? U"\u2212" : U"";
  for (const char ch : digits)
    text += static_cast<char32_t>(ch);
  return text;
}

namespace {

// Each decimal digit picks its glyph from `digits`, which must hold ten of them in the order 0 to
// 9. A table is needed because the raised 1, 2 and 3 do not sit next to the other raised digits in
// Unicode. The minus is passed in because subscript and superscript have different ones.
std::u32string Raised(std::int64_t value, std::u32string_view digits, char32_t minus) {
  const std::string plain = std::to_string(value < 0 ? -value : value);
  std::u32string text = value < 0 ? std::u32string(1, minus) : U"";
  for (const char ch : plain)
    text += digits[static_cast<std::size_t>(ch - '0')];
  return text;
}

}  // namespace

std::u32string Sub(std::int64_t value) {
  return Raised(value, U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", U'\u208b');
}

std::u32string Sup(std::int64_t value) {
  return Raised(value, U"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079", U'\u207b');
}

namespace {

// Without blanks, for compact terms such as 22·31. Minus, by contrast, has blanks because it
// stands between two operands; a negative number gets its bare sign from Num.
const std::u32string Dot = U"\u00b7";
const std::u32string Minus = U" \u2212 ";

// Groups of fields whose answers are told apart from each other's.
enum TGroup : std::int32_t {
  // Has to stay 0, which the answer check reads as "no group". The other values need only differ
  // from each other. Sums and their remainders have separate groups, so a student is told about a
  // mix-up between T₀ and T₁ at the same stage of the calculation.
  Alone = 0,
  DataSums,
  DataResidues,
  Numerators,
  CheckSymbols,
  CheckCharacters,
  SyndromeSums,
  SyndromeResidues,
  Positions,
  ErrorValues,
  Corrections,
};

std::int64_t FloorDiv31(std::int64_t value) {
  // Rounds towards minus infinity, where plain division would round towards zero. -5 gives -1 and
  // -32 gives -2, so that value - 31*q lands in 0..30 for negative values too.
  return value >= 0 ? value / 31 : -((-value + 30) / 31);
}

// "711 − 22·31 = 29": the reduction written out.
std::u32string ReductionWork(std::int64_t value) {
  const std::int64_t q = FloorDiv31(value);
  if (q == 0) return Num(value) + U" liegt schon zwischen 0 und 30";
  if (q > 0) return Num(value) + Minus + Num(q) + Dot + U"31 = " + Num(value - 31 * q);
  // For a negative value the quotient is negative and the text adds instead of subtracting: -5
  // becomes "−5 + 1·31 = 26".
  return Num(value) + U" + " + Num(-q) + Dot + U"31 = " + Num(value - 31 * q);
}

constexpr std::u32string_view ResidueRule =
    U"Der Rest modulo 31: so oft 31 abziehen (bei einer negativen Zahl addieren), bis die Zahl "
    U"zwischen 0 und 30 liegt. Jede Zahl mit demselben Rest gilt auch als richtig.";
constexpr std::u32string_view DivisionRule =
    U"Teilen in GF(31): a : b ist die Zahl c mit c\u00b7b \u2261 a (mod 31). Am schnellsten: a mal "
    U"das Inverse von b (die Zahl, die mit b malgenommen 1 ergibt), dann der Rest modulo 31.";
// The numbering is spelled out in prose here, so a change to the alphabet needs this text changed
// as well, along with the literal 30 for the blank in ParseCharacter.
constexpr std::u32string_view CharacterRule =
    U"Das Zeichen zum Symbol: A = 0 bis Z = 25, Komma 26, Punkt 27, ? 28, ! 29, Leerzeichen 30. "
    U"Antworte mit dem Zeichen oder mit seiner Nummer.";

// "a : b = 29 : 6; 1 : 6 = 26 (26·6 = 156 ≡ 1), also 29·26 = 754 ≡ ?".
std::u32string DivisionWork(std::u32string_view name, const TQuotient& q) {
  // The divisor must not be 0 modulo 31, as the inverse is dereferenced unchecked. For 29 : 6 the
  // inverse is 26, and the text stops at 29·26 = 754, leaving the last remainder, 10, to the
  // student.
  const std::int32_t inverse = *Divide31(1, q.Divisor);
  return std::u32string(name) + U" = " + Num(q.Dividend) + U" : " + Num(q.Divisor) +
         U". Das Inverse von " + Num(q.Divisor) + U" ist " + Num(inverse) + U" (" + Num(inverse) +
         std::u32string(Dot) + Num(q.Divisor) + U" = " + Num(inverse * q.Divisor) +
         U" \u2261 1), also " + std::u32string(name) + U" \u2261 " + Num(q.Dividend) +
         std::u32string(Dot) + Num(inverse) + U" = " + Num(q.Dividend * inverse) + U" (mod 31).";
}

// Justifies the quotient by multiplying back: 10·6 = 60 ≡ 29.
std::u32string DivisionSolution(std::u32string_view name, const TQuotient& q) {
  return std::u32string(name) + U" = " + Num(q.Quotient) + U", denn " + Num(q.Quotient) +
         std::u32string(Dot) + Num(q.Divisor) + U" = " + Num(q.Product) + U" \u2261 " +
         Num(q.Dividend) + U" (mod 31).";
}

std::u32string ResidueSolution(std::u32string_view name, const TReduction& value) {
  // A value that needed no reduction is given as a plain equation, without a congruence of a
  // number to itself.
  if (value.Unreduced == value.Value)
    return std::u32string(name) + U" = " + Num(value.Value) + U".";
  return std::u32string(name) + U" = " + Num(value.Unreduced) + U" \u2261 " + Num(value.Value) +
         U" (mod 31).";
}

std::u32string CharacterWords(std::int32_t symbol) {
  // The blank is written as a word, since between quotation marks it would look like a missing
  // character.
  const char32_t ch = CharOf(static_cast<std::uint8_t>(symbol));
  return (ch == U' ' ? std::u32string(U"Leerzeichen")
                     : U"\u201e" + std::u32string(1, ch) + U"\u201c");
}

// Builds the steps and fields of one exercise in order.
class TBuilder {
 public:
  // Keeps a reference, so the exercise has to outlive the builder. Lines and fields go to the last
  // step, which means Step must be called before any of them.
  explicit TBuilder(TPracticeExercise& out) : Out_(out) {}

  void Step(std::u32string heading, TTable table = {}) {
    Out_.Steps.push_back({std::move(heading), std::move(table), {}});
  }
  void Line(std::u32string text) { Out_.Steps.back().Items.push_back({std::move(text), {}}); }
  // A line shown only once every field before it is done.
  void LineWhenReached(std::u32string text) {
    // Stores how many fields exist so far. With 12 fields placed before the line, the 12 is the
    // number that must be done before it shows; fields added later do not change it.
    Out_.Steps.back().Items.push_back({std::move(text), {}, true, Out_.Fields.size()});
  }
  // The item refers to the field by index, not by pointer, because the vector may move its
  // elements as it grows. The returned index serves as SumField for a later field.
  std::size_t Field(TPracticeField field) {
    Out_.Fields.push_back(std::move(field));
    const std::size_t index = Out_.Fields.size() - 1;
    Out_.Steps.back().Items.push_back({{}, index});
    return index;
  }

 private:
  TPracticeExercise& Out_;
};

// A field asking a number modulo 31, reduced from `value`.
TPracticeField ResidueField(std::string key, std::u32string symbol, std::u32string name,
                            std::u32string prompt, const TReduction& value, std::u32string rule,
                            std::u32string formula, std::int32_t group = Alone) {
  TPracticeField f;
  f.Key = std::move(key);
  f.Name = std::move(name);
  f.Prompt = std::move(prompt);
  f.Kind = TAnswerKind::Residue;
  f.Expected = value.Value;
  f.Group = group;
  f.Rule = std::move(rule);
  f.Formula = std::move(formula);
  // The reduction is written out only if there is something to reduce; otherwise the formula ends
  // with the caller's text.
  if (value.Unreduced != value.Value)
    f.Formula += U" Rest: " + ReductionWork(value.Unreduced) + U".";
  // The solution has to be built before the next line moves the symbol away.
  f.Solution = ResidueSolution(symbol, value);
  f.Symbol = std::move(symbol);
  return f;
}

// A field asking the quotient of a division in GF(31).
TPracticeField QuotientField(std::string key, std::u32string symbol, std::u32string name,
                             std::u32string prompt, const TQuotient& q, std::u32string rule) {
  TPracticeField f;
  f.Key = std::move(key);
  f.Name = std::move(name);
  f.Prompt = std::move(prompt);
  // A quotient is graded as a remainder, so any number congruent to it is accepted. Dividend and
  // divisor are stored as well, to let the check recognise a product, a reversed division or an
  // undivided numerator. The group is left to the caller.
  f.Kind = TAnswerKind::Residue;
  f.Expected = q.Quotient;
  f.Division = TFieldDivision{q.Dividend, q.Divisor};
  f.Rule = std::move(rule) + U" " + std::u32string(DivisionRule);
  // Formula and solution read the symbol, so both come before it is moved into the field.
  f.Formula = DivisionWork(symbol, q);
  f.Solution = DivisionSolution(symbol, q);
  f.Symbol = std::move(symbol);
  return f;
}

// An exact weighted sum and then its remainder: T_k or S_k.
void WeightedSumFields(TBuilder& b, const TWeightedSum& sum, std::u32string_view letter,
                       std::u32string_view what, std::string_view key, std::int32_t sum_group,
                       std::int32_t residue_group) {
  // Places two linked fields: the exact sum, then its remainder. Example with power 2, first
  // position 2 and symbols 7 and 4: the prompt shows 2²·7 + 3²·4, the products are 28 and 36, the
  // first field expects 64 and the second 2.
  const std::int64_t k = sum.Power;
  const std::u32string symbol = std::u32string(letter) + Sub(k);
  std::u32string terms;
  std::u32string products;
  TPracticeField exact;
  for (std::size_t i = 0; i < sum.Symbols.size(); ++i) {
    const std::int64_t j = sum.FirstPosition + static_cast<std::int64_t>(i);
    // Multiplying k times by the position leaves 1 for power 0, at position 0 too, which is the
    // convention 0⁰ = 1 that the rule text mentions.
    std::int64_t weight = 1;
    for (std::int64_t p = 0; p < k; ++p)
      weight *= j;
    std::u32string term;
    // The weight is written as simply as possible: nothing for power 0, "3·" for power 1 and "3²·"
    // for power 2.
    if (k == 1) term = Num(j) + std::u32string(Dot);
    if (k >= 2) term = Num(j) + Sup(k) + std::u32string(Dot);
    term += Num(sum.Symbols[i]);
    const auto value = static_cast<std::int32_t>(weight * sum.Symbols[i]);
    // The summands are worked out here, while the expected sum comes from the trace. The two must
    // agree, or the hints about a missing or doubled summand would name the wrong one.
    exact.Summands.push_back({term, value});
    terms += (i > 0 ? U" + " : U"") + term;
    products += (i > 0 ? U" + " : U"") + Num(value);
  }
  exact.Key = std::string(key) + std::to_string(k) + "sum";
  exact.Symbol = symbol;
  exact.Name =
      symbol + U" vor dem Rest, " + std::u32string(what) + U" " + Num(k) + U" ungek\u00fcrzt";
  exact.Prompt = symbol + U" = " + terms + U" =";
  exact.Kind = TAnswerKind::Exact;
  exact.Expected = sum.Sum.Unreduced;
  exact.Group = sum_group;
  // 0⁰ is the one weight a student may doubt, and only the first sum over position 0 has it.
  const bool zero_power = k == 0 && sum.FirstPosition == 0;
  exact.Rule = U"Jedes Symbol x an der Stelle j z\u00e4hlt mit dem Gewicht j" + Sup(k) +
               (zero_power ? U" (0\u2070 z\u00e4hlt als 1)" : U"") +
               U": alle Produkte zusammenz\u00e4hlen, noch ohne Rest modulo 31.";
  exact.Formula = symbol + U" = " + products + U".";
  exact.Solution = symbol + U" = " + Num(sum.Sum.Unreduced) + U" (vor dem Rest).";
  const std::size_t sum_field = b.Field(std::move(exact));

  TPracticeField residue = ResidueField(
      std::string(key) + std::to_string(k), symbol,
      symbol + U", " + std::u32string(what) + U" " + Num(k),
      U"also " + symbol + U" \u2261 (Rest modulo 31)", sum.Sum, std::u32string(ResidueRule),
      U"Der Rest der Summe " + Num(sum.Sum.Unreduced) + U".", residue_group);
  // Links the remainder to its sum. A wrong remainder can then be answered with "the sum is right,
  // but", provided the student already has the sum.
  residue.SumField = sum_field;
  b.Field(std::move(residue));
}

TTable SymbolTable(std::u32string_view word, std::size_t first, std::u32string_view label) {
  // The table lies on its side: three rows, with the label in the first column and one column per
  // character. `first` shifts the positions, since data characters start behind the check
  // characters while a received word starts at 0.
  TTable table(3);
  table[0].push_back(U"Stelle");
  table[1].push_back(std::u32string(label));
  table[2].push_back(U"Symbol");
  for (std::size_t i = 0; i < word.size(); ++i) {
    table[0].push_back(Num(static_cast<std::int64_t>(first + i)));
    table[1].push_back(ShownCharacter(word[i]));
    table[2].push_back(Num(SymbolOf(word[i])));
  }
  return table;
}

std::u32string SumName(std::size_t k) {
  return U"T" + Sub(static_cast<std::int64_t>(k));
}

// "11·T₁ + T₃ − 6·T₀ − 6·T₂" with the names (values false) or the values (values true).
std::u32string NumeratorText(const TCheckEquation& check, bool values) {
  std::u32string text;
  bool first = true;
  for (const TNumeratorValue& term : check.Terms) {
    const std::int32_t magnitude = term.Factor < 0 ? -term.Factor : term.Factor;
    // A minus at the very start is a sign and stands close to its term; further on it is an
    // operator with blanks around it. A factor of 1 is not written. Factors 1 and -1 therefore
    // give "T₁ − T₀", and a single -1 gives "−T₁".
    if (first && term.Factor < 0) text = U"\u2212";
    if (!first) text += term.Factor < 0 ? Minus : U" + ";
    first = false;
    if (magnitude != 1) text += Num(magnitude) + std::u32string(Dot);
    text += values ? Num(term.SumValue) : SumName(term.Sum);
  }
  return text;
}

void CharacterField(TBuilder& b, std::string key, std::u32string symbol, std::u32string name,
                    std::u32string prompt, std::int32_t expected, std::u32string formula,
                    std::int32_t group) {
  TPracticeField f;
  f.Key = std::move(key);
  f.Name = std::move(name);
  f.Prompt = std::move(prompt);
  f.Kind = TAnswerKind::Character;
  // Holds the symbol number, not the character; the answer check accepts either form.
  f.Expected = expected;
  f.Group = group;
  f.Rule = std::u32string(CharacterRule);
  f.Formula = std::move(formula);
  f.Solution = U"Das Zeichen " + CharacterWords(expected) + U" (Symbol " + Num(expected) + U").";
  f.Symbol = std::move(symbol);
  b.Field(std::move(f));
}

void EncodingFields(TCodeKind kind, std::u32string_view data, TBuilder& b) {
  const TEncodeTrace trace =
      WithCode(kind, [data](const auto& code) { return code.TraceEncode(data); });
  // The check characters occupy the positions below CheckLength, so the first data character has
  // exactly that position and not 0. The weights of the data sums depend on this.
  const std::size_t first = ShapeOf(kind).CheckLength;
  b.Step(U"Datenzeichen und ihre Symbole", SymbolTable(data, first, U"Zeichen"));
  b.Line(U"Gegeben: die Datenzeichen an den Stellen " + Num(static_cast<std::int64_t>(first)) +
         U" bis " + Num(static_cast<std::int64_t>(first + data.size() - 1)) +
         U" des Codeworts und ihre Symbole.");

  const std::size_t count = trace.DataSums.size();
  b.Step(U"Datensummen " + SumName(0) + (count == 2 ? U" und " : U" bis ") + SumName(count - 1));
  b.Line(
      U"Jedes Symbol x wird mit seiner Stelle j hoch k gewichtet: T\u2096 = Summe aller "
      U"j\u1d4f\u00b7x, dann der Rest modulo 31.");
  for (const TWeightedSum& sum : trace.DataSums)
    WeightedSumFields(b, sum, U"T", U"Datensumme", "T", DataSums, DataResidues);

  b.Step(U"Pr\u00fcfsymbole");
  // Decides the wording for the whole exercise. One divisor other than 1 is enough for all check
  // symbols to be presented as divisions, even one that is divided by 1.
  const bool divides = std::any_of(trace.Checks.begin(), trace.Checks.end(),
                                   [](const TCheckEquation& c) { return c.Symbol.Divisor != 1; });
  // The second text spells out the two formulas of a code with the check symbols c₀ and c₁, so it
  // fits no other set of equations without a divisor. Example: T₀ = 9 and T₁ = 12 give c₁ = −12 ≡
  // 19 and c₀ = 3; then 3 + 19 + 9 = 31 and 19 + 12 = 31 are both 0 modulo 31.
  b.Line(divides
             ? U"Jedes Pr\u00fcfsymbol ist ein Z\u00e4hler aus den Datensummen, geteilt durch "
               U"einen festen Divisor in GF(31) (hergeleitet in der Hilfe \u201eSo entstehen "
               U"die Pr\u00fcfzeichen\u201c)."
             : U"c\u2081 = \u2212T\u2081 und c\u2080 = T\u2081 \u2212 T\u2080, jeweils modulo 31 "
               U"(hergeleitet in der Hilfe \u201eSo entstehen die Pr\u00fcfzeichen\u201c).");
  for (std::size_t k = 0; k < trace.Checks.size(); ++k) {
    const TCheckEquation& check = trace.Checks[k];
    const auto kk = static_cast<std::int64_t>(k);
    const std::u32string c = U"c" + Sub(kk);
    // A numerator that is just T or −T needs no calculation of its own. Its exact field is
    // dropped, and numerator_field stays empty.
    const bool lone =
        check.Terms.size() == 1 && (check.Terms[0].Factor == 1 || check.Terms[0].Factor == -1);
    std::optional<std::size_t> numerator_field;
    if (!lone) {
      TPracticeField n;
      n.Key = "c" + std::to_string(k) + "num";
      n.Symbol = c;
      n.Name = U"Z\u00e4hler von " + c + U", Pr\u00fcfsymbol " + Num(kk) + U" vor dem Rest";
      n.Prompt = divides
                     ? U"Z\u00e4hler f\u00fcr " + c + U": " + NumeratorText(check, false) + U" ="
                     : c + U" = " + NumeratorText(check, false) + U" =";
      n.Kind = TAnswerKind::Exact;
      n.Expected = check.Numerator.Unreduced;
      n.Group = Numerators;
      for (const TNumeratorValue& term : check.Terms) {
        const std::int32_t magnitude = term.Factor < 0 ? -term.Factor : term.Factor;
        // The summand carries its sign in both text and value: the factor -6 with a sum of 5 is
        // entered as -30. The check for a wrong sign relies on that, as it looks for the result
        // shifted by twice this value.
        n.Summands.push_back({(term.Factor < 0 ? U"\u2212" : U"") +
                                  (magnitude != 1 ? Num(magnitude) + std::u32string(Dot) : U"") +
                                  SumName(term.Sum),
                              term.Factor * term.SumValue});
      }
      n.Rule =
          U"Die Datensummen (ihre Reste modulo 31) in die Formel einsetzen und ausrechnen, "
          U"noch ohne Rest modulo 31.";
      n.Formula = NumeratorText(check, false) + U" = " + NumeratorText(check, true) + U".";
      n.Solution = (divides ? U"Z\u00e4hler von " + c : NumeratorText(check, false)) + U" = " +
                   Num(check.Numerator.Unreduced) + U".";
      numerator_field = b.Field(std::move(n));
    }
    if (divides) {
      // The rule begins with the reduction of the numerator, because the division works with the
      // remainder and not with the exact number from the field before.
      TPracticeField q =
          QuotientField("c" + std::to_string(k), c, c + U", Pr\u00fcfsymbol " + Num(kk),
                        c + U" = Z\u00e4hler : " + Num(check.Symbol.Divisor) + U" =", check.Symbol,
                        U"Erst den Z\u00e4hler modulo 31 reduzieren: " +
                            ReductionWork(check.Numerator.Unreduced) + U".");
      q.Group = CheckSymbols;
      b.Field(std::move(q));
    } else {
      // Without a divisor the check symbol is simply the numerator modulo 31. If the exact field
      // was dropped, the prompt has to show the formula itself; otherwise "also" continues from
      // the line above.
      TPracticeField r = ResidueField(
          "c" + std::to_string(k), c, c + U", Pr\u00fcfsymbol " + Num(kk),
          lone ? c + U" = " + NumeratorText(check, false) + U" \u2261 (Rest modulo 31)"
               : U"also " + c + U" \u2261 (Rest modulo 31)",
          check.Numerator, std::u32string(ResidueRule),
          c + U" = " + NumeratorText(check, false) + U" = " + NumeratorText(check, true) + U".",
          CheckSymbols);
      // Empty when there was no numerator field, and then the check does not refer to a sum.
      r.SumField = numerator_field;
      b.Field(std::move(r));
    }
    // The quotient is the check symbol in both branches, since dividing by 1 leaves the remainder
    // as it is.
    CharacterField(b, "c" + std::to_string(k) + "char", c,
                   U"Zeichen von " + c + U", Pr\u00fcfzeichen " + Num(kk),
                   U"Pr\u00fcfzeichen an Stelle " + Num(kk) + U": das Zeichen von " + c,
                   check.Symbol.Quotient,
                   U"Das Zeichen mit dem Symbol " + c + U" = " + Num(check.Symbol.Quotient) + U".",
                   CheckCharacters);
  }
}

// The conditions on the syndromes under which a row of the double-error decision table is taken.
struct TCondition {
  std::u32string Name;
  std::optional<std::int32_t> Value;  // empty: not computed for this word
  // True if the row demands the value 0, false if it demands anything but 0.
  bool Zero;
};

std::u32string WhyNotRow(std::size_t row, const std::vector<TCondition>& conditions) {
  for (const TCondition& c : conditions) {
    // A value that was not computed can neither confirm nor rule out a row, so it is passed over.
    // The first condition that fails gives the reason: with S₀ = 9 row 1 is refused because it
    // demands S₀ = 0.
    if (!c.Value) continue;
    if ((*c.Value == 0) != c.Zero) {
      return U"Zeile " + Num(static_cast<std::int64_t>(row)) + U" verlangt " + c.Name +
             (c.Zero ? U" = 0" : U" \u2260 0") + U"; hier ist " + c.Name + U" = " + Num(*c.Value) +
             U".";
    }
  }
  // Also the result for the row that does apply, as none of its conditions fails. It is not shown
  // there, because choosing that row is answered as right.
  return U"Zeile " + Num(static_cast<std::int64_t>(row)) + U" passt nicht zu diesen Syndromen.";
}

void CaseField(TBuilder& b, TCodeKind kind, const TDecodeTrace& trace) {
  const TWordReport& report = trace.Report;
  const auto& s = report.Syndromes;
  const std::optional<std::int32_t> d = ValueOf(trace.Locator.D);
  // Both forms of each condition are prepared, z for "is 0" and n for "is not 0", and the rows
  // below are put together from them.
  const TCondition s0z{U"S\u2080", s[0], true}, s0n{U"S\u2080", s[0], false};
  const TCondition s1z{U"S\u2081", s[1], true}, s1n{U"S\u2081", s[1], false};
  const TCondition s2z{U"S\u2082", s[2], true}, s2n{U"S\u2082", s[2], false};
  const TCondition dz{U"D", d, true}, dn{U"D", d, false};
  std::vector<std::vector<TCondition>> conditions;
  std::vector<TDecoderCase> cases;
  if (kind == TCodeKind::SingleError) {
    cases = {TDecoderCase::NoError, TDecoderCase::OneError};
    conditions = {{s0z}, {s0n}};
  } else {
    // Cases and conditions run in parallel, and their order has to be that of the rows in the
    // decision table, because students may answer with the row number. The six rows exclude one
    // another and cover every combination: S₀ and S₁ split first, then S₂ decides where S₁ = 0 and
    // D where neither is 0.
    cases = {TDecoderCase::NoError,    TDecoderCase::TwoErrorsB, TDecoderCase::OneErrorAtZero,
             TDecoderCase::TwoErrorsC, TDecoderCase::OneError,   TDecoderCase::TwoErrorsA};
    conditions = {{s0z, s1z},      {s0z, s1n},     {s0n, s1z, s2z},
                  {s0n, s1z, s2n}, {s0n, s1n, dz}, {s0n, s1n, dn}};
  }
  TPracticeField f;
  f.Key = "case";
  f.Symbol = U"Fall";
  f.Name = U"Fall, Zeile der Entscheidungstabelle";
  f.Prompt = U"Welche Zeile der Tabelle trifft zu? (Nummer oder Fall)";
  f.Kind = TAnswerKind::Choice;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TChoice choice;
    choice.Words = std::u32string(CaseWords(cases[i]));
    const std::u32string row = Num(static_cast<std::int64_t>(i + 1));
    choice.Aliases = {row, U"Zeile " + row};
    const std::u32string& words = choice.Words;
    // Words ending in "Fall " and one more character also get that character and the short form as
    // spellings, so "B" and "Fall B" both work. The length test comes first because size() - 6
    // would wrap around for shorter words.
    if (words.size() >= 6 && words.substr(words.size() - 6, 5) == U"Fall ") {
      choice.Aliases.push_back(words.substr(words.size() - 1));
      choice.Aliases.push_back(words.substr(words.size() - 6));
    }
    choice.Why = WhyNotRow(i + 1, conditions[i]);
    // Position in the list, counted from 0, while the row number in the texts is one higher.
    if (cases[i] == report.Case) f.Expected = static_cast<std::int32_t>(i);
    f.Choices.push_back(std::move(choice));
  }
  f.Rule =
      U"Die Zeilen der Tabelle der Reihe nach pr\u00fcfen: welche Syndrome 0 sind und welche "
      U"nicht (bei S\u2080 \u2260 0 und S\u2081 \u2260 0 entscheidet D).";
  f.Formula = U"S\u2080 = " + Num(s[0]) + U", S\u2081 = " + Num(s[1]);
  if (kind == TCodeKind::DoubleError) f.Formula += U", S\u2082 = " + Num(s[2]);
  // D appears only if the trace has it; the rows that do not depend on it are settled by the
  // syndromes.
  if (d) f.Formula += U", D = " + Num(*d);
  f.Formula += U".";
  f.Solution = U"Zeile " + Num(f.Expected + 1) + U": " +
               f.Choices[static_cast<std::size_t>(f.Expected)].Words + U".";
  b.Field(std::move(f));
}

void OneErrorFields(TBuilder& b, const TDecodeTrace& trace) {
  const TLocatorTrace& t = trace.Locator;
  const std::int32_t s0 = trace.Report.Syndromes[0];
  b.Step(U"Fehlerstelle und Fehlerwert");
  b.Line(
      U"Bei genau einem Fehler (Fehlerwert e an der Stelle p) ist S\u2080 = e und S\u2081 = "
      U"p\u00b7e.");
  // The position exists because this is called for the one-error case alone. S₀ = 5 and S₁ = 15
  // give p = 3 and e = 5: the unknown error value cancels in the quotient.
  b.Field(QuotientField("p", U"p", U"p, Fehlerstelle", U"p = S\u2081 : S\u2080 =", *t.OnePosition,
                        U"Aus S\u2081 = p\u00b7e und S\u2080 = e folgt p = S\u2081 : S\u2080."));
  b.Field(ResidueField("e", U"e", U"e, Fehlerwert", U"e =", ReductionOf(s0),
                       U"Bei einem Fehler ist der Fehlerwert e gleich S\u2080.",
                       U"e = S\u2080 = " + Num(s0) + U".", ErrorValues));
}

// Branch A, B or C up to the discriminant Δ.
void DiscriminantFields(TBuilder& b, TDecoderCase kase, const TDecodeTrace& trace) {
  // The optional values are dereferenced unchecked, so `kase` must be the case the trace was made
  // for; each branch touches the values of its own formulas.
  const TLocatorTrace& t = trace.Locator;
  const auto& s = trace.Report.Syndromes;
  const std::u32string delta = U"\u0394";
  switch (kase) {
    // Here S₁ and D are not 0, so both divisions are possible. Errors of 1 at positions 2 and 3
    // give the syndromes 2, 5, 13, 4 and D = 30. Then L = 26 : 30 = 5, the sum of the positions,
    // and M = 1 : 5 = 25 ≡ −6, minus their product.
    case TDecoderCase::TwoErrorsA: {
      b.Step(U"Fall A: Diskriminante");
      b.Line(
          U"Zwei Fehler an den Stellen p\u2081, p\u2082: L = p\u2081 + p\u2082 und M = "
          U"\u2212p\u2081\u00b7p\u2082 folgen aus L\u00b7D = S\u2081\u00b7S\u2082 \u2212 "
          U"S\u2080\u00b7S\u2083 und M\u00b7S\u2081 = S\u2083 \u2212 S\u2082\u00b7L.");
      b.Field(ResidueField("Lnum", U"S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083",
                           U"S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083, Z\u00e4hler von L",
                           U"S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083 \u2261", *t.LDividend,
                           U"Die Syndrome einsetzen, dann der Rest modulo 31.",
                           U"S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083 = " + Num(s[1]) +
                               std::u32string(Dot) + Num(s[2]) + Minus + Num(s[0]) +
                               std::u32string(Dot) + Num(s[3]) + U"."));
      b.Field(QuotientField("L", U"L", U"L, Summe der Fehlerstellen",
                            U"L = (S\u2081\u00b7S\u2082 \u2212 S\u2080\u00b7S\u2083) : D =", *t.L,
                            U"L ist der Z\u00e4hler dar\u00fcber geteilt durch D."));
      // Puts in the L found one field earlier, so these fields cannot change places.
      b.Field(ResidueField("Mnum", U"S\u2083 \u2212 S\u2082\u00b7L",
                           U"S\u2083 \u2212 S\u2082\u00b7L, Z\u00e4hler von M",
                           U"S\u2083 \u2212 S\u2082\u00b7L \u2261", *t.MDividend,
                           U"S\u2083, S\u2082 und L einsetzen, dann der Rest modulo 31.",
                           U"S\u2083 \u2212 S\u2082\u00b7L = " + Num(s[3]) + Minus + Num(s[2]) +
                               std::u32string(Dot) + Num(t.L->Quotient) + U"."));
      b.Field(QuotientField("M", U"M", U"M, minus Produkt der Fehlerstellen",
                            U"M = (S\u2083 \u2212 S\u2082\u00b7L) : S\u2081 =", *t.M,
                            U"M ist der Z\u00e4hler dar\u00fcber geteilt durch S\u2081."));
      b.Line(
          U"Die L\u00f6sungen von x\u00b2 = L\u00b7x + M sind x = H \u00b1 r mit H = L : 2 und "
          U"r\u00b2 = \u0394 = M + H\u00b2.");
      // Continuing the example: H = 5 : 2 = 18, since 36 ≡ 5, and Δ = 25 + 18² = 349 ≡ 8. Halving
      // works for every L because 2 has the inverse 16 modulo 31.
      b.Field(QuotientField("H", U"H", U"H, halbe Summe der Fehlerstellen", U"H = L : 2 =", *t.H,
                            U"H ist L geteilt durch 2."));
      b.Field(ResidueField(
          "Delta", delta, U"\u0394, Diskriminante", U"\u0394 = M + H\u00b2 \u2261", *t.Disc,
          U"\u0394 = M + H\u00b2, dann der Rest modulo 31.",
          U"\u0394 = " + Num(t.M->Quotient) + U" + " + Num(t.H->Quotient) + U"\u00b2."));
      return;
    }
    // With S₀ = 0 the formula for L and M is replaced by one that divides by S₁ alone, which is
    // not 0 in this row. Errors 1 and −1 at positions 2 and 3 give S₁ = 30, S₂ = 26, S₃ = 12; the
    // numerator is 1, the denominator 4 and Δ = 1 : 4 = 8.
    case TDecoderCase::TwoErrorsB:
      b.Step(U"Fall B: Diskriminante");
      b.Line(
          U"S\u2080 = 0: die Fehlerwerte sind entgegengesetzt. \u0394 = "
          U"(4\u00b7S\u2081\u00b7S\u2083 "
          U"\u2212 3\u00b7S\u2082\u00b2) : (4\u00b7S\u2081\u00b2).");
      b.Field(ResidueField(
          "DeltaNum", U"4\u00b7S\u2081\u00b7S\u2083 \u2212 3\u00b7S\u2082\u00b2",
          U"4\u00b7S\u2081\u00b7S\u2083 \u2212 3\u00b7S\u2082\u00b2, Z\u00e4hler von \u0394",
          U"4\u00b7S\u2081\u00b7S\u2083 \u2212 3\u00b7S\u2082\u00b2 \u2261", *t.DiscDividend,
          U"Die Syndrome einsetzen, dann der Rest modulo 31.",
          U"4\u00b7" + Num(s[1]) + std::u32string(Dot) + Num(s[3]) + U" \u2212 3\u00b7" +
              Num(s[2]) + U"\u00b2."));
      b.Field(ResidueField(
          "DeltaDen", U"4\u00b7S\u2081\u00b2", U"4\u00b7S\u2081\u00b2, Nenner von \u0394",
          U"4\u00b7S\u2081\u00b2 \u2261", *t.DiscDivisor,
          U"S\u2081 einsetzen, dann der Rest modulo 31.", U"4\u00b7" + Num(s[1]) + U"\u00b2."));
      b.Field(QuotientField("Delta", delta, U"\u0394, Diskriminante",
                            U"\u0394 = Z\u00e4hler : Nenner =", *t.DiscQuotient,
                            U"\u0394 ist der Z\u00e4hler geteilt durch den Nenner."));
      return;
    // With S₁ = 0 the divisors are built from S₂ and S₀, neither of which is 0 in this row. Errors
    // 3 and −2 at positions 2 and 3 give S₀ = 1, S₂ = 25, S₃ = 1; the two summands are 1 : 20 = 14
    // and 25 : 1 = 25, together 39 ≡ 8.
    case TDecoderCase::TwoErrorsC:
      b.Step(U"Fall C: Diskriminante");
      b.Line(U"S\u2081 = 0: \u0394 = S\u2083\u00b2 : (4\u00b7S\u2082\u00b2) + S\u2082 : S\u2080.");
      b.Field(ResidueField("DeltaNum", U"S\u2083\u00b2", U"S\u2083\u00b2, Z\u00e4hler",
                           U"S\u2083\u00b2 \u2261", *t.DiscDividend,
                           U"S\u2083 quadrieren, dann der Rest modulo 31.",
                           U"S\u2083\u00b2 = " + Num(s[3]) + U"\u00b2."));
      b.Field(ResidueField("DeltaDen", U"4\u00b7S\u2082\u00b2", U"4\u00b7S\u2082\u00b2, Nenner",
                           U"4\u00b7S\u2082\u00b2 \u2261", *t.DiscDivisor,
                           U"S\u2082 einsetzen, dann der Rest modulo 31.",
                           U"4\u00b7" + Num(s[2]) + U"\u00b2."));
      b.Field(QuotientField("DeltaQuot", U"S\u2083\u00b2 : (4\u00b7S\u2082\u00b2)",
                            U"S\u2083\u00b2 : (4\u00b7S\u2082\u00b2), erster Summand von \u0394",
                            U"S\u2083\u00b2 : (4\u00b7S\u2082\u00b2) =", *t.DiscQuotient,
                            U"Der Z\u00e4hler geteilt durch den Nenner."));
      b.Field(QuotientField(
          "DeltaAdd", U"S\u2082 : S\u2080", U"S\u2082 : S\u2080, zweiter Summand von \u0394",
          U"S\u2082 : S\u2080 =", *t.DiscAddend, U"S\u2082 geteilt durch S\u2080."));
      b.Field(ResidueField(
          "Delta", delta, U"\u0394, Diskriminante",
          U"\u0394 = S\u2083\u00b2 : (4\u00b7S\u2082\u00b2) + S\u2082 : S\u2080 \u2261", *t.Disc,
          U"Die beiden Summanden addieren, dann der Rest modulo 31.",
          U"\u0394 = " + Num(t.DiscQuotient->Quotient) + U" + " + Num(t.DiscAddend->Quotient) +
              U"."));
      return;
    // These cases involve no pair of positions. Listing them instead of using a default lets the
    // compiler warn when an enumerator is added.
    case TDecoderCase::NoError:
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::OneError:
    case TDecoderCase::IncompleteWord:
      return;
  }
}

void RootField(TBuilder& b, const TLocatorTrace& t) {
  TPracticeField f;
  f.Key = "r";
  f.Symbol = U"r";
  f.Name = U"r, Wurzel der Diskriminante";
  f.Prompt = U"r mit r\u00b2 \u2261 \u0394 (mod 31), oder \u201ekeine\u201c:";
  f.Kind = TAnswerKind::SquareRoot;
  f.Square = t.Disc->Value;
  // -1 stands for "no root", which the answer check recognises by its sign. The value also decides
  // which solution text is written below.
  f.Expected = t.Root.value_or(-1);
  f.Rule =
      U"Die Quadrate 0\u00b2, 1\u00b2, 2\u00b2, ... modulo 31 durchgehen, bis eines \u0394 "
      U"ergibt; ab 16 kommen dieselben Quadrate wieder. Findet sich keines, ist die Antwort "
      U"\u201ekeine\u201c.";
  // The sample squares are fixed text and show the method without pointing at the root.
  f.Formula = U"Gesucht: r\u00b2 \u2261 " + Num(f.Square) +
              U" (mod 31). Zum Beispiel 5\u00b2 = 25, "
              U"6\u00b2 = 36 \u2261 5, 7\u00b2 = 49 \u2261 18.";
  // Shows the other root too, the negative modulo 31: for Δ = 8 the root is 15, as 225 ≡ 8, and
  // the other is 16.
  f.Solution = t.Root ? U"r = " + Num(*t.Root) + U", denn " + Num(*t.Root) + U"\u00b2 = " +
                            Num(*t.Root * *t.Root) + U" \u2261 " + Num(f.Square) +
                            U" (mod 31); auch " + Num(Reduce31(-*t.Root)) +
                            U" ist eine Wurzel, der Decoder nimmt die kleinere."
                      : U"keine: " + Num(f.Square) + U" ist kein Quadrat modulo 31.";
  b.Field(std::move(f));
}

void PositionFields(TBuilder& b, TDecoderCase kase, const TDecodeTrace& trace) {
  const TLocatorTrace& t = trace.Locator;
  // Needs a root, so the caller has to test for one first. `r` is the smaller root; with the other
  // one p₁ and p₂ would trade places.
  const std::int32_t r = *t.Root;
  const std::int32_t s0 = trace.Report.Syndromes[0];
  b.Step(U"Fehlerstellen");
  const std::u32string rule =
      U"Die eine Stelle ist die Mitte plus r, die andere folgt aus der "
      U"Summe (oder dem Produkt) der Stellen; dann der Rest modulo 31.";
  switch (kase) {
    // With H = 18, r = 15 and L = 5 the positions are 33 ≡ 2 and 5 − 2 = 3. Taking the second from
    // the sum avoids a second use of the root. Both share a group, so swapped answers are
    // recognised.
    case TDecoderCase::TwoErrorsA:
      b.Field(ResidueField("p1", U"p\u2081", U"p\u2081, erste Fehlerstelle",
                           U"p\u2081 = H + r \u2261", *t.Pos1, rule,
                           U"p\u2081 = " + Num(t.H->Quotient) + U" + " + Num(r) + U".", Positions));
      b.Field(ResidueField("p2", U"p\u2082", U"p\u2082, zweite Fehlerstelle",
                           U"p\u2082 = L \u2212 p\u2081 \u2261", *t.Pos2, rule,
                           U"p\u2082 = " + Num(t.L->Quotient) + Minus + Num(t.Pos1->Value) + U".",
                           Positions));
      return;
    // H and L were not computed in this case, so the middle and the sum of the positions are asked
    // first. In the example the middle is 26 : 60 ≡ 26 : 29 = 18 and the sum 26 : 30 = 5, leading
    // to the positions 2 and 3.
    case TDecoderCase::TwoErrorsB:
      b.Field(QuotientField("centre", U"S\u2082 : (2\u00b7S\u2081)",
                            U"S\u2082 : (2\u00b7S\u2081), Mitte der Fehlerstellen",
                            U"S\u2082 : (2\u00b7S\u2081) =", *t.Centre,
                            U"Die Mitte der beiden Stellen."));
      b.Field(ResidueField("p1", U"p\u2081", U"p\u2081, erste Fehlerstelle",
                           U"p\u2081 = S\u2082 : (2\u00b7S\u2081) + r \u2261", *t.Pos1, rule,
                           U"p\u2081 = " + Num(t.Centre->Quotient) + U" + " + Num(r) + U".",
                           Positions));
      b.Field(QuotientField("psum", U"S\u2082 : S\u2081",
                            U"S\u2082 : S\u2081, Summe der Fehlerstellen", U"S\u2082 : S\u2081 =",
                            *t.PositionSum, U"Die Summe der beiden Stellen."));
      b.Field(ResidueField(
          "p2", U"p\u2082", U"p\u2082, zweite Fehlerstelle",
          U"p\u2082 = S\u2082 : S\u2081 \u2212 p\u2081 \u2261", *t.Pos2, rule,
          U"p\u2082 = " + Num(t.PositionSum->Quotient) + Minus + Num(t.Pos1->Value) + U".",
          Positions));
      return;
    // The second position comes from the product. It is −S₂ : S₀ and not 0, so p₁ is not 0 either
    // and S₀·p₁ can be a divisor. In the example 18 + 15 ≡ 2, S₀·p₁ = 2, 25 : 2 = 28, and −28 ≡ 3.
    case TDecoderCase::TwoErrorsC:
      b.Field(QuotientField("centre", U"S\u2083 : (2\u00b7S\u2082)",
                            U"S\u2083 : (2\u00b7S\u2082), Mitte der Fehlerstellen",
                            U"S\u2083 : (2\u00b7S\u2082) =", *t.Centre,
                            U"Die Mitte der beiden Stellen."));
      b.Field(ResidueField("p1", U"p\u2081", U"p\u2081, erste Fehlerstelle",
                           U"p\u2081 = S\u2083 : (2\u00b7S\u2082) + r \u2261", *t.Pos1, rule,
                           U"p\u2081 = " + Num(t.Centre->Quotient) + U" + " + Num(r) + U".",
                           Positions));
      b.Field(ResidueField(
          "pprod", U"S\u2080\u00b7p\u2081", U"S\u2080\u00b7p\u2081, Nenner",
          U"S\u2080\u00b7p\u2081 \u2261", *t.ProductDivisor,
          U"S\u2080 mal p\u2081, dann der Rest modulo 31.",
          U"S\u2080\u00b7p\u2081 = " + Num(s0) + std::u32string(Dot) + Num(t.Pos1->Value) + U"."));
      b.Field(QuotientField("pquot", U"S\u2082 : (S\u2080\u00b7p\u2081)",
                            U"S\u2082 : (S\u2080\u00b7p\u2081), minus zweite Fehlerstelle",
                            U"S\u2082 : (S\u2080\u00b7p\u2081) =", *t.ProductQuotient,
                            U"p\u2081\u00b7p\u2082 = \u2212M = \u2212S\u2082 : S\u2080."));
      b.Field(ResidueField("p2", U"p\u2082", U"p\u2082, zweite Fehlerstelle",
                           U"p\u2082 = \u2212S\u2082 : (S\u2080\u00b7p\u2081) \u2261", *t.Pos2,
                           rule, U"p\u2082 = \u2212" + Num(t.ProductQuotient->Quotient) + U".",
                           Positions));
      return;
    case TDecoderCase::NoError:
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::OneError:
    case TDecoderCase::IncompleteWord:
      return;
  }
}

void ErrorValueFields(TBuilder& b, const TDecodeTrace& trace) {
  const TLocatorTrace& t = trace.Locator;
  const auto& s = trace.Report.Syndromes;
  b.Step(U"Fehlerwerte");
  b.Line(
      U"S\u2081 \u2212 p\u2081\u00b7S\u2080 = (p\u2082 \u2212 p\u2081)\u00b7e\u2082 und e\u2081 = "
      U"S\u2080 \u2212 e\u2082.");
  // Multiplying S₀ = e₁ + e₂ by p₁ and subtracting it from S₁ removes e₁, which leaves one
  // equation for e₂. With S₀ = 2, S₁ = 5 and the positions 2 and 3 this is 5 − 4 = 1, divided by 3
  // − 2 = 1.
  b.Field(ResidueField("eNum", U"S\u2081 \u2212 p\u2081\u00b7S\u2080",
                       U"S\u2081 \u2212 p\u2081\u00b7S\u2080, Z\u00e4hler von e\u2082",
                       U"S\u2081 \u2212 p\u2081\u00b7S\u2080 \u2261", *t.MagDividend,
                       U"S\u2081, p\u2081 und S\u2080 einsetzen, dann der Rest modulo 31.",
                       U"S\u2081 \u2212 p\u2081\u00b7S\u2080 = " + Num(s[1]) + Minus +
                           Num(t.Pos1->Value) + std::u32string(Dot) + Num(s[0]) + U"."));
  b.Field(ResidueField(
      "eDen", U"p\u2082 \u2212 p\u2081", U"p\u2082 \u2212 p\u2081, Nenner von e\u2082",
      U"p\u2082 \u2212 p\u2081 \u2261", *t.MagDivisor,
      U"Die Differenz der Stellen, dann der Rest modulo 31.",
      U"p\u2082 \u2212 p\u2081 = " + Num(t.Pos2->Value) + Minus + Num(t.Pos1->Value) + U"."));
  // A root of 0 makes both positions equal, and the divisor becomes 0. There is no second error
  // value then, nor a first one that could follow from it, so the step closes with a line of text.
  if (!t.Mag2) {
    b.Line(
        U"Ist p\u2082 \u2212 p\u2081 \u2261 0, m\u00fcsste durch 0 geteilt werden: dann gibt es "
        U"keine L\u00f6sung.");
    return;
  }
  TPracticeField e2 =
      QuotientField("e2", U"e\u2082", U"e\u2082, zweiter Fehlerwert",
                    U"e\u2082 = (S\u2081 \u2212 p\u2081\u00b7S\u2080) : (p\u2082 \u2212 p\u2081) =",
                    *t.Mag2, U"Der Z\u00e4hler geteilt durch den Nenner.");
  // Set by hand because QuotientField takes no group. Together with e₁ below it lets the check
  // tell the two error values apart.
  e2.Group = ErrorValues;
  b.Field(std::move(e2));
  b.Field(ResidueField(
      "e1", U"e\u2081", U"e\u2081, erster Fehlerwert", U"e\u2081 = S\u2080 \u2212 e\u2082 \u2261",
      *t.Mag1, U"Aus S\u2080 = e\u2081 + e\u2082 folgt e\u2081 = S\u2080 \u2212 e\u2082.",
      U"e\u2081 = " + Num(s[0]) + Minus + Num(t.Mag2->Quotient) + U".", ErrorValues));
}

void CorrectionFields(TBuilder& b, const TDecodeTrace& trace, std::u32string_view received) {
  const TLocatorTrace& t = trace.Locator;
  b.Step(U"Korrektur");
  b.Line(
      U"An jeder Fehlerstelle wird der Fehlerwert vom empfangenen Symbol abgezogen (modulo 31).");
  for (std::size_t i = 0; i < trace.Corrections.size(); ++i) {
    const TCorrectionStep& c = trace.Corrections[i];
    // The plain names serve a single error. For two errors the step is matched by its position,
    // not by its place in the list, so p₁ and p₂ are named correctly in whatever order the
    // corrections come.
    std::u32string p = U"p";
    std::u32string e = U"e";
    if (t.Pos1 && t.Pos1->Value == c.Pos) {
      p = U"p\u2081";
      e = U"e\u2081";
    } else if (t.Pos2 && t.Pos2->Value == c.Pos) {
      p = U"p\u2082";
      e = U"e\u2082";
    }
    CharacterField(b, "fix" + std::to_string(i), p, U"Korrigiertes Zeichen an der Stelle " + p,
                   U"Empfangenes Symbol an der Stelle " + p + U" minus " + e + U", als Zeichen:",
                   c.Corrected.Value,
                   U"An der Stelle " + Num(c.Pos) + U" steht " +
                       CharacterWords(SymbolOf(received[c.Pos])) + U" = " + Num(c.Received) +
                       U"; " + Num(c.Received) + Minus + Num(c.Mag) + U" = " +
                       Num(c.Corrected.Unreduced) + U".",
                   Corrections);
  }
}

void VerdictField(TBuilder& b, TCodeKind kind, const TDecodeTrace& trace,
                  std::u32string_view received, std::optional<std::u32string_view> sent) {
  // The outcome is taken from the same trace as the fields above, so the question fits the steps
  // the student has just gone through.
  const TWordOutcome outcome = ClassifyWord(kind, trace.Report, received, trace.Corrected, sent);
  b.Step(U"Ergebnis");
  TPracticeField f;
  f.Key = "verdict";
  f.Symbol = U"Ergebnis";
  f.Name = U"Ergebnis, was mit dem Wort geschah";
  f.Kind = TAnswerKind::Choice;
  const std::u32string how =
      U" Wie der Decoder entscheidet, steht in den Schritten dar\u00fcber: ob er eine L\u00f6sung "
      U"fand (Wurzel, Stellen im Wort, verschiedene Stellen) und was er \u00e4nderte.";
  if (sent) {
    // The sent word would give away the corrected characters, so its line waits until every field
    // placed before it is done.
    b.LineWhenReached(U"Gesendet wurde " + std::u32string(U"\u201e") + [&] {
      std::u32string text;
      for (const char32_t ch : *sent)
        text += ShownCharacter(ch);
      return text;
    }() + U"\u201c.");
    f.Prompt = U"Was geschah mit dem Wort? (fehlerfrei, unerkannt, richtig, falsch, nicht)";
    // Five outcomes, possible only because the sent word can be compared. The switch below refers
    // to them by index, so moving an entry means changing the numbers there.
    f.Choices = {
        {U"fehlerfrei \u00fcbertragen",
         {U"fehlerfrei"},
         U"Fehlerfrei hie\u00dfe: empfangen wie gesendet, und der Decoder \u00e4ndert nichts."},
        {U"unerkannt ver\u00e4ndert",
         {U"unerkannt"},
         U"Unerkannt ver\u00e4ndert hie\u00dfe: das Wort wurde ver\u00e4ndert, aber der Decoder "
         U"sieht keinen Fehler."},
        {U"richtig korrigiert",
         {U"richtig"},
         U"Richtig korrigiert hie\u00dfe: der Decoder \u00e4ndert das Wort und erh\u00e4lt genau "
         U"das gesendete zur\u00fcck."},
        {U"falsch korrigiert",
         {U"falsch"},
         U"Falsch korrigiert hie\u00dfe: der Decoder \u00e4ndert das Wort, aber nicht in das "
         U"gesendete."},
        {U"nicht korrigierbar",
         {U"nicht"},
         U"Nicht korrigierbar hie\u00dfe: der Decoder findet keine L\u00f6sung und l\u00e4sst das "
         U"Wort, wie es ist."},
    };
    switch (outcome) {
      case TWordOutcome::ErrorFree:
        f.Expected = 0;
        break;
      case TWordOutcome::Undetected:
        f.Expected = 1;
        break;
      case TWordOutcome::CorrectedRight:
      case TWordOutcome::Corrected:
        f.Expected = 2;
        break;
      // Whether the false result is a code word or not makes no difference to the student, so both
      // outcomes lead to the same choice; a word that was not decoded likewise counts as not
      // correctable.
      case TWordOutcome::MiscorrectedToCodeWord:
      case TWordOutcome::MiscorrectedToNonCodeWord:
        f.Expected = 3;
        break;
      case TWordOutcome::NotCorrectable:
      case TWordOutcome::NotDecoded:
        f.Expected = 4;
        break;
    }
  } else {
    f.Prompt = U"Was tut der Decoder mit dem Wort? (kein Fehler, korrigiert, nicht korrigierbar)";
    // Without the sent word a correction cannot be judged right or wrong, and a silent change
    // cannot be noticed, so three outcomes remain.
    f.Choices = {
        {U"kein Fehler erkannt",
         {U"kein Fehler", U"fehlerfrei"},
         U"Kein Fehler hie\u00dfe: alle Syndrome, die der Decoder ansieht, sind 0."},
        {U"korrigiert",
         {U"korrigierbar"},
         U"Korrigiert hie\u00dfe: der Decoder findet Stellen im Wort und \u00e4ndert sie."},
        {U"nicht korrigierbar",
         {U"nicht"},
         U"Nicht korrigierbar hie\u00dfe: der Decoder findet keine L\u00f6sung und l\u00e4sst das "
         U"Wort, wie es ist."},
    };
    // Whatever is neither free of errors nor corrected falls to the last choice.
    f.Expected = outcome == TWordOutcome::ErrorFree   ? 0
                 : outcome == TWordOutcome::Corrected ? 1
                                                      : 2;
  }
  f.Rule =
      U"Vergleiche, was der Decoder tat, mit dem gesendeten Wort, soweit es bekannt ist." + how;
  f.Formula = U"Der Fall war \u201e" + std::u32string(CaseWords(trace.Report.Case)) + U"\u201c";
  // The decoder's reason is added only if its verdict has one; otherwise the sentence ends after
  // the case.
  if (const std::u32string_view reason = ReasonWords(trace.Report.Verdict); !reason.empty())
    f.Formula += U", und " + std::u32string(reason);
  f.Formula += U".";
  f.Solution = f.Choices[static_cast<std::size_t>(f.Expected)].Words + U".";
  b.Field(std::move(f));
}

void DecodingFields(TCodeKind kind, std::u32string_view received,
                    std::optional<std::u32string_view> sent, bool decided, TBuilder& b) {
  const TDecodeTrace trace =
      WithCode(kind, [received](const auto& code) { return code.TraceDecode(received); });
  const std::size_t code_length = ShapeOf(kind).CodeLength;
  b.Step(U"Empfangenes Wort", SymbolTable(received, 0, U"Empfangen"));
  b.Line(U"Gegeben: die empfangenen Zeichen und ihre Symbole.");
  b.Step(U"Syndrome");
  b.Line(
      U"S\u2096 = Summe aller j\u1d4f\u00b7x\u2c7c \u00fcber das empfangene Wort, dann der Rest "
      U"modulo 31.");
  // The syndromes weight the whole received word in the same way as the data sums of the encoder,
  // so the same two fields per sum are used, with groups of their own.
  for (const TWeightedSum& sum : trace.Syndromes)
    WeightedSumFields(b, sum, U"S", U"Syndrom", "S", SyndromeSums, SyndromeResidues);
  // The trace already contains the decision at this point, but the exercise stops after the
  // syndromes so as not to run ahead of the decoding in the pipeline.
  if (!decided) {
    b.Step(U"Entscheidung");
    b.Line(
        U"Wie der Decoder entscheidet, fragt die \u00dcbung, sobald \u201eDecodieren\u201c "
        U"gelaufen ist.");
    return;
  }
  const TDecoderCase kase = trace.Report.Case;
  const TLocatorTrace& t = trace.Locator;
  b.Step(U"Welcher Fall?", DecisionTable(kind));
  // One error e at position p gives S₀ = e, S₁ = p·e, S₂ = p²·e, and S₁² equals S₀·S₂. For e = 2
  // and p = 3 that is 36 − 36 = 0. The field comes before the question about the case, because two
  // rows of the table depend on D.
  if (t.D) {
    const auto& s = trace.Report.Syndromes;
    b.Line(
        U"Bei genau einem Fehler ist S\u2081\u00b2 = S\u2080\u00b7S\u2082: D = 0 hei\u00dft, "
        U"ein Fehler passt.");
    b.Field(
        ResidueField("D", U"D", U"D, Pr\u00fcfgr\u00f6\u00dfe f\u00fcr einen Fehler",
                     U"D = S\u2081\u00b2 \u2212 S\u2080\u00b7S\u2082 \u2261", *t.D,
                     U"S\u2081 quadrieren, S\u2080\u00b7S\u2082 abziehen, dann der Rest modulo 31.",
                     U"D = " + Num(s[1]) + U"\u00b2" + Minus + Num(s[0]) + std::u32string(Dot) +
                         Num(s[2]) + U"."));
  }
  CaseField(b, kind, trace);
  switch (kase) {
    case TDecoderCase::OneError:
      OneErrorFields(b, trace);
      break;
    case TDecoderCase::TwoErrorsA:
    case TDecoderCase::TwoErrorsB:
    case TDecoderCase::TwoErrorsC:
      DiscriminantFields(b, kase, trace);
      RootField(b, t);
      // Without a root there are no positions, and the exercise goes straight from "keine" to the
      // result.
      if (t.Root) {
        PositionFields(b, kase, trace);
        // If a position lies outside the word, the decoder gives up before the error values, so
        // they are not asked.
        if (trace.Report.Verdict != TDecodeVerdict::LocationOutsideWord) ErrorValueFields(b, trace);
      }
      break;
    // Nothing is left to solve here: with no error there is no position, and with S₁ = p·e = 0 but
    // e not 0 the position can only be 0, with the error value S₀.
    case TDecoderCase::NoError:
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::IncompleteWord:
      break;
  }
  // Applies to one error as well as to two; positions count from 0, so the last one allowed is one
  // below the code length.
  if (kase != TDecoderCase::NoError && trace.Report.Verdict == TDecodeVerdict::LocationOutsideWord)
    b.Line(U"Eine Stelle au\u00dferhalb der Stellen 0 bis " +
           Num(static_cast<std::int64_t>(code_length - 1)) + U" kann nicht korrigiert werden.");
  if (trace.Report.Corrected()) CorrectionFields(b, trace, received);
  // Asked in every decided case, including those without further calculation.
  VerdictField(b, kind, trace, received, sent);
}

std::u32string QuotedWord(std::u32string_view word) {
  std::u32string text = U"\u201e";
  for (const char32_t ch : word)
    text += ShownCharacter(ch);
  return text + U"\u201c";
}

}  // namespace

// Fills the kind, the steps and the fields. Title, context and word numbers are added by
// PracticeExerciseOf, so a direct caller has to supply them.
TPracticeExercise EncodingExercise(TCodeKind kind, std::u32string_view data) {
  TPracticeExercise out;
  out.Kind = TWalkKind::Encoding;
  TBuilder b(out);
  EncodingFields(kind, data, b);
  return out;
}

// An empty `sent` means the original is unknown and leads to the shorter question about the
// result. With `decided` false the exercise ends after the syndromes.
TPracticeExercise DecodingExercise(TCodeKind kind, std::u32string_view received,
                                   std::optional<std::u32string_view> sent, bool decided) {
  TPracticeExercise out;
  out.Kind = TWalkKind::Decoding;
  TBuilder b(out);
  DecodingFields(kind, received, sent, decided, b);
  return out;
}

TPracticeExercise PracticeExerciseOf(const TCodingPipeline& pipeline, TWalkKind kind,
                                     std::size_t index) {
  const TCodeKind code = pipeline.RunCode();
  const TCodeShape& shape = ShapeOf(code);
  const std::size_t count = WalkableWords(pipeline, kind);
  const std::u32string what = kind == TWalkKind::Encoding ? U"Codierung" : U"Decodierung";
  TPracticeExercise out;
  // Without a word the exercise has one step of explanation and no fields. Returning here also
  // protects count - 1 below, which would wrap around at 0.
  if (count == 0) {
    out.Kind = kind;
    out.Title = U"Selbst rechnen: " + what;
    out.Steps.push_back({U"Noch kein Codewort",
                         {},
                         {{U"Zum Selbstrechnen braucht es ein Wort: erst \u201eCodieren\u201c "
                           U"(f\u00fcr die Decodierung auch \u201eInterleaving retour\u201c).",
                           {}}}});
    return out;
  }
  // An index past the end selects the last word: with 4 words, 9 becomes 3.
  const std::size_t word_index = std::min(index, count - 1);
  const std::size_t start = word_index * shape.CodeLength;
  const std::u32string_view code_text = pipeline.CodeText();
  // Encoding looks at the text as it was sent, decoding at the text after deinterleaving. substr
  // throws if `start` lies behind the end of the text, so the word count must match the text
  // chosen here.
  const std::u32string_view word =
      (kind == TWalkKind::Encoding ? code_text : std::u32string_view(pipeline.DeinterleavedText()))
          .substr(start, shape.CodeLength);
  // A last word that came out too short is explained instead of asked, as the calculation needs
  // every position of the code word.
  if (word.size() < shape.CodeLength) {
    out.Kind = kind;
    out.Steps.push_back(
        {U"Ergebnis",
         {},
         {{U"Das Wort hat nur " + Num(static_cast<std::int64_t>(word.size())) + U" statt " +
               Num(static_cast<std::int64_t>(shape.CodeLength)) +
               U" Zeichen und wird nicht decodiert: hier gibt es nichts zu rechnen.",
           {}}}});
  } else if (kind == TWalkKind::Encoding) {
    // Only the data part is handed over; the check characters in front of it are what the student
    // is to find.
    out = EncodingExercise(code, word.substr(shape.CheckLength));
  } else {
    std::optional<std::u32string_view> sent;
    // The sent word is used only if the code text covers it completely; otherwise it stays
    // unknown.
    if (start + shape.CodeLength <= code_text.size())
      sent = code_text.substr(start, shape.CodeLength);
    // A word counts as decided once the pipeline has a report for it, so the number of reports is
    // compared with the word's index.
    out = DecodingExercise(code, word, sent, word_index < pipeline.WordReports().size());
  }
  // Has to follow the branches above, because assigning a finished exercise to `out` overwrites
  // all its members.
  out.WordIndex = word_index;
  out.WordCount = count;
  const std::u32string number = Num(static_cast<std::int64_t>(word_index + 1));
  out.Title = U"Selbst rechnen: " + what + U" von Codewort " + number;
  out.Context.push_back(U"Code: " + std::u32string(shape.Name) + U" (" +
                        std::u32string(shape.WordMakeUp) + U")");
  out.Context.push_back(U"Codewort " + number + U" von " + Num(static_cast<std::int64_t>(count)));
  if (kind == TWalkKind::Encoding) {
    // The start is limited to the word's length, since a short word also gets here and substr
    // would throw beyond its end.
    out.Context.push_back(U"Datenwort: " +
                          QuotedWord(word.substr(std::min(word.size(), shape.CheckLength))));
  } else {
    out.Context.push_back(U"Empfangen: " + QuotedWord(word));
  }
  return out;
}

}  // namespace korvalin
