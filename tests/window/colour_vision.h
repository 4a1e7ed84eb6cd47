#pragma once
// Colour science for checking the repair-mark palette: how a colour looks to a viewer with one
// of the common colour-vision deficiencies (Machado, Oliveira and Fernandes 2009, severity 1.0,
// applied in linear RGB), the CIELAB coordinates of an sRGB colour (D65), the CIEDE2000 colour
// difference (Sharma, Wu and Dalal 2005) and the WCAG contrast ratio of two colours.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvalin::testing {

struct TRgb {  // sRGB, each channel 0..255
  double R = 0, G = 0, B = 0;
};

struct TLab {
  double L = 0, A = 0, B = 0;
};

enum class TVision { Normal, Protanopia, Deuteranopia, Tritanopia };

using TMatrix = std::array<std::array<double, 3>, 3>;

inline double ToLinear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double FromLinear(double linear) {
  const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return 255.0 * c;
}

// Machado et al. 2009, table for severity 1.0; each row sums to 1, so greys keep their colour.
inline const TMatrix& DeficiencyMatrix(TVision vision) {
  static const TMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static const TMatrix Protanopia{{{0.152286, 1.052583, -0.204868},
                                   {0.114503, 0.786281, 0.099216},
                                   {-0.003882, -0.048116, 1.051998}}};
  static const TMatrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                     {0.280085, 0.672501, 0.047413},
                                     {-0.011820, 0.042940, 0.968881}}};
  static const TMatrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                                   {-0.078411, 0.930809, 0.147602},
                                   {0.004733, 0.691367, 0.303900}}};
  switch (vision) {
    case TVision::Protanopia:
      return Protanopia;
    case TVision::Deuteranopia:
      return Deuteranopia;
    case TVision::Tritanopia:
      return Tritanopia;
    case TVision::Normal:
      break;
  }
  return Identity;
}

// The colour as a viewer with `vision` sees it, in sRGB; channels out of gamut are clipped.
inline TRgb Simulate(const TRgb& colour, TVision vision) {
  const TMatrix& m = DeficiencyMatrix(vision);
  const std::array<double, 3> in{ToLinear(colour.R), ToLinear(colour.G), ToLinear(colour.B)};
  std::array<double, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    const double sum = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    out[row] = FromLinear(std::clamp(sum, 0.0, 1.0));
  }
  return {out[0], out[1], out[2]};
}

// Relative luminance (Y of CIE XYZ, white = 1).
inline double Luminance(const TRgb& colour) {
  return 0.2126729 * ToLinear(colour.R) + 0.7151522 * ToLinear(colour.G) +
         0.0721750 * ToLinear(colour.B);
}

inline TLab ToLab(const TRgb& colour) {
  const double r = ToLinear(colour.R);
  const double g = ToLinear(colour.G);
  const double b = ToLinear(colour.B);
  // sRGB to XYZ, divided by the D65 white point.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const auto f = [](double t) {
    constexpr double Delta = 6.0 / 29.0;
    return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double Ciede2000(const TLab& lab1, const TLab& lab2) {
  using std::atan2, std::cos, std::exp, std::pow, std::sin, std::sqrt, std::abs;
  constexpr double Pi = std::numbers::pi;
  const auto degrees = [](double radians) { return radians * 180.0 / Pi; };
  const auto radians = [](double deg) { return deg * Pi / 180.0; };
  const double pow25_7 = pow(25.0, 7);

  const double c1 = sqrt(lab1.A * lab1.A + lab1.B * lab1.B);
  const double c2 = sqrt(lab2.A * lab2.A + lab2.B * lab2.B);
  const double c_mean = (c1 + c2) / 2;
  const double g = 0.5 * (1 - sqrt(pow(c_mean, 7) / (pow(c_mean, 7) + pow25_7)));
  const double a1 = (1 + g) * lab1.A;
  const double a2 = (1 + g) * lab2.A;
  const double c1p = sqrt(a1 * a1 + lab1.B * lab1.B);
  const double c2p = sqrt(a2 * a2 + lab2.B * lab2.B);
  const auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = degrees(atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1p = hue(lab1.B, a1);
  const double h2p = hue(lab2.B, a2);

  const double dLp = lab2.L - lab1.L;
  const double dCp = c2p - c1p;
  double dhp = 0;
  if (c1p * c2p != 0) {
    dhp = h2p - h1p;
    if (dhp > 180) dhp -= 360;
    if (dhp < -180) dhp += 360;
  }
  const double dHp = 2 * sqrt(c1p * c2p) * sin(radians(dhp / 2));

  const double l_mean = (lab1.L + lab2.L) / 2;
  const double cp_mean = (c1p + c2p) / 2;
  double hp_mean = h1p + h2p;
  if (c1p * c2p != 0) {
    if (abs(h1p - h2p) <= 180) {
      hp_mean = (h1p + h2p) / 2;
    } else {
      hp_mean = h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * cos(radians(hp_mean - 30)) + 0.24 * cos(radians(2 * hp_mean)) +
                   0.32 * cos(radians(3 * hp_mean + 6)) - 0.20 * cos(radians(4 * hp_mean - 63));
  const double d_theta = 30 * exp(-pow((hp_mean - 275) / 25, 2));
  const double rc = 2 * sqrt(pow(cp_mean, 7) / (pow(cp_mean, 7) + pow25_7));
  const double sl = 1 + 0.015 * pow(l_mean - 50, 2) / sqrt(20 + pow(l_mean - 50, 2));
  const double sc = 1 + 0.045 * cp_mean;
  const double sh = 1 + 0.015 * cp_mean * t;
  const double rt = -sin(radians(2 * d_theta)) * rc;
  const double l_term = dLp / sl;
  const double c_term = dCp / sc;
  const double h_term = dHp / sh;
  return sqrt(l_term * l_term + c_term * c_term + h_term * h_term + rt * c_term * h_term);
}

// The colour difference of two sRGB colours as a viewer with `vision` sees them.
inline double SeenDifference(const TRgb& one, const TRgb& other, TVision vision) {
  return Ciede2000(ToLab(Simulate(one, vision)), ToLab(Simulate(other, vision)));
}

// The colour as a projector in a lit classroom shows it: the room's light adds to every channel
// and the lamp reaches only part of its range, Y' = 0.15 + 0.6 Y on linear RGB. White comes out
// as a light grey, black as a dark one, and every colour loses saturation.
inline TRgb WashedOut(const TRgb& colour) {
  const auto channel = [](double c) { return FromLinear(0.15 + 0.6 * ToLinear(c)); };
  return {channel(colour.R), channel(colour.G), channel(colour.B)};
}

// WCAG contrast ratio, 1 (none) to 21 (black on white).
inline double ContrastRatio(const TRgb& one, const TRgb& other) {
  const double l1 = Luminance(one);
  const double l2 = Luminance(other);
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

}  // namespace korvalin::testing
