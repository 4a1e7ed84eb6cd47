// The table of the two codes and the dispatch from a code kind to its class. The expectations
// are written out here, not read from the table, so that a swapped row or a wrong entry fails.

#include "code_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace korvalin {
namespace {

struct ShapeRow {
  TCodeKind kind;
  std::size_t data, check, code, capacity;
  std::u32string name;
  std::u32string make_up;
  std::u32string description;
};

TEST(CodeShape, EachRowDescribesItsCode) {
  const ShapeRow rows[] = {
      {TCodeKind::SingleError, 4, 2, 6, 1, U"1-Fehler-Korrektur",
       U"Codewort: 2 Pr\u00fcfzeichen und 4 Datenzeichen",
       U"4 Daten- und 2 Pr\u00fcfzeichen je Wort, korrigiert 1 Fehler je Wort"},
      {TCodeKind::DoubleError, 8, 4, 12, 2, U"2-Fehler-Korrektur",
       U"Codewort: 4 Pr\u00fcfzeichen und 8 Datenzeichen",
       U"8 Daten- und 4 Pr\u00fcfzeichen je Wort, korrigiert bis zu 2 Fehler je Wort"},
  };
  for (const ShapeRow& row : rows) {
    const TCodeShape& shape = ShapeOf(row.kind);
    SCOPED_TRACE(static_cast<int>(row.kind));
    EXPECT_EQ(shape.DataLength, row.data);
    EXPECT_EQ(shape.CheckLength, row.check);
    EXPECT_EQ(shape.CodeLength, row.code);
    EXPECT_EQ(shape.Capacity, row.capacity);
    EXPECT_EQ(shape.Name, row.name);
    EXPECT_EQ(shape.WordMakeUp, row.make_up);
    EXPECT_EQ(shape.Description, row.description);
  }
}

TEST(CodeShape, TheSwitchOfTheWindowSelectsTheCode) {
  EXPECT_EQ(CodeKindOf(false), TCodeKind::SingleError);
  EXPECT_EQ(CodeKindOf(true), TCodeKind::DoubleError);
}

TEST(WithCode, HandsEachKindItsOwnClass) {
  const auto single = WithCode(TCodeKind::SingleError, [](const auto& code) {
    return std::is_same_v<std::decay_t<decltype(code)>, TRSC1>;
  });
  const auto two = WithCode(TCodeKind::DoubleError, [](const auto& code) {
    return std::is_same_v<std::decay_t<decltype(code)>, TRSC>;
  });
  EXPECT_TRUE(single);
  EXPECT_TRUE(two);
  // The code it hands over computes: the code words of the taught examples.
  EXPECT_EQ(WithCode(TCodeKind::SingleError, [](const auto& code) { return code.Encode(U"HALL"); }),
            U"WLHALL");
  EXPECT_EQ(
      WithCode(TCodeKind::DoubleError, [](const auto& code) { return code.Encode(U"HALLO   "); }),
      U"JGBGHALLO   ");
}

TEST(WithCode, HandsOverAFreshCode) {
  const TDecodeCounts counts = WithCode(TCodeKind::DoubleError, [](auto code) {
    code.Decode(U"JGBGHZLLO   ");
    return code.Counts();
  });
  EXPECT_EQ(counts, (TDecodeCounts{1, 0, 0}));
  EXPECT_EQ(WithCode(TCodeKind::DoubleError, [](const auto& code) { return code.Counts(); }),
            TDecodeCounts{});
}

}  // namespace
}  // namespace korvalin
