#pragma once
// What screen readers say about the main window's controls: a German name for each, and a
// description where the role alone does not tell what the control is for.

namespace korvalin {

class TFormMain;

// Names and describes every control of `form`; the stage button keeps its caption as its name,
// since the caption says what the next press does.
void NameControlsForScreenReaders(TFormMain& form);

}  // namespace korvalin
