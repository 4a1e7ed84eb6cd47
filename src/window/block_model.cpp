/*
 * Translates the cells of a TBlockTable into Qt roles, one cell per request. Refresh notes the
 * table's shape and stage between the two reset signals, and the other methods check indexes
 * against that noted shape while they ask the table for contents. Refresh therefore has to follow
 * each change of the pipeline's state. Requests for the verdict column are split off first, in
 * data and in ColumnHeader alike; what remains is a code word position.
 */
#include "block_model.h"

#include <QColor>
#include <QList>

#include "mark_colours.h"
#include "walkthrough.h"

namespace korvalin {

namespace {

// The background of the column being read out; no mark is shown in that stage.
const QColor ReadColumnColour(0xC8, 0xEC, 0xC8);

QString ToQString(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

QString Shown(char32_t ch) {
  return ToQString(ShownCharacter(ch));
}

// A character as a screen reader should say it.
QString Spoken(char32_t ch) {
  if (ch == U' ') return QStringLiteral("Leerzeichen");
  // Line feed, carriage return and the Unicode paragraph and line separators all share one spoken
  // word.
  if (ch == U'\n' || ch == U'\r' || ch == U'\u2029' || ch == U'\u2028')
    return QStringLiteral("Zeilenumbruch");
  return Shown(ch);
}

QString Kind(bool check) {
  return check ? QStringLiteral("Pr\u00fcfzeichen") : QStringLiteral("Datenzeichen");
}

// The lines of a cell's tooltip and, joined by commas, its text for screen readers.
QStringList Facts(const TBlockCell& cell, bool spoken) {
  // `spoken` changes only how characters are rendered; the wording of the facts is the same for
  // tooltip and screen reader.
  const auto character = [spoken](char32_t ch) { return spoken ? Spoken(ch) : Shown(ch); };
  QStringList facts;
  if (cell.SendNumber > 0) facts << QStringLiteral("gesendet als %1. Zeichen").arg(cell.SendNumber);
  if (cell.Overtyped) {
    // The two-argument arg() fills both places in one pass, so the first character's text is not
    // searched for the second marker.
    facts << QStringLiteral("\u00fcberschrieben: gesendet %1, empfangen %2")
                 .arg(character(cell.Sent), character(cell.Received));
  }
  if (cell.Corrected)
    facts << QStringLiteral("vom Decoder korrigiert zu %1").arg(character(cell.Character));
  if (cell.Uncorrectable) facts << QStringLiteral("Wort nicht korrigierbar");
  if (cell.Differs) facts << QStringLiteral("weicht vom gesendeten Zeichen ab");
  if (!cell.InAlphabet) {
    facts << QStringLiteral(
        "nicht im Alphabet: z\u00e4hlt in den Pr\u00fcfzeichen wie ein "
        "Leerzeichen");
  }
  return facts;
}

}  // namespace

TBlockModel::TBlockModel(const TCodingPipeline& pipeline, QObject* parent)
    : QAbstractTableModel(parent), Table_(pipeline) {
  Refresh();
}

void TBlockModel::Refresh() {
  // The shape may change only between these two calls: views drop their indexes on the reset and
  // ask for the new counts after it.
  beginResetModel();
  Rows_ = static_cast<int>(Table_.Rows());
  Decoded_ = Table_.Stage() == TBlockStage::Decoded;
  // No rows also means no columns, so an empty table shows no headers. Seven positions give 7
  // columns, and 8 after decoding, with the verdict at index 7.
  Columns_ = Rows_ == 0 ? 0 : static_cast<int>(Table_.Columns()) + (Decoded_ ? 1 : 0);
  // The highlight belongs to the interleaved stage alone. Clearing it inside the reset needs no
  // dataChanged of its own.
  if (Table_.Stage() != TBlockStage::Interleaved) ReadColumn_.reset();
  endResetModel();
}

std::optional<int> TBlockModel::VerdictColumn() const {
  if (!Decoded_ || Rows_ == 0) return std::nullopt;
  return Columns_ - 1;
}

void TBlockModel::SetReadColumn(std::optional<int> column) {
  // With no verdict column and no column asked for, both sides are empty and compare equal; the
  // reset then changes nothing.
  if (Table_.Stage() != TBlockStage::Interleaved || VerdictColumn() == column) column.reset();
  if (column == ReadColumn_) return;
  // The new value is stored before the signals go out, because a view may call data() while
  // handling them. Going from column 2 to 3 emits twice: 2 loses the colour, 3 gains it.
  const std::optional<int> before = std::exchange(ReadColumn_, column);
  for (const std::optional<int>& changed : {before, column}) {
    if (changed && Rows_ > 0) {
      emit dataChanged(index(0, *changed), index(Rows_ - 1, *changed),
                       {Qt::BackgroundRole, ReadColumnRole});
    }
  }
}

int TBlockModel::rowCount(const QModelIndex& parent) const {
  // A table has no children, so a valid parent gets 0 here and in columnCount.
  return parent.isValid() ? 0 : Rows_;
}

int TBlockModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns_;
}

Qt::ItemFlags TBlockModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TBlockModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Rows_ || index.column() >= Columns_) return {};
  // An empty optional equals no number, so before decoding this branch is not taken. It gives no
  // value for CheckRole, and TBlockDelegate recognises the verdict column by exactly that.
  if (VerdictColumn() == index.column()) {
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
      case Qt::ToolTipRole:
        return ToQString(Table_.RowVerdict(static_cast<std::size_t>(index.row())));
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      default:
        return {};
    }
  }
  return CellData(index, role);
}

