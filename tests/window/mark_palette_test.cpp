// The repair marks must stay apart for viewers with the common colour-vision deficiencies and
// keep black text readable. The colour science is checked first against published reference
// values, then the palette the window paints with.

#include <gtest/gtest.h>

#include <QColor>
#include <string>
#include <utility>
#include <vector>

#include "colour_vision.h"
#include "mark_colours.h"

namespace korvalin::testing {
namespace {

// ---- The colour science against reference values ------------------------------------------

struct TSharmaPair {
  TLab One;
  TLab Other;
  double Difference;
};

// The test data of Sharma, Wu and Dalal, "The CIEDE2000 Color-Difference Formula:
// Implementation Notes, Supplementary Test Data, and Mathematical Observations" (2005).
const std::vector<TSharmaPair> SharmaPairs = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourScience, Ciede2000MatchesTheSharmaTestData) {
  for (std::size_t i = 0; i < SharmaPairs.size(); ++i) {
    const TSharmaPair& pair = SharmaPairs[i];
    EXPECT_NEAR(Ciede2000(pair.One, pair.Other), pair.Difference, 0.00005) << "pair " << i + 1;
    EXPECT_NEAR(Ciede2000(pair.Other, pair.One), pair.Difference, 0.00005) << "pair " << i + 1;
  }
}

TEST(ColourScience, LabOfReferenceColours) {
  const TLab white = ToLab({255, 255, 255});
  EXPECT_NEAR(white.L, 100, 0.01);
  EXPECT_NEAR(white.A, 0, 0.01);
  EXPECT_NEAR(white.B, 0, 0.01);
  const TLab red = ToLab({255, 0, 0});  // the sRGB primaries under D65
  EXPECT_NEAR(red.L, 53.24, 0.01);
  EXPECT_NEAR(red.A, 80.09, 0.01);
  EXPECT_NEAR(red.B, 67.20, 0.01);
  const TLab blue = ToLab({0, 0, 255});
  EXPECT_NEAR(blue.L, 32.30, 0.01);
  EXPECT_NEAR(blue.A, 79.19, 0.01);
  EXPECT_NEAR(blue.B, -107.86, 0.01);
  EXPECT_NEAR(ToLab({0, 0, 0}).L, 0, 1e-9);
}

TEST(ColourScience, ContrastRatioEnds) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21, 0.01);
  EXPECT_NEAR(ContrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.01);
  EXPECT_DOUBLE_EQ(ContrastRatio({200, 10, 10}, {200, 10, 10}), 1);
}

// Every row of a simulation matrix sums to 1, so every grey looks the same to every viewer.
TEST(ColourScience, GreysLookTheSameToEveryViewer) {
  for (const TVision vision : {TVision::Protanopia, TVision::Deuteranopia, TVision::Tritanopia}) {
    for (int grey = 0; grey <= 255; ++grey) {
      const TRgb seen = Simulate({double(grey), double(grey), double(grey)}, vision);
      ASSERT_NEAR(seen.R, grey, 0.01) << static_cast<int>(vision) << " grey " << grey;
      ASSERT_NEAR(seen.G, grey, 0.01) << static_cast<int>(vision) << " grey " << grey;
      ASSERT_NEAR(seen.B, grey, 0.01) << static_cast<int>(vision) << " grey " << grey;
    }
  }
}

// The deficiencies remove exactly the contrasts they are named for: red against green shrinks
// for protanopia and deuteranopia but not for tritanopia, yellow against pink the other way.
TEST(ColourScience, EachDeficiencyLosesItsOwnAxis) {
  const TRgb red{200, 70, 60};
  const TRgb green{110, 140, 60};
  const double normal_rg = SeenDifference(red, green, TVision::Normal);
  EXPECT_LT(SeenDifference(red, green, TVision::Protanopia), normal_rg / 3);
  EXPECT_LT(SeenDifference(red, green, TVision::Deuteranopia), normal_rg / 3);
  EXPECT_GT(SeenDifference(red, green, TVision::Tritanopia), normal_rg * 2 / 3);

  const TRgb yellow{250, 220, 80};
  const TRgb pink{250, 190, 190};
  const double normal_yp = SeenDifference(yellow, pink, TVision::Normal);
  EXPECT_LT(SeenDifference(yellow, pink, TVision::Tritanopia), normal_yp / 3);
  EXPECT_GT(SeenDifference(yellow, pink, TVision::Protanopia), normal_yp / 2);
  EXPECT_GT(SeenDifference(yellow, pink, TVision::Deuteranopia), normal_yp / 2);
}

