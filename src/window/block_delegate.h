#pragma once
// Paints a cell of the "Blockansicht" as the main window marks its boxes: the mark's colour
// behind the character and the mark's line under or through it (MarkFormat, so the cell follows
// any change of the palette), the send number small in the corner, a dashed frame around a
// character outside the alphabet, a frame for the current cell that leaves its colour visible,
// and a thicker line between the check and the data positions.

#include <QStyledItemDelegate>

namespace korvalin {

class TBlockDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The font of the verdicts, which are words rather than characters in columns.
  void SetVerdictFont(const QFont& font) { VerdictFont_ = font; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  QFont VerdictFont_;
};

}  // namespace korvalin
