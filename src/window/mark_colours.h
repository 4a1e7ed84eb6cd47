#pragma once
// The background colours of the repair marks. Taken from a palette that people with the common
// colour-vision deficiencies can tell apart (orange against sky blue, reddish purple), and light
// enough that black text stays readable on them.

#include <QColor>

#include "repair_marks.h"

namespace korvalin {

inline QColor MarkColour(TMarkKind kind) {
  switch (kind) {
    case TMarkKind::WordStripe:
      return {0xE0, 0xE0, 0xE0};
    case TMarkKind::Damaged:
      return {0xF7, 0xC4, 0x5E};
    case TMarkKind::Corrected:
      return {0x8E, 0xCF, 0xF2};
    case TMarkKind::Uncorrectable:
      return {0xE3, 0xA8, 0xCC};
    case TMarkKind::WrongOutput:
      return {0xEE, 0x8C, 0x6C};
  }
  return {};
}

}  // namespace korvalin
