// The zoom steps and the scaling of lengths, over every value a setting or a layout can hold.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "zoom_steps.h"

namespace korvalin {
namespace {

TEST(ZoomSteps, SnappedIsAStepWithinRangeAtOrBelowTheValue) {
  for (int percent = -1000; percent <= 1000; ++percent) {
    const int snapped = SnappedZoom(percent);
    ASSERT_GE(snapped, MinZoomPercent) << percent;
    ASSERT_LE(snapped, MaxZoomPercent) << percent;
    ASSERT_EQ((snapped - MinZoomPercent) % ZoomStepPercent, 0) << percent;
    if (percent >= MinZoomPercent) {
      ASSERT_LE(snapped, percent) << percent;
    }
    if (percent >= MinZoomPercent && percent <= MaxZoomPercent) {
      ASSERT_LT(percent - snapped, ZoomStepPercent) << percent;
    }
  }
}

TEST(ZoomSteps, InAndOutWalkTheSteps) {
  std::vector<int> up{100};
  while (up.back() != ZoomedIn(up.back()))
    up.push_back(ZoomedIn(up.back()));
  EXPECT_EQ(up, (std::vector<int>{100, 125, 150, 175, 200}));
  for (const int percent : up) {
    EXPECT_EQ(ZoomedOut(ZoomedIn(percent)), percent == 200 ? 175 : percent);
  }
  EXPECT_EQ(ZoomedOut(100), 100);
  EXPECT_EQ(ZoomedIn(130), 150);  // from between two steps to the next one above
}

TEST(ZoomSteps, PixelsScaleWithRoundingToNearest) {
  for (int pixels = -2000; pixels <= 2000; ++pixels) {
    ASSERT_EQ(ZoomedPixels(pixels, 100), pixels);
    ASSERT_EQ(ZoomedPixels(pixels, 200), 2 * pixels);
    for (const int percent : {125, 150, 175}) {
      const double exact = pixels * percent / 100.0;
      ASSERT_LE(std::abs(ZoomedPixels(pixels, percent) - exact), 0.5) << pixels << " " << percent;
      ASSERT_EQ(ZoomedPixels(-pixels, percent), -ZoomedPixels(pixels, percent));
    }
  }
  EXPECT_EQ(ZoomedPixels(11, 150), 17);  // 16.5 rounds up
  EXPECT_EQ(ZoomedPixels(11, 125), 14);  // 13.75
}

}  // namespace
}  // namespace korvalin
