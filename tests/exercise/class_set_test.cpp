// Class sets: the same request gives the same sheets, the sheets of a set differ, each kind's
// task depends on nothing but its kind, level, seed and sheet, and the word list is what the
// codes can carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gf31.h"
#include "task.h"
#include "task_checks.h"
#include "task_words.h"

namespace korvalin {
namespace {

using test::Ascii;
using test::OneTask;

// Asks MakeClassSet for sheets of exercise tasks and checks that they repeat for the same request,
// differ between the copies of one set and keep the requested order. SameTask decides what counts
// as the same: it compares the answers first and then the task's other fields, leaving its number
// on the sheet aside, so a task from a full set can match one made alone. A few tasks are also
// pinned by value, and the word lists are checked against the alphabet and the lengths that the
// codes take.
bool SameTask(const TTask& a, const TTask& b) {
  if (a.Answers.size() != b.Answers.size()) return false;
  for (std::size_t i = 0; i < a.Answers.size(); ++i) {
    const TTaskAnswer& x = a.Answers[i];
    const TTaskAnswer& y = b.Answers[i];
    if (x.Question != y.Question || x.Value != y.Value || x.Numeric != y.Numeric) return false;
  }
  return a.Kind == b.Kind && a.Level == b.Level && a.Seed == b.Seed && a.Sheet == b.Sheet &&
         a.Title == b.Title && a.CodeName == b.CodeName && a.Statement == b.Statement &&
         a.Working == b.Working && a.NeedsAlphabet == b.NeedsAlphabet &&
         a.NeedsSquares == b.NeedsSquares;
}

TEST(ClassSet, KindNamesGoBothWays) {
  // Stands in the order of AllTaskKinds and needs an entry for each kind there, because the loop
  // uses one index for both.
  const std::vector<std::string_view> names = {"pruefzeichen", "einfehler", "zweifehler", "buendel",
                                               "gf31"};
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i) {
    EXPECT_EQ(TaskKindName(AllTaskKinds[i]), names[i]);
    EXPECT_EQ(TaskKindFromName(names[i]), AllTaskKinds[i]);
  }
  // These are near misses: another case, a trailing blank, nothing, a mere beginning and the
  // umlaut spelling. The lookup has to be exact.
  for (const std::string_view wrong : {"Pruefzeichen", "gf31 ", "", "gf", "prüfzeichen"})
    EXPECT_FALSE(TaskKindFromName(wrong).has_value()) << wrong;
}

TEST(ClassSet, EachKindHasItsTitleAndLevels) {
  for (const TTaskKind kind : AllTaskKinds) {
    for (int level = 1; level <= 3; ++level) {
      const TTask task = OneTask(kind, level, 11);
      // Level 3 is asked of the other kinds too, although TaskLevels gives them 2; they have to
      // keep their usual title.
      if (kind == TTaskKind::Zweifehler && level == 3) {
        EXPECT_EQ(task.Title, "Drei Fehler: was tut der Decoder?");
      } else {
        EXPECT_EQ(task.Title, TaskKindTitle(kind));
      }
    }
    EXPECT_EQ(TaskLevels(kind), kind == TTaskKind::Zweifehler ? 3 : 2);
  }
  EXPECT_EQ(TaskKindTitle(TTaskKind::Buendel), "B\xC3\xBCndelfehler und Interleaving");
}

TEST(ClassSet, SheetsHoldTheKindsInTheirOrderWithTheirNumbers) {
  // Gf31 is asked for before Einfehler, the reverse of their order in AllTaskKinds, so sorting the
  // kinds would fail here.
  const auto sheets = MakeClassSet({{TTaskKind::Gf31, TTaskKind::Einfehler}, 2, 77, 3});
  ASSERT_EQ(sheets.size(), 3u);
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    ASSERT_EQ(sheets[s].size(), 2u);
    EXPECT_EQ(sheets[s][0].Kind, TTaskKind::Gf31);
    EXPECT_EQ(sheets[s][1].Kind, TTaskKind::Einfehler);
    for (std::size_t n = 0; n < 2; ++n) {
      EXPECT_EQ(sheets[s][n].Number, static_cast<int>(n + 1));
      EXPECT_EQ(sheets[s][n].Sheet, static_cast<int>(s + 1));
      EXPECT_EQ(sheets[s][n].Seed, 77u);
      EXPECT_EQ(sheets[s][n].Level, 2);
    }
  }
  // An empty list of kinds stands for all of them, in the order of AllTaskKinds.
  const auto all = MakeClassSet({{}, 1, 5, 1});
  ASSERT_EQ(all.at(0).size(), AllTaskKinds.size());
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i)
    EXPECT_EQ(all[0][i].Kind, AllTaskKinds[i]);
}

