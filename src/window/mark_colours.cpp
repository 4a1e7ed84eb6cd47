#include "mark_colours.h"

namespace korvalin {

namespace {

// Like the tooltips' font, a choice of the whole program rather than of one window.
TMarkPalette Current = TMarkPalette::Normal;

}  // namespace

TMarkPalette CurrentMarkPalette() {
  return Current;
}

void SetCurrentMarkPalette(TMarkPalette palette) {
  Current = palette;
}

}  // namespace korvalin
