#pragma once
// The pieces of a Rechenweg as HTML, shared by the Rechenweg's text and its exercise: both show the
// same tables and formula runs, so they are written the same way once.

#include <QString>
#include <string>

#include "walkthrough.h"

namespace korvalin {

// The text with <, > and & escaped.
QString Escaped(const std::u32string& text);

// One run of a line: indices and powers set lower and higher, strong runs in bold.
QString RunHtml(const TRun& run);

// A table with its first row and column as heads, its cells centred.
QString TableHtml(const TTable& table);

}  // namespace korvalin
