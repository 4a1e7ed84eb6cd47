#pragma once
// The legend of the repair marks: each mark on a sample of text, painted by the same text box
// and the same formats as the boxes it explains, next to its meaning.

#include <QString>

namespace korvalin {

class TTextBox;

// Fills `box` with the legend and makes it a plain, read-only display: no frame, the window's
// background, no focus, no selection.
void ShowMarkLegend(TTextBox& box);

// The legend in words, for screen readers: each mark's meaning, colour and line.
QString MarkLegendDescription();

}  // namespace korvalin
