#pragma once
// How the repair marks look: a background colour and a second cue that needs no colour at all.
// The colours stay apart (CIEDE2000 of 20 or more) for every pair of marks, the stripe grey and
// the box's white, also as people with protanopia, deuteranopia or tritanopia see them, and keep
// black text readable (contrast 4.5 or more).
//
// For a projector there is a second palette (F7): a projector in a lit room washes every colour
// out towards a light grey, and these colours stay 15 or more apart after that (for every
// viewer as above), while their lines are drawn thicker. The colours were found by a search
// over the sRGB grid (tests/window/projector_palette_search.cpp).

#include <QColor>
#include <QTextCharFormat>
#include <algorithm>

#include "repair_marks.h"

namespace korvalin {

enum class TMarkPalette { Normal, Projector };

// The palette every window paints its marks with: one choice for the whole program.
TMarkPalette CurrentMarkPalette();
void SetCurrentMarkPalette(TMarkPalette palette);

inline QColor ProjectorMarkColour(TMarkKind kind) {
  switch (kind) {
    case TMarkKind::WordStripe:
      return {0x88, 0x77, 0x88};
    case TMarkKind::Damaged:
      return {0xFF, 0xDD, 0x00};
    case TMarkKind::Corrected:
      return {0x88, 0xCC, 0xFF};
    case TMarkKind::Uncorrectable:
      return {0x77, 0x55, 0xFF};
    case TMarkKind::WrongOutput:
      return {0xBB, 0x66, 0x00};
  }
  return {};
}

inline QColor NormalMarkColour(TMarkKind kind) {
  switch (kind) {
    case TMarkKind::WordStripe:
      return {0xA0, 0xA0, 0xA0};
    case TMarkKind::Damaged:
      return {0xFF, 0xC8, 0x10};
    case TMarkKind::Corrected:
      return {0xA8, 0xC8, 0xFF};
    case TMarkKind::Uncorrectable:
      return {0xB0, 0x58, 0xFF};
    case TMarkKind::WrongOutput:
      return {0xD0, 0x68, 0x50};
  }
  return {};
}

inline QColor MarkColour(TMarkKind kind, TMarkPalette palette) {
  return palette == TMarkPalette::Projector ? ProjectorMarkColour(kind) : NormalMarkColour(kind);
}

// The colour of the palette the program paints with now.
inline QColor MarkColour(TMarkKind kind) {
  return MarkColour(kind, CurrentMarkPalette());
}

// The background colour and the cue of a mark: a line under or through the characters, which
// the text box draws without laying the text out anew (it ignores font changes in marks, and it
// hides a line over any but a box's first line). Where marks overlap, the later one's look wins,
// as its colour does: an overtyped character that the decoder corrected trades its wavy
// underline for a straight one. In the projector palette the text box draws the same lines
// thicker over these (MarkLineWidth).
inline QTextCharFormat MarkFormat(TMarkKind kind, TMarkPalette palette) {
  QTextCharFormat format;
  format.setBackground(MarkColour(kind, palette));
  switch (kind) {
    case TMarkKind::WordStripe:
      format.setUnderlineStyle(QTextCharFormat::DotLine);
      break;
    case TMarkKind::Damaged:
      format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      break;
    case TMarkKind::Corrected:
      format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      break;
    case TMarkKind::Uncorrectable:
      format.setFontStrikeOut(true);
      break;
    case TMarkKind::WrongOutput:
      format.setFontStrikeOut(true);  // crossed out and underlined, as a teacher marks it
      format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      break;
  }
  return format;
}

inline QTextCharFormat MarkFormat(TMarkKind kind) {
  return MarkFormat(kind, CurrentMarkPalette());
}

// The width in pixels of the lines of the marks for text of `font_pixels` pixels: the font's
// own thin line in the normal palette (0, the text layout draws it), about a sixth of the
// text's height and at least 2 pixels in the projector palette.
inline int MarkLineWidth(TMarkPalette palette, int font_pixels) {
  if (palette == TMarkPalette::Normal) return 0;
  return std::max(2, (font_pixels + 3) / 6);
}

}  // namespace korvalin
