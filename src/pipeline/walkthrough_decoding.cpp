// The decoding half of the walk-through: syndromes, the row of the decision table, the locator's
// branch, the corrections and the verdict against the sent word.

#include "code_kind.h"
#include "walkthrough_lines.h"

namespace korvalin::detail {

namespace {

void SyndromeStep(const TDecodeTrace& trace, TWalkthrough& out) {
  TStep step;
  step.Heading = U"Syndrome";
  step.Lines.push_back(
      Math(U"Dieselben gewichteten Summen wie bei der Probe, jetzt \u00fcber das empfangene Wort: "
           U"S_k = Summe aller j^k\u00b7x_j modulo 31. Ein unver\u00e4ndertes Codewort hat lauter "
           U"Syndrome 0."));
  for (const TWeightedSum& sum : trace.Syndromes) {
    const std::u32string s = U"S_" + N(sum.Power);
    step.Lines.push_back(Math(s + U" = " + WeightedTerms(sum) + U" = " + Reduced(sum.Sum) +
                              U", also " + s + U" = *" + N(sum.Sum.Value) + U"*"));
  }
  out.Steps.push_back(std::move(step));
}

std::u32string Sign(std::int32_t value) {
  return value == 0 ? U"" : U" \u2260 0";
}

// "*zwei Fehler, Fall A*": the case as every view names it, marked as a result.
std::u32string CaseResult(TDecoderCase kase) {
  return U"*" + std::u32string(CaseWords(kase)) + U"*";
}

// The one-error cases of both codes: position S1 : S0, error value S0.
void OneErrorLines(std::int32_t s0, const TLocatorTrace& t, std::size_t code_length, TStep& step) {
  const TQuotient& position = *t.OnePosition;
  const std::int32_t pos = position.Quotient;
  step.Lines.push_back(
      Math(U"Bei genau einem Fehler mit dem Wert e an der Stelle p ist S_0 = e und S_1 = p\u00b7e. "
           U"Also:"));
  step.Lines.push_back(Division(U"p = S_1 : S_0", position));
  step.Lines.push_back(Math(U"e = S_0 = *" + N(s0) + U"*"));
  const std::u32string places =
      U" (Stellen 0 bis " + N(static_cast<std::int64_t>(code_length - 1)) + U")";
  if (static_cast<std::size_t>(pos) < code_length) {
    step.Lines.push_back(Math(U"Stelle " + N(pos) + U" liegt im Wort" + places + U"."));
  } else {
    step.Lines.push_back(Math(U"*Stelle " + N(pos) + U" liegt au\u00dferhalb des Wortes*" + places +
                              U": mehr Fehler, als der Code korrigieren kann."));
  }
}

// The search for the smallest r with r·r ≡ Δ, as the locator made it.
TLine RootSearch(const TLocatorTrace& t) {
  const std::int32_t disc = t.Disc->Value;
  std::u32string text = U"Wurzelsuche r^2 \u2261 " + N(disc) + U": ";
  for (const TSquare& square : t.RootSearch) {
    if (square.Root > 0) text += U", ";
    text += N(square.Root) + U"^2 \u2261 " + N(square.Square);
  }
  if (t.Root) return Math(text + U"; also r = *" + N(*t.Root) + U"*");
  return Math(text + U"; 16 bis 30 ergeben dieselben Quadrate wieder. *Keine Wurzel*: " + N(disc) +
              U" ist kein Quadrat in GF(31).");
}

void BranchA(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  const auto [s0, s1, s2, s3] = s;
  const std::int32_t l = t.L->Quotient;
  step.Lines.push_back(
      Math(U"Die beiden Fehlerstellen hei\u00dfen p_1 und p_2, ihre Fehlerwerte e_1 und e_2. L ist "
           U"p_1 + p_2, M ist \u2212p_1\u00b7p_2, H die H\u00e4lfte von L."));
  step.Lines.push_back(Math(U"S_1\u00b7S_2 \u2212 S_0\u00b7S_3 = " + N(s1) + U"\u00b7" + N(s2) +
                            U" \u2212 " + N(s0) + U"\u00b7" + N(s3) + U" = " +
                            Reduced(*t.LDividend)));
  step.Lines.push_back(Division(U"L = (S_1\u00b7S_2 \u2212 S_0\u00b7S_3) : D", *t.L));
  step.Lines.push_back(Math(U"S_3 \u2212 S_2\u00b7L = " + N(s3) + U" \u2212 " + N(s2) + U"\u00b7" +
                            N(l) + U" = " + Reduced(*t.MDividend)));
  step.Lines.push_back(Division(U"M = (S_3 \u2212 S_2\u00b7L) : S_1", *t.M));
  step.Lines.push_back(Division(U"H = L : 2", *t.H));
  step.Lines.push_back(Math(U"Diskriminante \u0394 = M + H^2 = " + N(t.M->Quotient) + U" + " +
                            N(t.H->Quotient) + U"^2 = " + Reduced(*t.Disc) + U", also \u0394 = *" +
                            N(t.Disc->Value) + U"*"));
}

void BranchB(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  step.Lines.push_back(
      Math(U"S_0 = 0: die beiden Fehlerwerte sind entgegengesetzt (e_2 = \u2212e_1)."));
  step.Lines.push_back(Math(U"4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2 = 4\u00b7" + N(s1) +
                            U"\u00b7" + N(s3) + U" \u2212 3\u00b7" + N(s2) + U"^2 = " +
                            Reduced(*t.DiscDividend)));
  step.Lines.push_back(
      Math(U"4\u00b7S_1^2 = 4\u00b7" + N(s1) + U"^2 = " + Reduced(*t.DiscDivisor)));
  step.Lines.push_back(
      Division(U"Diskriminante \u0394 = (4\u00b7S_1\u00b7S_3 \u2212 3\u00b7S_2^2) : (4\u00b7S_1^2)",
               *t.DiscQuotient));
}

void BranchC(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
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
  return Math(std::u32string(formula) + U" = " + N(first) + std::u32string(op) + N(second) +
              U" = " + Reduced(position) + U", also *" + N(position.Value) + U"*");
}

// From the root to both positions.
void Positions(TDecoderCase kase, std::int32_t s0, const TLocatorTrace& t, TStep& step) {
  const std::int32_t r = *t.Root;
  const std::int32_t pos1 = t.Pos1->Value;
  switch (kase) {
    case TDecoderCase::TwoErrorsA:
      step.Lines.push_back(PositionLine(U"p_1 = H + r", t.H->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(
          PositionLine(U"p_2 = L \u2212 p_1", t.L->Quotient, U" \u2212 ", pos1, *t.Pos2));
      return;
    case TDecoderCase::TwoErrorsB:
      step.Lines.push_back(Division(U"S_2 : (2\u00b7S_1)", *t.Centre));
      step.Lines.push_back(
          PositionLine(U"p_1 = S_2 : (2\u00b7S_1) + r", t.Centre->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(Division(U"S_2 : S_1", *t.PositionSum));
      step.Lines.push_back(PositionLine(U"p_2 = S_2 : S_1 \u2212 p_1", t.PositionSum->Quotient,
                                        U" \u2212 ", pos1, *t.Pos2));
      return;
    case TDecoderCase::TwoErrorsC:
      step.Lines.push_back(Division(U"S_3 : (2\u00b7S_2)", *t.Centre));
      step.Lines.push_back(
          PositionLine(U"p_1 = S_3 : (2\u00b7S_2) + r", t.Centre->Quotient, U" + ", r, *t.Pos1));
      step.Lines.push_back(Math(U"S_0\u00b7p_1 = " + N(s0) + U"\u00b7" + N(pos1) + U" = " +
                                Reduced(*t.ProductDivisor)));
      step.Lines.push_back(Division(U"S_2 : (S_0\u00b7p_1)", *t.ProductQuotient));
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

void ErrorValues(const TSyndromes& s, const TLocatorTrace& t, TStep& step) {
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  const std::int32_t pos1 = t.Pos1->Value;
  const std::int32_t pos2 = t.Pos2->Value;
  step.Lines.push_back(Math(U"S_1 \u2212 p_1\u00b7S_0 = " + N(s1) + U" \u2212 " + N(pos1) +
                            U"\u00b7" + N(s0) + U" = " + Reduced(*t.MagDividend)));
  step.Lines.push_back(Math(U"p_2 \u2212 p_1 = " + N(pos2) + U" \u2212 " + N(pos1) + U" = " +
                            Reduced(*t.MagDivisor)));
  if (!t.Mag2) {
    step.Lines.push_back(Math(
        U"*Beide Stellen sind gleich*: der Fehlerwert m\u00fcsste durch 0 geteilt werden. Keine "
        U"Zahl mal 0 ergibt " +
        N(t.MagDividend->Value) +
        U", also gibt es keine L\u00f6sung: mehr Fehler, als der Code "
        U"korrigieren kann."));
    return;
  }
  step.Lines.push_back(Division(U"e_2 = (S_1 \u2212 p_1\u00b7S_0) : (p_2 \u2212 p_1)", *t.Mag2));
  step.Lines.push_back(Math(U"e_1 = S_0 \u2212 e_2 = " + N(s0) + U" \u2212 " + N(t.Mag2->Quotient) +
                            U" = " + Reduced(*t.Mag1) + U", also *" + N(t.Mag1->Value) + U"*"));
}

// The decision table's row for the double-error code, in the words every view uses.
std::u32string DecisionLine(TDecoderCase kase, std::int32_t s0) {
  switch (kase) {
    case TDecoderCase::NoError:
      return U"Zeile 1 der Entscheidungstabelle: S_0 = 0 und S_1 = 0, " + CaseResult(kase) +
             U". S_2 und S_3 werden nicht betrachtet.";
    case TDecoderCase::OneErrorAtZero:
      return U"Zeile 3: S_0 \u2260 0, S_1 = 0 und S_2 = 0: " + CaseResult(kase) +
             U" mit dem Fehlerwert S_0 = " + N(s0) + U". S_3 wird nicht betrachtet.";
    case TDecoderCase::OneError:
      return U"Zeile 5: S_0 \u2260 0, S_1 \u2260 0 und D = 0: " + CaseResult(kase) +
             U". S_3 wird nicht betrachtet.";
    case TDecoderCase::TwoErrorsA:
      return U"Zeile 6: S_0 \u2260 0, S_1 \u2260 0 und D \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::TwoErrorsB:
      return U"Zeile 2: S_0 = 0 und S_1 \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::TwoErrorsC:
      return U"Zeile 4: S_0 \u2260 0, S_1 = 0 und S_2 \u2260 0: " + CaseResult(kase) + U".";
    case TDecoderCase::IncompleteWord:
      return {};
  }
  return {};
}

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

void SingleErrorLocatorSteps(const TDecodeTrace& trace, std::size_t code_length,
                             TWalkthrough& out) {
  const std::int32_t s0 = trace.Report.Syndromes[0];
  TStep decision;
  decision.Heading = U"Welcher Fall?";
  if (trace.Report.Case == TDecoderCase::NoError) {
    decision.Lines.push_back(
        Math(U"S_0 = 0: " + CaseResult(TDecoderCase::NoError) + U"; S_1 wird nicht betrachtet."));
    out.Steps.push_back(std::move(decision));
    return;
  }
  decision.Lines.push_back(
      Math(U"S_0 = " + N(s0) + U" \u2260 0: " + CaseResult(trace.Report.Case) + U"."));
  out.Steps.push_back(std::move(decision));
  TStep one;
  one.Heading = U"Fehlerstelle und Fehlerwert";
  OneErrorLines(s0, trace.Locator, code_length, one);
  out.Steps.push_back(std::move(one));
}

void DoubleErrorLocatorSteps(const TDecodeTrace& trace, std::size_t code_length,
                             TWalkthrough& out) {
  const TWordReport& report = trace.Report;
  const auto& sy = report.Syndromes;
  const TSyndromes s{sy[0], sy[1], sy[2], sy[3]};
  [[maybe_unused]] const auto [s0, s1, s2, s3] = s;
  const TLocatorTrace& t = trace.Locator;

  TStep decision;
  decision.Heading = U"Welcher Fall?";
  decision.Lines.push_back(Math(U"S_0 = " + N(s0) + Sign(s0) + U", S_1 = " + N(s1) + Sign(s1) +
                                U", S_2 = " + N(s2) + Sign(s2) + U"."));
  if (t.D) {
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
  branch.Lines.push_back(RootSearch(t));
  out.Steps.push_back(std::move(branch));
  if (!t.Root) return;

  TStep positions;
  positions.Heading = U"Fehlerstellen";
  Positions(report.Case, s0, t, positions);
  const auto last = static_cast<std::int32_t>(code_length) - 1;
  if (report.Verdict == TDecodeVerdict::LocationOutsideWord) {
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
  ErrorValues(s, t, values);
  out.Steps.push_back(std::move(values));
}

void CorrectionStep(const TDecodeTrace& trace, std::u32string_view received, TWalkthrough& out) {
  TStep repair;
  repair.Heading = U"Korrektur";
  repair.Lines.push_back(
      Plain(U"An jeder Fehlerstelle wird der Fehlerwert vom empfangenen Symbol abgezogen (modulo "
            U"31)."));
  for (const TCorrectionStep& c : trace.Corrections) {
    const char32_t was = received[c.Pos];
    const char32_t now = trace.Corrected[c.Pos];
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

// The verdict line of an outcome; none for a corrected word whose sent word is unknown.
std::optional<TLine> OutcomeLine(TWordOutcome outcome, TDecodeVerdict verdict) {
  switch (outcome) {
    case TWordOutcome::ErrorFree:
      return Math(U"*fehlerfrei \u00fcbertragen*");
    case TWordOutcome::Undetected:
      return Math(
          U"*Fehler nicht erkannt*: das Wort wurde ver\u00e4ndert, doch seine Syndrome sehen aus "
          U"wie bei einem fehlerfreien Wort (mehr Fehler, als der Code korrigieren kann).");
    case TWordOutcome::CorrectedRight:
      return Math(U"*richtig korrigiert*");
    case TWordOutcome::MiscorrectedToCodeWord:
      return Math(
          U"*falsch korrigiert: mehr Fehler als der Code korrigieren kann*. Das Ergebnis ist ein "
          U"anderes Codewort als das gesendete.");
    case TWordOutcome::MiscorrectedToNonCodeWord:
      return Math(
          U"*falsch korrigiert: mehr Fehler als der Code korrigieren kann*. Das Ergebnis ist nicht "
          U"einmal ein Codewort.");
    case TWordOutcome::NotCorrectable:
      return Math(U"*nicht korrigierbar*: " + std::u32string(ReasonWords(verdict)));
    case TWordOutcome::NotDecoded:
    case TWordOutcome::Corrected:
      return std::nullopt;
  }
  return std::nullopt;
}

void ResultSteps(TCodeKind kind, const TDecodeTrace& trace, std::u32string_view received,
                 std::optional<std::u32string_view> sent, TWalkthrough& out) {
  if (trace.Report.Corrected()) CorrectionStep(trace, received, out);
  out.Outcome = ClassifyWord(kind, trace.Report, received, trace.Corrected, sent);

  TStep result;
  result.Heading = U"Ergebnis";
  result.Lines.push_back(Plain(DecoderAction(trace)));
  if (sent) result.Lines.push_back(Plain(U"Gesendet wurde " + Quoted(*sent) + U"."));
  // Without the sent word an error-free word is only "not seen as damaged": say nothing more.
  const bool judged = sent || out.Outcome == TWordOutcome::NotCorrectable;
  if (judged) {
    if (std::optional<TLine> line = OutcomeLine(out.Outcome, trace.Report.Verdict))
      result.Lines.push_back(std::move(*line));
  }
  out.Steps.push_back(std::move(result));
}

}  // namespace

void DecodingSteps(const TCodingPipeline& pipeline, std::size_t index, std::u32string_view received,
                   std::optional<std::u32string_view> sent, TWalkthrough& out) {
  const TCodeKind kind = pipeline.RunCode();
  const std::size_t code_length = ShapeOf(kind).CodeLength;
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

  if (received.size() < code_length) {
    TStep piece;
    piece.Heading = U"Ergebnis";
    piece.Lines.push_back(Math(U"*Nicht korrigierbar*: das Wort hat nur " +
                               N(static_cast<std::int64_t>(received.size())) + U" statt " +
                               N(static_cast<std::int64_t>(code_length)) +
                               U" Zeichen und wird nicht decodiert."));
    out.Steps.push_back(std::move(piece));
    out.Outcome = decoded ? OutcomeOf(reports[index]) : TWordOutcome::NotDecoded;
    return;
  }

  const TDecodeTrace trace =
      WithCode(kind, [received](const auto& code) { return code.TraceDecode(received); });
  SyndromeStep(trace, out);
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
  ResultSteps(kind, trace, received, sent, out);
}

}  // namespace korvalin::detail
