#pragma once
// The zoom steps of the windows and how a length in pixels follows them. Plain arithmetic, no
// toolkit: the windows scale their fixed layout with these.

#include <algorithm>

namespace korvalin {

inline constexpr int MinZoomPercent = 100;
inline constexpr int MaxZoomPercent = 200;
inline constexpr int ZoomStepPercent = 25;

// Any number, such as one read back from the settings, as the nearest step at or below it within
// 100..200 %.
constexpr int SnappedZoom(int percent) {
  const int clamped = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
  return clamped - (clamped - MinZoomPercent) % ZoomStepPercent;
}

constexpr int ZoomedIn(int percent) {
  return std::min(SnappedZoom(percent) + ZoomStepPercent, MaxZoomPercent);
}

// The next step below; from between two steps (the zoom "Präsentation") the step just below.
constexpr int ZoomedOut(int percent) {
  const int snapped = SnappedZoom(percent);
  if (snapped < percent) return snapped;
  return std::max(snapped - ZoomStepPercent, MinZoomPercent);
}

// A length or a coordinate of the 100 % layout at `percent`, rounded to the nearest pixel.
// Scaling both edges of a control (rather than its width) keeps neighbours that touch at
// 100 % touching at every zoom.
constexpr int ZoomedPixels(int pixels, int percent) {
  const long long scaled = static_cast<long long>(pixels) * percent;
  return static_cast<int>(scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100));
}

// The largest whole percent within 100..200 % at which a layout of `width` x `height` pixels at
// 100 % fits into a room of `room_width` x `room_height` pixels; 100 when not even that fits,
// since the layout cannot shrink below the size it was drawn at.
constexpr int LargestFittingZoom(int width, int height, int room_width, int room_height) {
  int percent = MaxZoomPercent;
  while (percent > MinZoomPercent && (ZoomedPixels(width, percent) > room_width ||
                                      ZoomedPixels(height, percent) > room_height)) {
    --percent;
  }
  return percent;
}

// Of the zoom steps, the largest at which the layout fits the room.
constexpr int LargestFittingStep(int width, int height, int room_width, int room_height) {
  return SnappedZoom(LargestFittingZoom(width, height, room_width, room_height));
}

}  // namespace korvalin