TEST(ClassSet, TheSameRequestGivesTheSameSheets) {
  for (int level = 1; level <= 3; ++level) {
    const TClassSetRequest request{{}, level, 0xC0FFEEu + static_cast<unsigned>(level), 6};
    const auto first = MakeClassSet(request);
    const auto second = MakeClassSet(request);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t s = 0; s < first.size(); ++s)
      for (std::size_t n = 0; n < first[s].size(); ++n)
        EXPECT_TRUE(SameTask(first[s][n], second[s][n])) << first[s][n].Statement;
  }
}

// A kind's task on sheet s is the same whether the set asks for more kinds or more copies.
TEST(ClassSet, TasksDependOnlyOnKindLevelSeedAndSheet) {
  // Eight sheets of all kinds are set against three sheets of one kind. If the tasks of a sheet
  // drew from one shared stream of random numbers, a task would shift with the kinds before it.
  const auto all = MakeClassSet({{}, 2, 31337, 8});
  for (std::size_t k = 0; k < AllTaskKinds.size(); ++k) {
    const auto alone = MakeClassSet({{AllTaskKinds[k]}, 2, 31337, 3});
    for (std::size_t s = 0; s < alone.size(); ++s) {
      TTask expected = all[s][k];
      expected.Number = 1;
      EXPECT_TRUE(SameTask(alone[s][0], expected)) << alone[s][0].Statement;
    }
  }
  EXPECT_FALSE(SameTask(OneTask(TTaskKind::Einfehler, 1, 1), OneTask(TTaskKind::Einfehler, 1, 2)));
}

TEST(ClassSet, SheetsOfOneSetDiffer) {
  for (const TTaskKind kind : AllTaskKinds) {
    for (int level = 1; level <= 3; ++level) {
      const auto sheets = MakeClassSet({{kind}, level, 4242, 40});
      // The set drops duplicates, so it reaches the number of sheets only if no statement repeats.
      std::set<std::string> statements;
      for (const auto& sheet : sheets)
        statements.insert(sheet.at(0).Statement);
      EXPECT_EQ(statements.size(), sheets.size()) << TaskKindName(kind) << " level " << level;
    }
  }
}

