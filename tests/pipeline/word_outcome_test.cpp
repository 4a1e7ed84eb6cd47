// Classifying a decoded word against the sent one, checked against parity sums computed here.

#include "word_outcome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "code_kind.h"

namespace korvalin {
namespace {

// Whether every parity sum of `word` is divisible by 31, computed from the definition.
bool SatisfiesEveryParityRelation(std::u32string_view word, int relations) {
  for (int k = 0; k < relations; ++k) {
    long long sum = 0;
    for (std::size_t j = 0; j < word.size(); ++j) {
      long long weight = 1;
      for (int i = 0; i < k; ++i)
        weight *= static_cast<long long>(j);
      sum += weight * SymbolOf(word[j]);
    }
    if (sum % 31 != 0) return false;
  }
  return true;
}

std::u32string WithErrors(std::u32string word, std::initializer_list<std::pair<int, int>> errors) {
  for (const auto& [at, value] : errors)
    word[static_cast<std::size_t>(at)] = AddToSymbol(word[static_cast<std::size_t>(at)], value);
  return word;
}

template <class Code>
TWordOutcome Classify(TCodeKind kind, std::u32string_view received,
                      std::optional<std::u32string_view> sent) {
  const TDecodeTrace trace = Code{}.TraceDecode(received);
  return ClassifyWord(kind, trace.Report, received, trace.Corrected, sent);
}

TEST(WordOutcome, EveryOutcomeOfTheSingleErrorCode) {
  const std::u32string sent = U"WLHALL";
  const auto classify = [&](const std::u32string& received) {
    return Classify<TRSC1>(TCodeKind::SingleError, received, sent);
  };
  EXPECT_EQ(classify(sent), TWordOutcome::ErrorFree);
  EXPECT_EQ(classify(WithErrors(sent, {{3, 5}})), TWordOutcome::CorrectedRight);
  // Two errors with opposite values at 2 and 3 leave S0 = 0: nothing is seen.
  EXPECT_EQ(classify(WithErrors(sent, {{2, 1}, {3, 30}})), TWordOutcome::Undetected);
  // Errors at 2 and 3 that locate position 6, beyond the word.
  EXPECT_EQ(classify(U"WLBILL"), TWordOutcome::NotCorrectable);
  // Without the sent word only what the decoder saw is known.
  EXPECT_EQ((Classify<TRSC1>(TCodeKind::SingleError, WithErrors(sent, {{3, 5}}), std::nullopt)),
            TWordOutcome::Corrected);
  EXPECT_EQ((Classify<TRSC1>(TCodeKind::SingleError, U"WLBILL", std::nullopt)),
            TWordOutcome::NotCorrectable);
  EXPECT_EQ((Classify<TRSC1>(TCodeKind::SingleError, sent, std::nullopt)), TWordOutcome::ErrorFree);
}

// Every three-error pattern of one word with a few error values: each miscorrection is told
// apart by whether the changed word satisfies all four parity relations, and both kinds occur
// (a two-error correction always ends in a code word; accepting one error without looking at S3
// may not).
TEST(WordOutcome, MiscorrectionsOfTheDoubleErrorCodeAreToldApartByTheParityRelations) {
  const std::u32string sent = U"JGBGHALLO   ";
  std::map<TWordOutcome, int> seen;
  for (int p = 0; p < 12; ++p) {
    for (int q = p + 1; q < 12; ++q) {
      for (int r = q + 1; r < 12; ++r) {
        for (const int e : {1, 7, 30}) {
          for (const int f : {1, 7, 30}) {
            for (const int g : {1, 7, 30}) {
              const std::u32string received = WithErrors(sent, {{p, e}, {q, f}, {r, g}});
              const TDecodeTrace trace = TRSC{}.TraceDecode(received);
              const TWordOutcome outcome = ClassifyWord(TCodeKind::DoubleError, trace.Report,
                                                        received, trace.Corrected, sent);
              ++seen[outcome];
              ASSERT_NE(outcome, TWordOutcome::CorrectedRight);  // three errors are beyond it
              ASSERT_NE(outcome, TWordOutcome::ErrorFree);
              if (trace.Report.Corrected()) {
                ASSERT_EQ(outcome, SatisfiesEveryParityRelation(trace.Corrected, 4)
                                       ? TWordOutcome::MiscorrectedToCodeWord
                                       : TWordOutcome::MiscorrectedToNonCodeWord);
                if (trace.Report.Verdict == TDecodeVerdict::CorrectedTwo) {
                  ASSERT_EQ(outcome, TWordOutcome::MiscorrectedToCodeWord);
                }
              } else if (trace.Report.Verdict == TDecodeVerdict::Clean) {
                ASSERT_EQ(outcome, TWordOutcome::Undetected);
              } else {
                ASSERT_EQ(outcome, TWordOutcome::NotCorrectable);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(seen[TWordOutcome::MiscorrectedToCodeWord], 0);
  EXPECT_GT(seen[TWordOutcome::MiscorrectedToNonCodeWord], 0);
  EXPECT_GT(seen[TWordOutcome::NotCorrectable], 0);
}

TEST(WordOutcome, OneVocabulary) {
  EXPECT_EQ(CaseWords(TDecoderCase::TwoErrorsA), U"zwei Fehler, Fall A");
  EXPECT_EQ(CaseWords(TDecoderCase::TwoErrorsC), U"zwei Fehler, Fall C");
  EXPECT_EQ(CaseWords(TDecoderCase::OneErrorAtZero), U"ein Fehler an Stelle 0");
  EXPECT_EQ(ReasonWords(TDecodeVerdict::NoSquareRoot), U"keine Wurzel der Diskriminante");
  EXPECT_EQ(ReasonWords(TDecodeVerdict::EqualLocations), U"beide berechneten Stellen sind gleich");
  EXPECT_TRUE(ReasonWords(TDecodeVerdict::CorrectedTwo).empty());
  EXPECT_TRUE(ReasonWords(TDecodeVerdict::Clean).empty());
}

}  // namespace
}  // namespace korvalin
