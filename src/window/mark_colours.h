#pragma once
// How the repair marks look: a background colour and a second cue that needs no colour at all.
// The colours stay apart (CIEDE2000 of 20 or more) for every pair of marks, the stripe grey and
// the box's white, also as people with protanopia, deuteranopia or tritanopia see them, and keep
// black text readable (contrast 4.5 or more).

#include <QColor>
#include <QTextCharFormat>

#include "repair_marks.h"

namespace korvalin {

inline QColor MarkColour(TMarkKind kind) {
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

// The background colour and the cue of a mark: a line under or through the characters, which
// the text box draws without laying the text out anew (it ignores font changes in marks, and it
// hides a line over any but a box's first line). Where marks overlap, the later one's look wins,
// as its colour does: an overtyped character that the decoder corrected trades its wavy
// underline for a straight one.
inline QTextCharFormat MarkFormat(TMarkKind kind) {
  QTextCharFormat format;
  format.setBackground(MarkColour(kind));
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

}  // namespace korvalin
