#include "task_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace korvalin {
namespace {

// The published reference outputs of SplitMix64 from seed 0 and from seed 1234567: a worksheet's
// numbers depend on these and nothing else.
TEST(TaskRandom, FollowsTheReferenceSequence) {
  TTaskRandom zero(0);
  EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(zero.Next(), 0x06C45D188009454Fu);
  TTaskRandom other(1234567);
  EXPECT_EQ(other.Next(), 6457827717110365317u);
  EXPECT_EQ(other.Next(), 3203168211198807973u);
}

TEST(TaskRandom, RangesStayInsideAndReachEveryValue) {
  TTaskRandom random(42);
  std::array<int, 7> seen{};
  for (int draw = 0; draw < 7000; ++draw) {
    const std::int64_t value = random.Between(-3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LE(value, 3);
    ++seen[static_cast<std::size_t>(value + 3)];
  }
  // 1000 expected each; a fair mapping stays well inside 800..1200.
  for (const int count : seen) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
  EXPECT_EQ(random.Below(1), 0u);
}

TEST(TaskRandom, SameSeedSameNumbers) {
  TTaskRandom first(99);
  TTaskRandom second(99);
  for (int draw = 0; draw < 100; ++draw)
    EXPECT_EQ(first.Below(31), second.Below(31));
}

}  // namespace
}  // namespace korvalin
