#pragma once

class QImage;

namespace korvalin {

// The about box's picture, painted at start-up: code words as rows of a grid, a burst of
// overtyped characters running down one column, so that each word holds one error, and each
// error marked as repaired. 200 x 147 pixels, 24-bit colour.
QImage PaintProgramPicture();

}  // namespace korvalin
