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
  EXPECT_EQ(ZoomedIn(130), 150);   // from between two steps to the next one above
  EXPECT_EQ(ZoomedOut(130), 125);  // and to the one just below
  EXPECT_EQ(ZoomedOut(101), 100);
  EXPECT_EQ(ZoomedOut(199), 175);
}

// The largest zoom at which a layout fits a room: it fits, and one percent more would not.
TEST(ZoomSteps, LargestFittingZoomIsTheLastThatFits) {
  for (const int room_width : {700, 728, 1000, 1280, 1456, 2000}) {
    for (const int room_height : {600, 664, 764, 1044, 1328, 1500}) {
      const int percent = LargestFittingZoom(728, 664, room_width, room_height);
      ASSERT_GE(percent, MinZoomPercent);
      ASSERT_LE(percent, MaxZoomPercent);
      const auto fits = [&](int p) {
        return ZoomedPixels(728, p) <= room_width && ZoomedPixels(664, p) <= room_height;
      };
      if (percent > MinZoomPercent) {
        ASSERT_TRUE(fits(percent)) << room_width << "x" << room_height;
      }
      if (percent < MaxZoomPercent) {
        ASSERT_FALSE(fits(percent + 1)) << room_width << "x" << room_height;
      }
      const int step = LargestFittingStep(728, 664, room_width, room_height);
      ASSERT_EQ(step, SnappedZoom(percent));
      ASSERT_TRUE(step == MinZoomPercent || fits(step));
    }
  }
  EXPECT_EQ(LargestFittingZoom(728, 664, 1272, 764), 115);  // 1280 x 800 less a frame
  EXPECT_EQ(LargestFittingZoom(728, 664, 1456, 1328), 200);
  EXPECT_EQ(LargestFittingZoom(728, 664, 727, 664), 100);  // not even 100 % fits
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
