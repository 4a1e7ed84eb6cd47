#pragma once
// The table model of the "Blockansicht": one row per code word, one column per position, and
// after decoding one more column with the row's verdict. It asks TBlockTable for the one cell a
// view paints or a screen reader reads, so its size costs nothing: a reset after a step of the
// run is all the model does for a text of any length.

#include <QAbstractTableModel>
#include <optional>

#include "block_table.h"

namespace korvalin {

class TBlockModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What a cell holds beyond its text, for the delegate that paints it and for tests.
  enum TRole {
    SendNumberRole = Qt::UserRole + 1,  // int: the place in the interleaved text, 0 for none
    MarksRole,                          // QList<int>: the TMarkKind values, in painting order
    CheckRole,                          // bool: a check position
    InAlphabetRole,                     // bool: false for a character outside the alphabet
    ReadColumnRole,                     // bool: the column that is being read out
  };

  // `pipeline` must outlive the model.
  explicit TBlockModel(const TCodingPipeline& pipeline, QObject* parent = nullptr);

  // Takes the pipeline's current state: a reset of the model, whatever the length.
  void Refresh();
  const TBlockTable& Table() const { return Table_; }
  // The verdict column, after decoding; no value before.
  std::optional<int> VerdictColumn() const;
  // The column being read out, highlighted after "Interleaving"; no value for none.
  void SetReadColumn(std::optional<int> column);
  std::optional<int> ReadColumn() const { return ReadColumn_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QVariant CellData(const QModelIndex& index, int role) const;
  QVariant ColumnHeader(int section, int role) const;

  TBlockTable Table_;
  // The table's shape, noted at each reset: a view asks for it far more often than it changes.
  int Rows_ = 0;
  int Columns_ = 0;
  bool Decoded_ = false;
  std::optional<int> ReadColumn_;
};

}  // namespace korvalin
