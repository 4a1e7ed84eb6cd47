#pragma once
// What screen readers say about the Rechenweg window's controls: a German name for each, and a
// description that tells what it is for and which key reaches it.

namespace korvalin {

class TFormRechenweg;

// Names and describes the window, its text and every button of `form`.
void NameRechenwegControlsForScreenReaders(TFormRechenweg& form);

}  // namespace korvalin