// ---- The palette --------------------------------------------------------------------------

TRgb RgbOf(const QColor& colour) {
  return {double(colour.red()), double(colour.green()), double(colour.blue())};
}

struct TNamedColour {
  std::string Name;
  TRgb Colour;
};

// The five marks' colours of `palette` and the white of the boxes they lie on.
std::vector<TNamedColour> PaletteAndWhite(TMarkPalette palette = TMarkPalette::Normal) {
  const auto colour = [palette](TMarkKind kind) { return RgbOf(MarkColour(kind, palette)); };
  return {{"Damaged", colour(TMarkKind::Damaged)},
          {"Corrected", colour(TMarkKind::Corrected)},
          {"Uncorrectable", colour(TMarkKind::Uncorrectable)},
          {"WrongOutput", colour(TMarkKind::WrongOutput)},
          {"WordStripe", colour(TMarkKind::WordStripe)},
          {"box white", {255, 255, 255}}};
}

const char* VisionName(TVision vision) {
  switch (vision) {
    case TVision::Normal:
      return "NormalVision";
    case TVision::Protanopia:
      return "Protanopia";
    case TVision::Deuteranopia:
      return "Deuteranopia";
    case TVision::Tritanopia:
      return "Tritanopia";
  }
  return "?";
}

class MarkPalette : public ::testing::TestWithParam<TVision> {};

// A clear difference: CIEDE2000 of at least 20 between every two of the mark colours, the stripe
// grey and the box's white.
TEST_P(MarkPalette, EveryTwoColoursStayApart) {
  constexpr double ClearDifference = 20;
  const std::vector<TNamedColour> colours = PaletteAndWhite();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      const double difference = SeenDifference(colours[i].Colour, colours[j].Colour, GetParam());
      EXPECT_GE(difference, ClearDifference)
          << colours[i].Name << " against " << colours[j].Name << " for " << VisionName(GetParam());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, MarkPalette,
                         ::testing::Values(TVision::Normal, TVision::Protanopia,
                                           TVision::Deuteranopia, TVision::Tritanopia),
                         [](const ::testing::TestParamInfo<TVision>& row) {
                           return std::string(VisionName(row.param));
                         });

// Black text on every mark keeps at least the contrast of 4.5 that readable body text needs.
TEST(MarkPaletteText, BlackTextStaysReadable) {
  for (const TNamedColour& colour : PaletteAndWhite()) {
    EXPECT_GE(ContrastRatio(colour.Colour, {0, 0, 0}), 4.5) << colour.Name;
  }
}

// ---- The projector palette ----------------------------------------------------------------

// The washout model itself: white comes out as a light grey, black as a dark one, and it
// narrows every difference.
TEST(ColourScience, WashoutLiftsBlackAndDimsWhite) {
  const TRgb white = WashedOut({255, 255, 255});
  EXPECT_NEAR(Luminance(white), 0.75, 1e-6);
  EXPECT_NEAR(Luminance(WashedOut({0, 0, 0})), 0.15, 1e-6);
  EXPECT_NEAR(white.R, white.B, 1e-9);
  const TRgb yellow{255, 200, 16};
  EXPECT_LT(SeenDifference(WashedOut(yellow), white, TVision::Normal),
            SeenDifference(yellow, {255, 255, 255}, TVision::Normal));
}

class ProjectorPalette : public ::testing::TestWithParam<TVision> {};

