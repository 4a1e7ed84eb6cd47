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

constexpr int ZoomedOut(int percent) {
  return std::max(SnappedZoom(percent) - ZoomStepPercent, MinZoomPercent);
}

// A length or a coordinate of the 100 % layout at `percent`, rounded to the nearest pixel.
// Scaling both edges of a control (rather than its width) keeps neighbours that touch at
// 100 % touching at every zoom.
constexpr int ZoomedPixels(int pixels, int percent) {
  const long long scaled = static_cast<long long>(pixels) * percent;
  return static_cast<int>(scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100));
}

}  // namespace korvalin
