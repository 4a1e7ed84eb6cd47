// The decoding half of the walk-through: syndromes, the row of the decision table, the locator's
// branch, the corrections and the verdict against the sent word.

#include "code_kind.h"
#include "walkthrough_lines.h"

namespace korvalin {

namespace {

// One row of a decision table: the conditions on the syndromes, and the case it selects.
struct TDecisionRow {
  // The three conditions are display text and are never evaluated here; the decoder's reported
  // case selects the row. A column that a code does not use stays empty.
  std::u32string_view S0;
  std::u32string_view S1;
  std::u32string_view Further;
  TDecoderCase Case;
};

// The rows in the order the decoder tests them; DecisionLine below words the same conditions.
constexpr TDecisionRow DoubleErrorRows[] = {
    {U"= 0", U"= 0", U"\u2013", TDecoderCase::NoError},
    {U"= 0", U"\u2260 0", U"\u2013", TDecoderCase::TwoErrorsB},
    {U"\u2260 0", U"= 0", U"S\u2082 = 0", TDecoderCase::OneErrorAtZero},
    {U"\u2260 0", U"= 0", U"S\u2082 \u2260 0", TDecoderCase::TwoErrorsC},
    {U"\u2260 0", U"\u2260 0", U"D = 0", TDecoderCase::OneError},
    {U"\u2260 0", U"\u2260 0", U"D \u2260 0", TDecoderCase::TwoErrorsA},
};
// S1 and Further stay empty because DecisionTable leaves out their columns for this code.
constexpr TDecisionRow SingleErrorRows[] = {
    {U"= 0", {}, {}, TDecoderCase::NoError},
    {U"\u2260 0", {}, {}, TDecoderCase::OneError},
};

// Copies the rows into a vector so that the two arrays of different length have one type for the
// callers.
std::vector<TDecisionRow> RowsOf(TCodeKind kind) {
  switch (kind) {
    case TCodeKind::SingleError:
      return {std::begin(SingleErrorRows), std::end(SingleErrorRows)};
    case TCodeKind::DoubleError:
      return {std::begin(DoubleErrorRows), std::end(DoubleErrorRows)};
  }
  return {};
}

}  // namespace

// The head takes index 0, so the number printed in a row is also its index in the table.
// MarkedDecisionTable relies on this when it compares DecisionRow's result with the loop index.
TTable DecisionTable(TCodeKind kind) {
  // The single-error code looks at S0 alone: its table has no columns for S1 and the rest.
  const bool two = kind == TCodeKind::DoubleError;
  TTable table;
  table.push_back(
      two ? std::vector<std::u32string>{U"Zeile", U"S\u2080", U"S\u2081", U"au\u00dferdem", U"Fall"}
          : std::vector<std::u32string>{U"Zeile", U"S\u2080", U"Fall"});
  std::int64_t number = 0;
  for (const TDecisionRow& row : RowsOf(kind)) {
    std::vector<std::u32string> cells = {detail::N(++number), std::u32string(row.S0)};
    if (two) {
      cells.emplace_back(row.S1);
      cells.emplace_back(row.Further);
    }
    cells.emplace_back(CaseWords(row.Case));
    table.push_back(std::move(cells));
  }
  return table;
}

// Searches the same rows that DecisionTable prints, so the numbers in text and table cannot drift
// apart. For the double-error code OneError gives 5, for the single-error code 2. Each case occurs
// at most once per code, so the first match is the only one.
std::size_t DecisionRow(TCodeKind kind, TDecoderCase kase) {
  const std::vector<TDecisionRow> rows = RowsOf(kind);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Case == kase) return i + 1;
  }
  return 0;
}

}  // namespace korvalin