// After the washout, every two of the marks' colours and the box's white stay CIEDE2000 15 or
// more apart.
TEST_P(ProjectorPalette, EveryTwoColoursStayApartAfterTheWashout) {
  constexpr double ClearDifference = 15;
  const std::vector<TNamedColour> colours = PaletteAndWhite(TMarkPalette::Projector);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      const double difference =
          SeenDifference(WashedOut(colours[i].Colour), WashedOut(colours[j].Colour), GetParam());
      EXPECT_GE(difference, ClearDifference)
          << colours[i].Name << " against " << colours[j].Name << " for " << VisionName(GetParam());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, ProjectorPalette,
                         ::testing::Values(TVision::Normal, TVision::Protanopia,
                                           TVision::Deuteranopia, TVision::Tritanopia),
                         [](const ::testing::TestParamInfo<TVision>& row) {
                           return std::string(VisionName(row.param));
                         });

// The normal palette is the one that needs the projector palette: washed out, some of its
// colours come closer than 15.
TEST(ProjectorPaletteNeed, NormalPaletteFadesOnAProjector) {
  const std::vector<TNamedColour> colours = PaletteAndWhite();
  double least = 100;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      for (const TVision vision :
           {TVision::Normal, TVision::Protanopia, TVision::Deuteranopia, TVision::Tritanopia}) {
        least = std::min(least, SeenDifference(WashedOut(colours[i].Colour),
                                               WashedOut(colours[j].Colour), vision));
      }
    }
  }
  EXPECT_LT(least, 15);
}

TEST(ProjectorPaletteText, BlackTextStaysReadable) {
  for (const TNamedColour& colour : PaletteAndWhite(TMarkPalette::Projector)) {
    EXPECT_GE(ContrastRatio(colour.Colour, {0, 0, 0}), 4.5) << colour.Name;
  }
}

// The projector palette keeps every mark's lines, and draws them at least 2 pixels thick, more
// with larger type; the normal palette leaves the lines to the text layout.
TEST(ProjectorPaletteLines, SameCuesThickerLines) {
  for (const TMarkKind kind : {TMarkKind::WordStripe, TMarkKind::Damaged, TMarkKind::Corrected,
                               TMarkKind::Uncorrectable, TMarkKind::WrongOutput}) {
    const QTextCharFormat normal = MarkFormat(kind, TMarkPalette::Normal);
    const QTextCharFormat projector = MarkFormat(kind, TMarkPalette::Projector);
    EXPECT_EQ(normal.underlineStyle(), projector.underlineStyle());
    EXPECT_EQ(normal.fontStrikeOut(), projector.fontStrikeOut());
    EXPECT_EQ(projector.background().color(), MarkColour(kind, TMarkPalette::Projector));
  }
  for (int pixels = 6; pixels <= 60; ++pixels) {
    EXPECT_EQ(MarkLineWidth(TMarkPalette::Normal, pixels), 0);
    EXPECT_GE(MarkLineWidth(TMarkPalette::Projector, pixels), 2);
    EXPECT_LE(MarkLineWidth(TMarkPalette::Projector, pixels), pixels / 4 + 2);
  }
  EXPECT_GT(MarkLineWidth(TMarkPalette::Projector, 33), MarkLineWidth(TMarkPalette::Projector, 11));
}

// Without any colour, each mark still differs from every other by its lines, and its format
// carries the colour that the palette checks above are about.
TEST(MarkCues, EveryTwoMarksDifferWithoutColour) {
  const std::vector<TMarkKind> kinds = {TMarkKind::WordStripe, TMarkKind::Damaged,
                                        TMarkKind::Corrected, TMarkKind::Uncorrectable,
                                        TMarkKind::WrongOutput};
  const auto cue = [](TMarkKind kind) {
    const QTextCharFormat format = MarkFormat(kind);
    return std::pair(static_cast<int>(format.underlineStyle()), format.fontStrikeOut());
  };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(MarkFormat(kinds[i]).background().color(), MarkColour(kinds[i])) << i;
    EXPECT_NE(cue(kinds[i]), std::pair(static_cast<int>(QTextCharFormat::NoUnderline), false))
        << "mark " << i << " has no cue but its colour";
    for (std::size_t j = i + 1; j < kinds.size(); ++j) {
      EXPECT_NE(cue(kinds[i]), cue(kinds[j])) << "marks " << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace korvalin::testing
