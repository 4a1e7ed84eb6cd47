// The decoding half of the walk-through: syndromes, the row of the decision table, the locator's
// branch, the corrections and the verdict against the sent word.

#include <algorithm>

#include "codier.h"
#include "codier1.h"
#include "walkthrough_lines.h"

namespace korvalin::detail {

namespace {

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

}  // namespace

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

}  // namespace korvalin::detail