namespace korvalin::detail {

namespace {

// Where the help derives a formula; the Rechenweg names the page in every "why".
constexpr std::u32string_view PageOneError = U"Hilfe \u201eBeispiel: HALLO\u201c";
constexpr std::u32string_view PageTwoErrors = U"Hilfe \u201eBeispiel: zwei Fehler\u201c";

// Uses the trace alone and no decision of the decoder, which is why DecodingSteps can show this
// step before the run has been decoded.
void SyndromeStep(const TDecodeTrace& trace, TWalkthrough& out) {
  TStep step;
  step.Heading = U"Syndrome";
  step.Lines.push_back(
      Math(U"Dieselben gewichteten Summen wie bei der Probe, jetzt \u00fcber das empfangene Wort: "
           U"S_k = Summe aller j^k\u00b7x_j modulo 31. Ein unver\u00e4ndertes Codewort hat lauter "
           U"Syndrome 0; von einem ver\u00e4nderten bleibt die Summe der Beitr\u00e4ge seiner "
           U"Fehler: Fehlerwert mal Gewicht der Stelle."));
  // One line per sum in the trace, with the power as the index of S. The unreduced sum is shown
  // first, then its value modulo 31 as the result.
  for (const TWeightedSum& sum : trace.Syndromes) {
    const std::u32string s = U"S_" + N(sum.Power);
    step.Lines.push_back(Math(s + U" = " + WeightedTerms(sum) + U" = " + Reduced(sum.Sum) +
                              U", also " + s + U" = *" + N(sum.Sum.Value) + U"*"));
  }
  out.Steps.push_back(std::move(step));
}

// Gives nothing for 0, because the caller has already written "= 0"; any other value reads for
// example "S_0 = 5 ≠ 0".
std::u32string Sign(std::int32_t value) {
  return value == 0 ? U"" : U" \u2260 0";
}

// "*zwei Fehler, Fall A*": the case as every view names it, marked as a result.
std::u32string CaseResult(TDecoderCase kase) {
  return U"*" + std::u32string(CaseWords(kase)) + U"*";
}

// What a division in GF(31) means, said before the first one of a step.
TLine DivisionMeaning() {
  return Math(
      U"Teilen in GF(31): a : b ist die Zahl c mit c\u00b7b \u2261 a (mod 31); jede "
      U"Division zeigt diese Probe.");
}

// The one-error cases of both codes: position S1 : S0, error value S0.
void OneErrorLines(std::int32_t s0, const TLocatorTrace& t, std::size_t code_length, TStep& step) {
  // The trace must hold the one-error division, so call this for the case OneError only.
  // OneErrorAtZero is explained by DecisionLine and does not come here.
  const TQuotient& position = *t.OnePosition;
  const std::int32_t pos = position.Quotient;
  step.Lines.push_back(
      Math(U"Angenommen, es ist genau ein Fehler: der Fehlerwert e an der Stelle p. Dann ist "
           U"S_0 = e und S_1 = p\u00b7e (hergeleitet in der " +
           std::u32string(PageOneError) + U"). Also:"));
  step.Lines.push_back(DivisionMeaning());
  step.Lines.push_back(Division(U"p = S_1 : S_0", position));
  step.Lines.push_back(Math(U"e = S_0 = *" + N(s0) + U"*"));
  const std::u32string places =
      U" (Stellen 0 bis " + N(static_cast<std::int64_t>(code_length - 1)) + U")";
  // A quotient in GF(31) can lie beyond the word. S_0 = 2 and S_1 = 5 give p = 18, since 18·2 = 36
  // ≡ 5; a word of 12 characters ends at position 11, so the assumption of one error fails. S_0 =
  // 3 and S_1 = 9 give p = 3, which lies inside.
  if (static_cast<std::size_t>(pos) < code_length) {
    step.Lines.push_back(Math(U"Stelle " + N(pos) + U" liegt im Wort" + places + U"."));
  } else {
    step.Lines.push_back(Math(U"*Stelle " + N(pos) + U" liegt au\u00dferhalb des Wortes*" + places +
                              U": Die Annahme trifft nicht zu. Es sind mehr Fehler, als der Code "
                              U"korrigieren kann."));
  }
}

// The search for the smallest r with r·r ≡ Δ, as the locator made it.
TLine RootSearch(const TLocatorTrace& t) {
  // Needs a discriminant in the trace; all three two-error branches call this after their own
  // lines.
  const std::int32_t disc = t.Disc->Value;
  std::u32string text = U"Wurzelsuche r^2 \u2261 " + N(disc) + U": ";
  for (const TSquare& square : t.RootSearch) {
    // The separator depends on the root's value, not on the loop position, so it counts on the
    // search starting at 0. Entries for 0 to 3 read "0^2 ≡ 0, 1^2 ≡ 1, 2^2 ≡ 4, 3^2 ≡ 9".
    if (square.Root > 0) text += U", ";
    text += N(square.Root) + U"^2 \u2261 " + N(square.Square);
  }
  if (t.Root) return Math(text + U"; also r = *" + N(*t.Root) + U"*");
  // Roots up to 15 are enough because r and 31 − r have the same square: 15^2 = 225 and 16^2 = 256
  // both leave 8. Two real errors make the discriminant the square of half the distance of their
  // positions, so a value without a root rules them out.
  return Math(text + U"; 16 bis 30 ergeben dieselben Quadrate wieder. *Keine Wurzel*: " + N(disc) +
              U" ist kein Quadrat in GF(31). Zwei Fehler h\u00e4tten eine Wurzel ergeben: Die "
              U"Annahme trifft nicht zu.");
}

// The assumption every two-error branch starts from.
TLine TwoErrorAssumption() {
  return Math(
      U"Angenommen, es sind genau zwei Fehler: die Fehlerwerte e_1 und e_2 (nicht 0) an "
      U"den Stellen p_1 und p_2 (verschieden). Dann ist S_k = e_1\u00b7p_1^k + "
      U"e_2\u00b7p_2^k.");
}

// Sets out the general two-error case from the values in the trace. Errors of value 1 at positions
// 2 and 4 give the syndromes 2, 6, 20, 10 and D = 36 − 40 ≡ 27. Then L = 7 : 27 = 6 and M = 14 : 6
// = 23, which is −8 modulo 31, H = 3, and the discriminant is 23 + 9 = 32 ≡ 1. The divisors D and
// S_1 are not 0 in this case.
void BranchA(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  const auto [s0, s1, s2, s3] = s;
  const std::int32_t l = t.L->Quotient;
  step.Lines.push_back(TwoErrorAssumption());
  step.Lines.push_back(Math(
      U"p_1 und p_2 sind die L\u00f6sungen von x^2 = L\u00b7x + M mit L = p_1 + p_2 und "
      U"M = \u2212p_1\u00b7p_2. Daraus folgt S_2 = L\u00b7S_1 + M\u00b7S_0 und S_3 = "
      U"L\u00b7S_2 + M\u00b7S_1: zwei Gleichungen f\u00fcr L und M. Aufgel\u00f6st ergeben sie "
      U"L\u00b7D = S_1\u00b7S_2 \u2212 S_0\u00b7S_3 und M\u00b7S_1 = S_3 \u2212 S_2\u00b7L "
      U"(hergeleitet in der " +
      std::u32string(PageTwoErrors) + U")."));
  step.Lines.push_back(DivisionMeaning());
  // The dividends are shown before their divisions so that the reader sees the unreduced number
  // first: in the example 6·20 − 2·10 = 100 ≡ 7.
  step.Lines.push_back(Math(U"S_1\u00b7S_2 \u2212 S_0\u00b7S_3 = " + N(s1) + U"\u00b7" + N(s2) +
                            U" \u2212 " + N(s0) + U"\u00b7" + N(s3) + U" = " +
                            Reduced(*t.LDividend)));
  step.Lines.push_back(Division(U"L = (S_1\u00b7S_2 \u2212 S_0\u00b7S_3) : D", *t.L));
  step.Lines.push_back(Math(U"S_3 \u2212 S_2\u00b7L = " + N(s3) + U" \u2212 " + N(s2) + U"\u00b7" +
                            N(l) + U" = " + Reduced(*t.MDividend)));
  step.Lines.push_back(Division(U"M = (S_3 \u2212 S_2\u00b7L) : S_1", *t.M));
  step.Lines.push_back(
      Math(U"Die L\u00f6sungen von x^2 = L\u00b7x + M sind x = H \u00b1 r mit H = L : 2 und "
           U"r^2 = \u0394 = M + H^2, wie bei der p-q-Formel."));
  step.Lines.push_back(Division(U"H = L : 2", *t.H));
  step.Lines.push_back(Math(U"Diskriminante \u0394 = M + H^2 = " + N(t.M->Quotient) + U" + " +
                            N(t.H->Quotient) + U"^2 = " + Reduced(*t.Disc) + U", also \u0394 = *" +
                            N(t.Disc->Value) + U"*"));
}

// The case S_0 = 0, where the two error values cancel. Values 1 at position 5 and 30 at position 2
// give S_1 = 3, S_2 = 21, S_3 = 24. The dividend is 4·3·24 − 3·21^2 = −1035 ≡ 19, the divisor
// 4·3^2 = 36 ≡ 5, and 19 : 5 = 10 is the discriminant. The divisor cannot be 0, because S_1 is not
// 0 here.
void BranchB(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  // A structured binding has to name all four syndromes although this branch does not use S_0; the
  // attribute keeps the compiler from warning.
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(TwoErrorAssumption());
  step.Lines.push_back(Math(
      U"S_0 = e_1 + e_2 = 0: die beiden Fehlerwerte sind entgegengesetzt (e_2 = \u2212e_1). "
      U"Dann ist S_2 = S_1\u00b7(p_1 + p_2) und S_3 = S_1\u00b7(p_1^2 + p_1\u00b7p_2 + p_2^2): die "
      U"Summe der Stellen ist S_2 : S_1, und die Stellen liegen um S_2 : (2\u00b7S_1) herum im "
      U"Abstand r mit r^2 = \u0394 = (4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2) : (4\u00b7S_1^2). "
      U"Das ist Fall A mit S_0 = 0 (hergeleitet in der " +
      std::u32string(PageTwoErrors) + U")."));
  step.Lines.push_back(DivisionMeaning());
  step.Lines.push_back(Math(U"4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2 = 4\u00b7" + N(s1) +
                            U"\u00b7" + N(s3) + U" \u2212 3\u00b7" + N(s2) + U"^2 = " +
                            Reduced(*t.DiscDividend)));
  step.Lines.push_back(
      Math(U"4\u00b7S_1^2 = 4\u00b7" + N(s1) + U"^2 = " + Reduced(*t.DiscDivisor)));
  step.Lines.push_back(
      Division(U"Diskriminante \u0394 = (4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2) : (4\u00b7S_1^2)",
               *t.DiscQuotient));
}

// The case S_1 = 0, where the formula for M of case A would divide by 0. Values 2 at position 1
// and 30 at position 2 give S_0 = 1, S_2 = 29, S_3 = 25. Then S_3^2 = 625 ≡ 5, 4·S_2^2 = 3364 ≡ 16
// and 5 : 16 = 10; adding S_2 : S_0 = 29 makes the discriminant 39 ≡ 8. Both S_0 and S_2 are not 0
// here, so each division exists.
void BranchC(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(TwoErrorAssumption());
  step.Lines.push_back(Math(
      U"S_1 = e_1\u00b7p_1 + e_2\u00b7p_2 = 0: die mit der Stelle gewichteten Fehlerwerte heben "
      U"sich auf. Die Gleichungen von Fall A gelten weiter, doch "
      U"durch S_1 = 0 kann man nicht teilen. Sie werden einfacher: S_2 = M\u00b7S_0 gibt "
      U"M = S_2 : S_0, und S_3 = L\u00b7S_2 gibt L = S_3 : S_2. Also H = S_3 : (2\u00b7S_2) und "
      U"\u0394 = M + H^2 = S_3^2 : (4\u00b7S_2^2) + S_2 : S_0 (hergeleitet in der " +
      std::u32string(PageTwoErrors) + U")."));
  step.Lines.push_back(DivisionMeaning());
  step.Lines.push_back(Math(U"S_3^2 = " + N(s3) + U"^2 = " + Reduced(*t.DiscDividend)));
  step.Lines.push_back(
      Math(U"4\u00b7S_2^2 = 4\u00b7" + N(s2) + U"^2 = " + Reduced(*t.DiscDivisor)));
  step.Lines.push_back(Division(U"S_3^2 : (4\u00b7S_2^2)", *t.DiscQuotient));
  step.Lines.push_back(Division(U"S_2 : S_0", *t.DiscAddend));
  step.Lines.push_back(Math(U"Diskriminante \u0394 = S_3^2 : (4\u00b7S_2^2) + S_2 : S_0 = " +
                            N(t.DiscQuotient->Quotient) + U" + " + N(t.DiscAddend->Quotient) +
                            U" = " + Reduced(*t.Disc) + U", also \u0394 = *" + N(t.Disc->Value) +
                            U"*"));
}

// "p_1 = H + r = 3 + 5 = 8, also *8*".
TLine PositionLine(std::u32string_view formula, std::int32_t first, std::u32string_view op,
                   std::int32_t second, const TReduction& position) {
  // The operator text brings its own blanks and is only printed; the result comes from the
  // reduction passed in. Operator and reduction must therefore belong together.
  return Math(std::u32string(formula) + U" = " + N(first) + std::u32string(op) + N(second) +
              U" = " + Reduced(position) + U", also *" + N(position.Value) + U"*");
}

// From the root to both positions.
void Positions(TDecoderCase kase, std::int32_t s0, const TLocatorTrace& t, TStep& step) {
  // Root and first position must be present: DoubleErrorLocatorSteps returns earlier when the
  // search found no root. Which of the other trace values are read depends on the case, so kase
  // must be the one the trace was made for.
  const std::int32_t r = *t.Root;
  const std::int32_t pos1 = t.Pos1->Value;
  switch (kase) {
    case TDecoderCase::TwoErrorsA:
      // Continues the example of branch A: H = 3 and r = 1 give p_1 = 4, and L − p_1 = 6 − 4 gives
      // p_2 = 2. The order of the two positions follows from the root and says nothing about which
      // error came first.
      step.Lines.push_back(PositionLine(U"p_1 = H + r", t.H->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(
          Math(U"Die andere Wurzel \u2212r gibt die andere Stelle p_2 = H \u2212 r; einfacher "
               U"rechnet man sie aus L = p_1 + p_2:"));
      step.Lines.push_back(
          PositionLine(U"p_2 = L \u2212 p_1", t.L->Quotient, U" \u2212 ", pos1, *t.Pos2));
      return;
    case TDecoderCase::TwoErrorsB:
      // In the example of branch B the centre is 21 : 6 = 19 and the smallest root of 10 is 14, so
      // p_1 = 33 ≡ 2. The sum 21 : 3 = 7 then gives p_2 = 5.
      step.Lines.push_back(Division(U"S_2 : (2\u00b7S_1)", *t.Centre));
      step.Lines.push_back(
          PositionLine(U"p_1 = S_2 : (2\u00b7S_1) + r", t.Centre->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(
          Math(U"Die andere Wurzel \u2212r gibt die andere Stelle; einfacher rechnet man sie aus "
               U"der Summe p_1 + p_2 = S_2 : S_1:"));
      step.Lines.push_back(Division(U"S_2 : S_1", *t.PositionSum));
      step.Lines.push_back(PositionLine(U"p_2 = S_2 : S_1 \u2212 p_1", t.PositionSum->Quotient,
                                        U" \u2212 ", pos1, *t.Pos2));
      return;
    case TDecoderCase::TwoErrorsC:
      step.Lines.push_back(Division(U"S_3 : (2\u00b7S_2)", *t.Centre));
      step.Lines.push_back(
          PositionLine(U"p_1 = S_3 : (2\u00b7S_2) + r", t.Centre->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(
          Math(U"Die andere Wurzel \u2212r gibt die andere Stelle; der Decoder rechnet sie aus "
               U"dem Produkt p_1\u00b7p_2 = \u2212M = \u2212S_2 : S_0:"));
      // The divisor S_0·p_1 is not 0: a position 0 would make the product of the positions, −S_2 :
      // S_0, equal to 0, but S_2 is not 0 in this case.
      step.Lines.push_back(Math(U"S_0\u00b7p_1 = " + N(s0) + U"\u00b7" + N(pos1) + U" = " +
                                Reduced(*t.ProductDivisor)));
      step.Lines.push_back(Division(U"S_2 : (S_0\u00b7p_1)", *t.ProductQuotient));
      // The minus sign is written in front of the quotient and the value after it is the second
      // position. In the example of branch C the centre 17 and the root 15 give p_1 = 32 ≡ 1, the
      // quotient is 29, and −29 ≡ 2.
      step.Lines.push_back(Math(U"p_2 = \u2212S_2 : (S_0\u00b7p_1) = \u2212" +
                                N(t.ProductQuotient->Quotient) + U" \u2261 *" + N(t.Pos2->Value) +
                                U"* (mod 31)"));
      return;
    case TDecoderCase::NoError:
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::OneError:
    case TDecoderCase::IncompleteWord:
      return;  // no two-error branch: no root, no positions
  }
}

// Solves the first two syndrome equations for the error values once both positions are known. It
// needs both positions in the trace, so it comes after Positions and after the check that they lie
// in the word.
void ErrorValues(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  const std::int32_t pos1 = t.Pos1->Value;
  const std::int32_t pos2 = t.Pos2->Value;
  step.Lines.push_back(
      Math(U"Es ist S_0 = e_1 + e_2 und S_1 = p_1\u00b7e_1 + p_2\u00b7e_2. Zieht man p_1\u00b7S_0 "
           U"von S_1 ab, bleibt S_1 \u2212 p_1\u00b7S_0 = (p_2 \u2212 p_1)\u00b7e_2."));
  // With syndromes 2 and 6 and positions 4 and 2, the dividend is 6 − 4·2 = −2 ≡ 29 and the
  // divisor 2 − 4 = −2 ≡ 29, so e_2 = 1 and e_1 = 2 − 1 = 1.
  step.Lines.push_back(Math(U"S_1 \u2212 p_1\u00b7S_0 = " + N(s1) + U" \u2212 " + N(pos1) +
                            U"\u00b7" + N(s0) + U" = " + Reduced(*t.MagDividend)));
  step.Lines.push_back(Math(U"p_2 \u2212 p_1 = " + N(pos2) + U" \u2212 " + N(pos1) + U" = " +
                            Reduced(*t.MagDivisor)));
  // A root of 0 puts both positions on the same place and makes the divisor 0, so there is no
  // quotient to show. The dividend is not 0 then: in case A that would force D = 0, in case B it
  // equals S_1, and in case C it is −p_1·S_0 with both factors not 0. The sentence that no number
  // times 0 gives it therefore holds.
  if (!t.Mag2) {
    step.Lines.push_back(Math(
        U"*Beide Stellen sind gleich*: der Fehlerwert m\u00fcsste durch 0 geteilt werden. Keine "
        U"Zahl mal 0 ergibt " +
        N(t.MagDividend->Value) +
        U", also gibt es keine L\u00f6sung: Die Annahme zweier verschiedener Stellen trifft nicht "
        U"zu. Es sind mehr Fehler, als der Code korrigieren kann."));
    return;
  }
  step.Lines.push_back(Division(U"e_2 = (S_1 \u2212 p_1\u00b7S_0) : (p_2 \u2212 p_1)", *t.Mag2));
  step.Lines.push_back(Math(U"Aus S_0 = e_1 + e_2 folgt e_1 = S_0 \u2212 e_2 = " + N(s0) +
                            U" \u2212 " + N(t.Mag2->Quotient) + U" = " + Reduced(*t.Mag1) +
                            U", also *" + N(t.Mag1->Value) + U"*"));
}

// The decision table's row for the double-error code, in the words every view uses.
std::u32string DecisionLine(TDecoderCase kase, std::int32_t s0) {
  // The number is looked up instead of written into each sentence, so it follows the order of
  // DoubleErrorRows. The conditions in the sentences below are separate text and have to be
  // changed together with those rows.
  const std::u32string row =
      U"Zeile " + N(static_cast<std::int64_t>(DecisionRow(TCodeKind::DoubleError, kase)));
  switch (kase) {
    case TDecoderCase::NoError:
      return row + U": S_0 = 0 und S_1 = 0: " + CaseResult(kase) +
             U". S_2 und S_3 sieht dieser Decoder dann nicht an.";
    case TDecoderCase::OneErrorAtZero:
      return row + U": S_0 \u2260 0, S_1 = 0 und S_2 = 0: " + CaseResult(kase) +
             U" mit dem Fehlerwert e = S_0 = " + N(s0) +
             U". Ein Fehler mit S_1 = p\u00b7e = 0 und e \u2260 0 steht an Stelle p = 0. S_3 sieht "
             U"dieser Decoder dann nicht an.";
    case TDecoderCase::OneError:
      return row + U": S_0 \u2260 0, S_1 \u2260 0 und D = 0: " + CaseResult(kase) +
             U". S_3 sieht dieser Decoder dann nicht an.";
    case TDecoderCase::TwoErrorsA:
      return row + U": S_0 \u2260 0, S_1 \u2260 0 und D \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::TwoErrorsB:
      return row + U": S_0 = 0 und S_1 \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::TwoErrorsC:
      return row + U": S_0 \u2260 0, S_1 = 0 und S_2 \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::IncompleteWord:
      // This case has no row, so the prefix with the number 0 is dropped and nothing is returned.
      return {};
  }
  return {};
}

// Only the three two-error cases have a branch step and thus a heading; DoubleErrorLocatorSteps
// has returned for the others before it asks.
std::u32string BranchHeading(TDecoderCase kase) {
  switch (kase) {
    case TDecoderCase::TwoErrorsA:
      return U"Fall A: Diskriminante";
    case TDecoderCase::TwoErrorsB:
      return U"Fall B: Diskriminante";
    case TDecoderCase::TwoErrorsC:
      return U"Fall C: Diskriminante";
    case TDecoderCase::NoError:
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::OneError:
    case TDecoderCase::IncompleteWord:
      return {};
  }
  return {};
}

// The decision table with the row this word took marked in a last column.
TTable MarkedDecisionTable(TCodeKind kind, TDecoderCase kase) {
  // Works on a fresh copy of the table, so the unmarked one stays as other views show it.
  TTable table = DecisionTable(kind);
  const std::size_t taken = DecisionRow(kind, kase);
  // The head gets the extra cell as well, which keeps all rows equally long. The loop starts at 1,
  // so a case without a row, number 0, marks nothing.
  table[0].push_back(U"dieses Wort");
  for (std::size_t i = 1; i < table.size(); ++i)
    table[i].push_back(i == taken ? U"\u2190 hier" : U"");
  return table;
}

void SingleErrorLocatorSteps(const TDecodeTrace& trace, std::size_t code_length,
                             TWalkthrough& out) {
  const std::int32_t s0 = trace.Report.Syndromes[0];
  const TDecoderCase kase = trace.Report.Case;
  TStep decision;
  decision.Heading = U"Welcher Fall?";
  decision.Table = MarkedDecisionTable(TCodeKind::SingleError, kase);
  const std::u32string row =
      U"Zeile " + N(static_cast<std::int64_t>(DecisionRow(TCodeKind::SingleError, kase)));
  // Without an error the locator has no position to show, so the walk-through goes from the
  // decision straight to the result.
  if (kase == TDecoderCase::NoError) {
    decision.Lines.push_back(Math(row + U": S_0 = 0: " + CaseResult(kase) +
                                  U". S_1 sieht dieser Decoder dann nicht an."));
    out.Steps.push_back(std::move(decision));
    return;
  }
  decision.Lines.push_back(
      Math(row + U": S_0 = " + N(s0) + U" \u2260 0: " + CaseResult(kase) + U"."));
  out.Steps.push_back(std::move(decision));
  TStep one;
  one.Heading = U"Fehlerstelle und Fehlerwert";
  OneErrorLines(s0, trace.Locator, code_length, one);
  out.Steps.push_back(std::move(one));
}

// Follows the decoder's path and stops where it stopped: after the decision, after the one-error
// step, after a root search without a root, after a position outside the word, or after the error
// values. It adds no closing verdict, since ResultSteps runs after it in every case.
void DoubleErrorLocatorSteps(const TDecodeTrace& trace, std::size_t code_length,
                             TWalkthrough& out) {
  const TWordReport& report = trace.Report;
  const auto& sy = report.Syndromes;
  const TSyndromes s{sy[0], sy[1], sy[2], sy[3]};
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  const TLocatorTrace& t = trace.Locator;

  TStep decision;
  decision.Heading = U"Welcher Fall?";
  // An incomplete word has no row in the table, so the step then keeps an empty table.
  if (report.Case != TDecoderCase::IncompleteWord)
    decision.Table = MarkedDecisionTable(TCodeKind::DoubleError, report.Case);
  decision.Lines.push_back(Math(U"S_0 = " + N(s0) + Sign(s0) + U", S_1 = " + N(s1) + Sign(s1) +
                                U", S_2 = " + N(s2) + Sign(s2) + U"."));
  // Not every case tests D, so its lines appear only when the trace carries the value. With
  // syndromes 3, 9 and 27 it is 9^2 − 3·27 = 0, which fits one error of value 3 at position 3.
  if (t.D) {
    decision.Lines.push_back(
        Math(U"Bei genau einem Fehler (Fehlerwert e an der Stelle p) ist S_0 = e, S_1 = p\u00b7e "
             U"und S_2 = p^2\u00b7e, also S_1^2 = S_0\u00b7S_2. D = 0 hei\u00dft: ein Fehler passt "
             U"(hergeleitet in der " +
             std::u32string(PageOneError) + U")."));
    decision.Lines.push_back(Math(U"D = S_1^2 \u2212 S_0\u00b7S_2 = " + N(s1) + U"^2 \u2212 " +
                                  N(s0) + U"\u00b7" + N(s2) + U" = " + Reduced(*t.D) +
                                  U", also D = *" + N(t.D->Value) + U"*"));
  }
  if (report.Case != TDecoderCase::IncompleteWord) {
    decision.Lines.push_back(Math(DecisionLine(report.Case, s0)));
  }
  out.Steps.push_back(std::move(decision));

  switch (report.Case) {
    case TDecoderCase::NoError:
    // Needs no step of its own: the decision line already gives the position 0 and the error value
    // S_0.
    case TDecoderCase::OneErrorAtZero:
    case TDecoderCase::IncompleteWord:
      return;
    case TDecoderCase::OneError: {
      TStep one;
      one.Heading = U"Fehlerstelle und Fehlerwert";
      OneErrorLines(s0, t, code_length, one);
      out.Steps.push_back(std::move(one));
      return;
    }
    // The three two-error cases leave the switch and share the steps below; the other cases have
    // returned by here.
    case TDecoderCase::TwoErrorsA:
    case TDecoderCase::TwoErrorsB:
    case TDecoderCase::TwoErrorsC:
      break;
  }

  TStep branch;
  branch.Heading = BranchHeading(report.Case);
  if (report.Case == TDecoderCase::TwoErrorsA) BranchA(s, t, branch);
  if (report.Case == TDecoderCase::TwoErrorsB) BranchB(s, t, branch);
  if (report.Case == TDecoderCase::TwoErrorsC) BranchC(s, t, branch);
  // The search is part of the branch step and follows the discriminant, which is the number it
  // looks for.
  branch.Lines.push_back(RootSearch(t));
  out.Steps.push_back(std::move(branch));
  // Without a root there are no positions and no error values, and the code below would read empty
  // optionals.
  if (!t.Root) return;

  TStep positions;
  positions.Heading = U"Fehlerstellen";
  Positions(report.Case, s0, t, positions);
  const auto last = static_cast<std::int32_t>(code_length) - 1;
  // The positions have been written before this test, so the reader sees the number that falls
  // outside. Returning here matters because the error values are explained only for two positions
  // inside the word.
  if (report.Verdict == TDecodeVerdict::LocationOutsideWord) {
    positions.Lines.push_back(
        Math(U"*Eine Stelle liegt au\u00dferhalb des Wortes* (Stellen 0 bis " + N(last) +
             U"): Die Annahme trifft nicht zu. Es sind mehr Fehler, als der Code korrigieren "
             U"kann."));
    out.Steps.push_back(std::move(positions));
    return;
  }
  positions.Lines.push_back(
      Math(U"Beide Stellen liegen im Wort (Stellen 0 bis " + N(last) + U")."));
  out.Steps.push_back(std::move(positions));

  TStep values;
  values.Heading = U"Fehlerwerte";
  // Equal positions are not caught earlier: they pass the check above, and ErrorValues explains
  // why they have no solution.
  ErrorValues(s, t, values);
  out.Steps.push_back(std::move(values));
}

// Expects a trace whose verdict is a correction; ResultSteps checks that before the call. Each
// entry is one changed character, so a two-error word gives two lines.
void CorrectionStep(const TDecodeTrace& trace, std::u32string_view received, TWalkthrough& out) {
  TStep repair;
  repair.Heading = U"Korrektur";
  repair.Lines.push_back(
      Plain(U"An jeder Fehlerstelle wird der Fehlerwert vom empfangenen Symbol abgezogen (modulo "
            U"31)."));
  for (const TCorrectionStep& c : trace.Corrections) {
    // Position, received text and corrected text share one numbering from 0, so the same index
    // reads the character before and after. The position must lie within the received word.
    const char32_t was = received[c.Pos];
    const char32_t now = trace.Corrected[c.Pos];
    // The line is joined from several pieces: the arithmetic goes through Math, the characters
    // themselves through plain or strong runs, so that word content stays apart from the markup. A
    // received 5 with error value 9 gives 5 − 9 = −4 ≡ 27.
    repair.Lines.push_back(Math(U"Stelle " + N(c.Pos) + U": ") +
                           Plain(Quoted(std::u32string(1, was))) +
                           Math(U" " + N(c.Received) + U" \u2212 " + N(c.Mag) + U" = " +
                                Reduced(c.Corrected) + U" \u2192 ") +
                           TLine{{Quoted(std::u32string(1, now)), TRunStyle::Strong}});
  }
  repair.Lines.push_back(
      Plain(U"Korrigiertes Wort: " + Quoted(trace.Corrected) + U"; Daten: " + Quoted(trace.Data)));
  out.Steps.push_back(std::move(repair));
}

// What the decoder did, in one sentence.
std::u32string DecoderAction(const TDecodeTrace& trace) {
  // Speaks from the decoder's point of view and uses its verdict alone. A word changed into the
  // wrong code word is still called corrected here; the comparison with the sent word follows in
  // OutcomeLine.
  switch (trace.Report.Verdict) {
    case TDecodeVerdict::Clean:
      return U"Der Decoder sieht keinen Fehler und gibt die Daten " + Quoted(trace.Data) +
             U" unver\u00e4ndert zur\u00fcck.";
    case TDecodeVerdict::CorrectedOne:
      return U"Der Decoder hat einen Fehler korrigiert.";
    case TDecodeVerdict::CorrectedTwo:
      return U"Der Decoder hat zwei Fehler korrigiert.";
    case TDecodeVerdict::NoSquareRoot:
    case TDecodeVerdict::LocationOutsideWord:
    case TDecodeVerdict::EqualLocations:
    case TDecodeVerdict::Incomplete:
      return U"Der Decoder l\u00e4sst das Wort, wie es empfangen wurde.";
  }
  return {};
}

// A phrase without a full stop, because OutcomeLine puts it after a colon and closes the sentence
// itself.
constexpr std::u32string_view TooMany = U"mehr Fehler, als der Code korrigieren kann";

// Why a changed word passed as error-free: either it is another code word (all syndromes 0),
// or this decoder did not look at the syndromes that are not 0.
std::u32string UndetectedWords(TCodeKind kind, const TWordReport& report) {
  std::vector<std::int64_t> unseen_k;
  std::vector<std::int64_t> unseen_values;
  // Goes up to the report's own count, so entries of the array beyond the syndromes of this code
  // are not read.
  for (std::size_t k = 0; k < report.SyndromeCount; ++k) {
    if (report.Syndromes[k] != 0) {
      unseen_k.push_back(static_cast<std::int64_t>(k));
      unseen_values.push_back(report.Syndromes[k]);
    }
  }
  // With all syndromes 0 the word is itself a code word, and no look at the syndromes can tell it
  // from the sent one. Otherwise the sentence below names the syndromes that are not 0.
  if (unseen_k.empty()) {
    return U"das Wort wurde ver\u00e4ndert, doch alle Syndrome sind 0: Es ist ein anderes "
           U"Codewort als das gesendete. Das kann nur geschehen, wenn mindestens so viele Zeichen "
           U"ver\u00e4ndert wurden, wie der Mindestabstand des Codes angibt; kein Decoder kann es "
           U"bemerken.";
  }
  std::u32string named;
  for (std::size_t i = 0; i < unseen_k.size(); ++i) {
    // Puts "und" before the last entry and commas before the others: the indices 2 and 3 with the
    // values 4 and 7 read "S_2 = 4 und S_3 = 7". A single entry gets no separator.
    if (i > 0) named += i + 1 == unseen_k.size() ? U" und " : U", ";
    named += U"S_" + N(unseen_k[i]) + U" = " + N(unseen_values[i]);
  }
  // The wording relies on the word having passed as error-free: in the table's first row S_0 and
  // S_1 are 0 for the double-error code, and S_0 alone for the single-error code. What is left in
  // the list can then only be later syndromes.
  const std::u32string looked_at =
      kind == TCodeKind::DoubleError
          ? U"S_0 und S_1 sind 0, und dieser Decoder sieht S_2 und S_3 nur an, wenn S_0 oder S_1 "
            U"nicht 0 ist."
          : U"S_0 ist 0, und dieser Decoder sieht S_1 nur an, wenn S_0 nicht 0 ist.";
  return U"das Wort wurde ver\u00e4ndert. " + looked_at + U" " + named +
         (unseen_k.size() == 1 ? U" ist" : U" sind") +
         U" aber nicht 0: Ein Decoder, der alle Syndrome pr\u00fcft, h\u00e4tte bemerkt, dass "
         U"das Wort nicht fehlerfrei ist.";
}

// The verdict line of an outcome; none for a corrected word whose sent word is unknown. Every
// verdict is a short phrase in the same style, the reason after a colon.
std::optional<TLine> OutcomeLine(TCodeKind kind, TWordOutcome outcome, const TWordReport& report) {
  // Opens a strong passage that each use has to close with a second asterisk. The phrase in
  // "wrong" closes it after the reason, so there verdict and reason both stand out; the other
  // branches close it right after the verdict.
  const std::u32string head = U"*" + std::u32string(OutcomeWords(outcome));
  const std::u32string wrong = head + U": " + std::u32string(TooMany) + U"*. ";
  switch (outcome) {
    case TWordOutcome::ErrorFree:
    case TWordOutcome::CorrectedRight:
      return Math(head + U"*");
    case TWordOutcome::Undetected:
      return Math(head + U"*: " + UndetectedWords(kind, report));
    case TWordOutcome::MiscorrectedToCodeWord:
      return Math(wrong +
                  U"Die \u00c4nderungen des Decoders ergeben dieselben Syndrome wie die echten "
                  U"Fehler; das Ergebnis ist ein anderes Codewort als das gesendete.");
    case TWordOutcome::MiscorrectedToNonCodeWord:
      return Math(wrong +
                  U"Die \u00c4nderung des Decoders ergibt dieselben Syndrome S_0, S_1 und S_2 wie "
                  U"die echten Fehler, aber ein anderes S_3: Wenn er einen Fehler annimmt, sieht "
                  U"dieser Decoder S_3 nicht an. Das Ergebnis ist nicht einmal ein Codewort.");
    case TWordOutcome::NotCorrectable:
      return Math(head + U"*: " + std::u32string(ReasonWords(report.Verdict)));
    case TWordOutcome::NotDecoded:
    // These two outcomes carry no judgement against a sent word, so the caller adds no line for
    // them.
    case TWordOutcome::Corrected:
      return std::nullopt;
  }
  return std::nullopt;
}

void ResultSteps(TCodeKind kind, const TDecodeTrace& trace, std::u32string_view received,
                 std::optional<std::u32string_view> sent, TWalkthrough& out) {
  // The correction comes before the result so that the steps read in the order in which the
  // decoder worked. A word that was left as received has no such step.
  if (trace.Report.Corrected()) CorrectionStep(trace, received, out);
  // Compares the word before and after decoding with the sent one, which may be absent. The
  // outcome is stored in any case, even if no verdict line follows.
  out.Outcome = ClassifyWord(kind, trace.Report, received, trace.Corrected, sent);

  TStep result;
  result.Heading = U"Ergebnis";
  result.Lines.push_back(Plain(DecoderAction(trace)));
  if (sent) result.Lines.push_back(Plain(U"Gesendet wurde " + Quoted(*sent) + U"."));
  // Without the sent word an error-free word is only "not seen as damaged": say nothing more.
  const bool judged = sent || out.Outcome == TWordOutcome::NotCorrectable;
  // NotCorrectable is the one outcome that can be stated without the sent word, because its reason
  // comes from the decoder's own verdict.
  if (judged) {
    if (std::optional<TLine> line = OutcomeLine(kind, out.Outcome, trace.Report))
      result.Lines.push_back(std::move(*line));
  }
  out.Steps.push_back(std::move(result));
}

// "Vom gesendeten Wort weicht die Stelle 5 ab." / "... weichen die Stellen 0 und 11 ab."
std::u32string DifferenceLine(const std::vector<std::int64_t>& differ) {
  // An empty list needs its own sentence, since the wording below would name no position. One
  // position takes the singular verb, several the plural.
  if (differ.empty()) return U"Kein Zeichen weicht vom gesendeten Wort ab.";
  const std::u32string which = differ.size() == 1 ? U"weicht die Stelle " : U"weichen die Stellen ";
  return U"Vom gesendeten Wort " + which + Listed(differ) +
         U" ab. Der Decoder kennt das gesendete Wort nicht: Er sieht nur die Syndrome.";
}

}  // namespace

// Appends the steps in reading order: the received word, the syndromes, the decision with its
// branch, and the result. It stops early for a piece shorter than a code word and for a word
// without a report. The index must belong to the received text, since it also selects the report.
void DecodingSteps(const TCodingPipeline& pipeline, std::size_t index, std::u32string_view received,
                   std::optional<std::u32string_view> sent, TWalkthrough& out) {
  const TCodeKind kind = pipeline.RunCode();
  const std::size_t code_length = ShapeOf(kind).CodeLength;
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  // The text can hold words before the decoder has run; a word counts as decoded once the list of
  // reports reaches its index.
  const bool decoded = index < reports.size();
  if (decoded) out.Report = reports[index];

  TStep word;
  word.Heading = U"Empfangenes Wort";
  word.Table = WordTable(received, 0, U"Empfangen");
  if (sent) {
    // The row starts with its label, so the character of position j ends up in cell j + 1, below
    // the received one.
    word.Table.push_back({U"Gesendet"});
    std::vector<std::int64_t> differ;
    for (std::size_t j = 0; j < sent->size(); ++j) {
      word.Table.back().push_back(ShownCharacter((*sent)[j]));
      // The length test is needed because the received piece may be shorter than the sent word;
      // the sent characters beyond it are shown but not counted as differences. Symbols are
      // compared, not characters, so two characters with the same symbol do not count as
      // different.
      if (j < received.size() && SymbolOf(received[j]) != SymbolOf((*sent)[j]))
        differ.push_back(static_cast<std::int64_t>(j));
    }
    word.Lines.push_back(Plain(DifferenceLine(differ)));
  }
  out.Steps.push_back(std::move(word));

  // Has to return before TraceDecode, as the explanation below is built for full words. A piece of
  // 5 characters is reported as having 5 instead of 12.
  if (received.size() < code_length) {
    TStep piece;
    piece.Heading = U"Ergebnis";
    piece.Lines.push_back(Math(U"*nicht korrigierbar*: das Wort hat nur " +
                               N(static_cast<std::int64_t>(received.size())) + U" statt " +
                               N(static_cast<std::int64_t>(code_length)) +
                               U" Zeichen und wird nicht decodiert."));
    out.Steps.push_back(std::move(piece));
    // A run that has been decoded has a report for the piece too, and the outcome is taken from
    // it; otherwise the word stays marked as not decoded.
    out.Outcome = decoded ? OutcomeOf(reports[index]) : TWordOutcome::NotDecoded;
    return;
  }

  // Works out this one word again with the code of the run, because the reports do not carry the
  // intermediate numbers the steps print. The lambda is generic since WithCode passes in the code
  // that belongs to the kind.
  const TDecodeTrace trace =
      WithCode(kind, [received](const auto& code) { return code.TraceDecode(received); });
  SyndromeStep(trace, out);
  // Before decoding, the syndromes are shown but neither case nor result. The report stays empty
  // and the outcome keeps its default NotDecoded.
  if (!decoded) {
    TStep wait;
    wait.Heading = U"Entscheidung";
    wait.Lines.push_back(
        Plain(U"Wie der Decoder entscheidet, zeigt der Rechenweg, sobald \u201eDecodieren\u201c "
              U"gelaufen ist."));
    out.Steps.push_back(std::move(wait));
    return;
  }
  switch (kind) {
    case TCodeKind::SingleError:
      SingleErrorLocatorSteps(trace, code_length, out);
      break;
    case TCodeKind::DoubleError:
      DoubleErrorLocatorSteps(trace, code_length, out);
      break;
  }
  // Runs for both codes after their locator steps, so every full decoded word ends with a result,
  // also when the locator stopped early.
  ResultSteps(kind, trace, received, sent, out);
}

}  // namespace korvalin::detail
