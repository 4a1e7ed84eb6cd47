// projector_palette_search [--seed N] [--restarts N]
//
// Searches the projector palette of the repair marks: five background colours that stay as far
// apart as possible (CIEDE2000), from each other and from the box's white, after a projector's
// washout (colour_vision.h) and for normal vision and the three simulated deficiencies, while
// black text on each keeps a contrast of 4.5 before the washout. Candidates are the sRGB
// colours on a grid of 17 per channel; the search starts from random palettes and replaces one
// colour at a time by the best candidate until no replacement helps. It prints the best palette
// found, each colour given to the mark of the normal palette it lies nearest to, so that
// "gelb" stays yellow.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "colour_vision.h"

using namespace korvalin::testing;

namespace {

constexpr int MarkCount = 5;
constexpr std::array<TVision, 4> Visions = {TVision::Normal, TVision::Protanopia,
                                            TVision::Deuteranopia, TVision::Tritanopia};

struct TCandidate {
  TRgb Colour;
  std::array<TLab, 4> Seen;  // after the washout, for each viewer
};

TCandidate Candidate(const TRgb& colour) {
  TCandidate candidate{colour, {}};
  for (std::size_t v = 0; v < Visions.size(); ++v)
    candidate.Seen[v] = ToLab(Simulate(WashedOut(colour), Visions[v]));
  return candidate;
}

double Separation(const TCandidate& one, const TCandidate& other) {
  double least = std::numeric_limits<double>::max();
  for (std::size_t v = 0; v < Visions.size(); ++v)
    least = std::min(least, Ciede2000(one.Seen[v], other.Seen[v]));
  return least;
}

// The least difference of the palette: between any two marks and between a mark and white.
double LeastDifference(const std::vector<const TCandidate*>& palette, const TCandidate& white) {
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    least = std::min(least, Separation(*palette[i], white));
    for (std::size_t j = i + 1; j < palette.size(); ++j)
      least = std::min(least, Separation(*palette[i], *palette[j]));
  }
  return least;
}

}  // namespace

int main(int argc, char* argv[]) {
  unsigned seed = 1;
  int restarts = 40;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--restarts") == 0) restarts = std::atoi(argv[i + 1]);
  }

  std::vector<TCandidate> candidates;
  for (int r = 0; r <= 255; r += 17) {
    for (int g = 0; g <= 255; g += 17) {
      for (int b = 0; b <= 255; b += 17) {
        const TRgb colour{double(r), double(g), double(b)};
        if (ContrastRatio(colour, {0, 0, 0}) >= 4.5) candidates.push_back(Candidate(colour));
      }
    }
  }
  const TCandidate white = Candidate({255, 255, 255});

  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  std::vector<std::size_t> best;
  double best_least = 0;
  for (int restart = 0; restart < restarts; ++restart) {
    std::vector<std::size_t> chosen(MarkCount);
    for (std::size_t& index : chosen)
      index = pick(random);
    double least = 0;
    for (bool improved = true; improved;) {
      improved = false;
      for (int slot = 0; slot < MarkCount; ++slot) {
        std::vector<const TCandidate*> others;
        for (int k = 0; k < MarkCount; ++k) {
          if (k != slot) others.push_back(&candidates[chosen[k]]);
        }
        const double others_least = LeastDifference(others, white);
        std::size_t best_index = chosen[slot];
        double best_slot = -1;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
          double value = std::min(others_least, Separation(candidates[c], white));
          for (const TCandidate* other : others) {
            if (value <= best_slot) break;
            value = std::min(value, Separation(candidates[c], *other));
          }
          if (value > best_slot) {
            best_slot = value;
            best_index = c;
          }
        }
        if (best_slot > least + 1e-9) {
          least = best_slot;
          chosen[slot] = best_index;
          improved = true;
        }
      }
    }
    if (least > best_least) {
      best_least = least;
      best = chosen;
      std::printf("restart %d: least difference %.2f\n", restart, least);
    }
  }

  // Each colour to the mark of the normal palette it lies nearest to (normal vision, no washout).
  const char* names[MarkCount] = {"WordStripe", "Damaged", "Corrected", "Uncorrectable",
                                  "WrongOutput"};
  const TRgb normal[MarkCount] = {{0xA0, 0xA0, 0xA0},
                                  {0xFF, 0xC8, 0x10},
                                  {0xA8, 0xC8, 0xFF},
                                  {0xB0, 0x58, 0xFF},
                                  {0xD0, 0x68, 0x50}};
  std::array<int, MarkCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::array<int, MarkCount> best_order = order;
  double best_distance = std::numeric_limits<double>::max();
  do {
    double distance = 0;
    for (int m = 0; m < MarkCount; ++m)
      distance += Ciede2000(ToLab(normal[m]), ToLab(candidates[best[order[m]]].Colour));
    if (distance < best_distance) {
      best_distance = distance;
      best_order = order;
    }
  } while (std::next_permutation(order.begin(), order.end()));

  std::printf("least difference after the washout, every viewer: %.2f\n", best_least);
  for (int m = 0; m < MarkCount; ++m) {
    const TRgb& colour = candidates[best[best_order[m]]].Colour;
    std::printf("%-14s 0x%02X, 0x%02X, 0x%02X\n", names[m], int(colour.R), int(colour.G),
                int(colour.B));
  }
  return 0;
}
