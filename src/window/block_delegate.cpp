/*
 * Paints one cell from the roles the model gives for its index. A cell without a CheckRole value
 * goes to Qt's own painting in the verdict font; the others are built up in layers from the
 * background to the selection frame, so a later layer covers an earlier one.
 */
#include "block_delegate.h"

#include <QPainter>
#include <QTextLayout>

#include "block_model.h"
#include "mark_colours.h"

namespace korvalin {

void TBlockDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  const QVariant check = index.data(TBlockModel::CheckRole);
  if (!check.isValid()) {  // the verdict column
    QStyleOptionViewItem words = option;
    words.font = VerdictFont_;
    QStyledItemDelegate::paint(painter, words, index);
    return;
  }
  // Pen, brush and font change below, and the view goes on to other cells with the same painter,
  // so restore() at the end must be reached on each path from here.
  painter->save();
  const QRect cell = option.rect;
  const QVariant background = index.data(Qt::BackgroundRole);
  painter->fillRect(cell, background.isValid() ? background.value<QColor>()
                                               : option.palette.color(QPalette::Base));

  // The character, with the marks' lines merged in painting order: the later one's look wins.
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    QTextCharFormat format;
    for (const int kind : index.data(TBlockModel::MarksRole).value<QList<int>>())
      format.merge(MarkFormat(static_cast<TMarkKind>(kind)));
    // The whole cell is already filled with the mark's colour; a background kept in the format
    // would be drawn again behind the character alone.
    format.clearBackground();
    format.setForeground(option.palette.color(QPalette::Text));
    QTextLayout layout(text, option.font);
    layout.setFormats({QTextLayout::FormatRange{0, static_cast<int>(text.size()), format}});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF at(cell.center().x() - line.naturalTextWidth() / 2.0,
                     cell.center().y() - line.height() / 2.0);
    layout.draw(painter, at);

    if (!index.data(TBlockModel::InAlphabetRole).toBool()) {
      painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DashLine));
      const QFontMetrics metrics(option.font);
      const int half = metrics.height() / 2;
      painter->drawRect(
          QRect(cell.center().x() - half, cell.center().y() - half, 2 * half, 2 * half));
    }
  }

  const qlonglong send = index.data(TBlockModel::SendNumberRole).toLongLong();
  if (send > 0) {
    QFont small = option.font;
    // A 20 point cell font gives an 11 point number.
    small.setPointSizeF(option.font.pointSizeF() * 0.55);
    painter->setFont(small);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(cell.adjusted(1, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom,
                      QString::number(send));
  }

  // The last check position ends with a thicker line.
  const QVariant next_check =
      index.siblingAtColumn(index.column() + 1).data(TBlockModel::CheckRole);
  // Beyond the last column, and in the verdict column, CheckRole has no value, so the line appears
  // only where a data position really follows.
  if (check.toBool() && next_check.isValid() && !next_check.toBool()) {
    painter->fillRect(QRect(cell.right() - 1, cell.top(), 2, cell.height()),
                      option.palette.color(QPalette::WindowText));
  }

  if (option.state & QStyle::State_Selected) {
    const int width = std::max(2, cell.height() / 12);
    QPen pen(option.palette.color(QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle, so the inset keeps the frame inside the cell. A height
    // of 36 gives width 3, with insets of 1 at left and top and 2 at right and bottom.
    painter->drawRect(cell.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
  }
  painter->restore();
}

}  // namespace korvalin