// A few tasks written down, so that any change to the random numbers, the word list or the
// generators shows here first (the numbers are checked against the codes by the answer tests).
TEST(ClassSet, ReferenceTasksStayAsTheyWere) {
  const auto sheets = MakeClassSet({{}, 1, 7, 2});
  EXPECT_NE(sheets[0][0].Statement.find("\xE2\x80\x9EHELD\xE2\x80\x9C"), std::string::npos);
  std::vector<std::string> values;
  for (const TTaskAnswer& answer : sheets[0][0].Answers)
    values.push_back(answer.Value);
  // HELD is 7, 4, 11, 3. The plain sum is 25, and the sum weighted with 2 to 5 is 85 ≡ 23. The
  // check symbols follow as 23 − 25 = −2 ≡ 29 and −23 ≡ 8.
  EXPECT_EQ(values, (std::vector<std::string>{"25", "23", "29", "8"}));

  const TTask two = MakeClassSet({{TTaskKind::Zweifehler}, 2, 2026, 2})[1][0];
  // The literal is split after the opening quotation mark because a hex escape runs on while hex
  // digits follow, and the A would be read as part of it.
  EXPECT_NE(two.Statement.find("\xE2\x80\x9E"
                               "A.CRPAUMHAU.\xE2\x80\x9C"),
            std::string::npos);
  values.clear();
  for (const TTaskAnswer& answer : two.Answers)
    values.push_back(answer.Value);
  // P for B at position 4 is an error of 14, and the last symbol is off by 9 at position 11. So S0
  // = 23, S1 = 56 + 99 = 155 ≡ 0, which means case C, S2 = 1313 ≡ 11 and S3 = 12875 ≡ 10. The
  // discriminant 20 has the root 12, since 144 = 4 · 31 + 20.
  EXPECT_EQ(values, (std::vector<std::string>{"23", "0", "11", "10", "C", "20", "12", "4", "11",
                                              "14", "9", "BAUMHAUS"}));

  const TTask field = MakeClassSet({{TTaskKind::Gf31}, 1, 2026, 2})[1][0];
  EXPECT_NE(field.Statement.find("1 : 17 (das Inverse von 17); 5 : 24."), std::string::npos);
}

TEST(ClassSet, LevelsAndTablesFollowTheKind) {
  EXPECT_EQ(OneTask(TTaskKind::Pruefzeichen, 1, 3).CodeName, "1-Fehler-Korrektur");
  EXPECT_EQ(OneTask(TTaskKind::Pruefzeichen, 2, 3).CodeName, "2-Fehler-Korrektur");
  EXPECT_EQ(OneTask(TTaskKind::Buendel, 1, 3).CodeName, "1-Fehler-Korrektur");
  // Buendel has two levels, yet a request for level 3 still has to yield a task, here with the
  // double-error code.
  EXPECT_EQ(OneTask(TTaskKind::Buendel, 3, 3).CodeName, "2-Fehler-Korrektur");
  EXPECT_EQ(OneTask(TTaskKind::Gf31, 1, 3).CodeName, "");
  for (const TTaskKind kind :
       {TTaskKind::Pruefzeichen, TTaskKind::Einfehler, TTaskKind::Zweifehler})
    EXPECT_TRUE(OneTask(kind, 1, 3).NeedsAlphabet) << TaskKindName(kind);
  EXPECT_TRUE(OneTask(TTaskKind::Zweifehler, 1, 3).NeedsSquares);
  EXPECT_FALSE(OneTask(TTaskKind::Einfehler, 2, 3).NeedsSquares);
  EXPECT_FALSE(OneTask(TTaskKind::Gf31, 1, 3).NeedsSquares);
  EXPECT_TRUE(OneTask(TTaskKind::Gf31, 2, 3).NeedsSquares);
}

// Checks that the entries of a list can be encoded and typed back. A length of 0 lets them have
// any length, as phrases do, while the other checks still apply.
template <class List>
void ExpectCarried(const List& list, std::size_t length) {
  std::set<std::u32string_view> seen;
  for (const std::u32string_view entry : list) {
    if (length != 0) {
      EXPECT_EQ(entry.size(), length) << Ascii(entry);
    }
    EXPECT_TRUE(std::all_of(entry.begin(), entry.end(), InAlphabet)) << Ascii(entry);
    // A blank at either end would vanish from a typed answer.
    EXPECT_NE(entry.front(), U' ') << Ascii(entry);
    EXPECT_NE(entry.back(), U' ') << Ascii(entry);
    EXPECT_TRUE(seen.insert(entry).second) << "twice: " << Ascii(entry);
  }
}

TEST(ClassSet, TheWordListFitsTheCodes) {
  // Four symbols fill the data part of the single-error code and eight that of the double-error
  // code.
  ExpectCarried(FourCharacterWords(), 4);
  ExpectCarried(EightCharacterWords(), 8);
  ExpectCarried(Phrases(), 0);
}

}  // namespace
}  // namespace korvalin