QVariant TBlockModel::CellData(const QModelIndex& index, int role) const {
  const TCellPlace place{static_cast<std::size_t>(index.row()),
                         static_cast<std::size_t>(index.column())};
  // These roles depend on the column alone and are answered before the cell is fetched. CheckRole
  // thus has a value even where no character is present, and the delegate does not mistake such a
  // cell for a verdict.
  switch (role) {
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    case CheckRole:
      return Table_.IsCheckColumn(place.Column);
    case ReadColumnRole:
      return ReadColumn_ == index.column();
    default:
      break;
  }
  const TBlockCell cell = Table_.Cell(place);
  // An absent cell has no text and no background, not even the read column's colour.
  if (!cell.Present) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Shown(cell.Character);
    case Qt::AccessibleTextRole:
      return (QStringList{Spoken(cell.Character)} + Facts(cell, true)).join(QStringLiteral(", "));
    case Qt::ToolTipRole:
      // Code words count from 1 and positions from 0, as in the headers: row 0, column 3 reads
      // "Codewort 1, Stelle 3".
      return (QStringList{QStringLiteral("Codewort %1, Stelle %2 (%3)")
                              .arg(place.Row + 1)
                              .arg(place.Column)
                              .arg(Kind(cell.Check))} +
              Facts(cell, false))
          .join(QLatin1Char('\n'));
    case Qt::BackgroundRole:
      // The last mark in painting order gives the colour, and a mark takes precedence over the
      // read column.
      if (cell.Marks.Count > 0) return MarkColour(cell.Marks.Kinds[cell.Marks.Count - 1]);
      if (ReadColumn_ == index.column()) return ReadColumnColour;
      return {};
    case SendNumberRole:
      return static_cast<qlonglong>(cell.SendNumber);
    case MarksRole: {
      QList<int> kinds;
      for (std::size_t k = 0; k < cell.Marks.Count; ++k)
        kinds.append(static_cast<int>(cell.Marks.Kinds[k]));
      // The delegate unpacks this as QList<int>, so the type must stay the same on both sides.
      return QVariant::fromValue(kinds);
    }
    case InAlphabetRole:
      return cell.InAlphabet;
    default:
      return {};
  }
}

QVariant TBlockModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) return ColumnHeader(section, role);
  if (section < 0 || section >= Rows_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return section + 1;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
      return QStringLiteral("Codewort %1").arg(section + 1);
    default:
      return {};
  }
}

QVariant TBlockModel::ColumnHeader(int section, int role) const {
  if (section < 0 || section >= Columns_) return {};
  if (VerdictColumn() == section) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
      return QStringLiteral("Ergebnis");
    if (role == Qt::ToolTipRole) return QStringLiteral("Wie der Decoder das Wort beurteilt hat");
    return {};
  }
  const bool check = Table_.IsCheckColumn(static_cast<std::size_t>(section));
  switch (role) {
    case Qt::DisplayRole:
      // The number is the position in the whole word, not within its kind: if columns 0 and 1 are
      // check positions, the headers read P0, P1, D2.
      return (check ? QStringLiteral("P") : QStringLiteral("D")) + QString::number(section);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
      return QStringLiteral("Stelle %1, %2").arg(section).arg(Kind(check));
    case CheckRole:
      return check;
    default:
      return {};
  }
}

}  // namespace korvalin
