/*
 * Builds the picture in memory in layers, each painted over the last: background, grid, burst
 * frame, recoloured burst cells with ticks, captions. Grid, burst and lower caption share one set
 * of constants and move together. Drawing text needs a QGuiApplication to exist first.
 */
#include "program_picture.h"

#include <QImage>
#include <QPainter>

namespace korvalin {

QImage PaintProgramPicture() {
  constexpr int Width = 200;
  constexpr int Height = 147;
  constexpr int Rows = 5;
  constexpr int Columns = 12;
  constexpr int Cell = 14;
  // Centres the grid: (200 - 12 * 14) / 2 leaves 16 pixels on either side.
  constexpr int Left = (Width - Columns * Cell) / 2;
  constexpr int Top = 22;
  constexpr int BurstColumn = 6;

  QImage image(Width, Height, QImage::Format_RGB888);
  image.fill(QColor(0xF4, 0xF1, 0xE8));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // Check positions in a darker shade than data positions, as in the code words.
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      // The cell is 2 pixels smaller than its 14-pixel pitch, which leaves the gaps.
      const QRect cell(Left + column * Cell, Top + row * Cell, Cell - 2, Cell - 2);
      const bool check = column < 4;
      painter.fillRect(cell, check ? QColor(0x4A, 0x6F, 0xA5) : QColor(0xB8, 0xCC, 0xE4));
    }
  }
  // The burst: consecutive characters of the interleaved text are one column of the grid.
  const QRect burst(Left + BurstColumn * Cell - 2, Top - 2, Cell + 2, Rows * Cell + 2);
  painter.setPen(QPen(QColor(0xD9, 0x5F, 0x0E), 2));
  painter.drawRoundedRect(burst, 3, 3);
  for (int row = 0; row < Rows; ++row) {
    const QRect cell(Left + BurstColumn * Cell, Top + row * Cell, Cell - 2, Cell - 2);
    // Covers the blue cell, so it must come after the grid loop.
    painter.fillRect(cell, QColor(0xF0, 0x9A, 0x3E));
    // The tick of a repaired character.
    painter.setPen(QPen(QColor(0x1B, 0x6E, 0x3A), 2));
    // In row 0 the cell spans x 100 to 111 and y 22 to 33, so the tick runs (102, 27), (105, 31),
    // (110, 24).
    painter.drawLine(cell.left() + 2, cell.center().y(), cell.center().x(), cell.bottom() - 2);
    painter.drawLine(cell.center().x(), cell.bottom() - 2, cell.right() - 1, cell.top() + 2);
  }
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x23, 0x2F, 0x3E));
  painter.drawText(QRect(0, Top + Rows * Cell + 8, Width, 18), Qt::AlignHCenter,
                   QStringLiteral("GF(31)  \u00b7  Interleaving"));
  font.setBold(false);
  font.setPixelSize(10);
  painter.setFont(font);
  painter.drawText(QRect(0, 4, Width, 14), Qt::AlignHCenter, QStringLiteral("Codew\u00f6rter"));
  return image;
}

}  // namespace korvalin
