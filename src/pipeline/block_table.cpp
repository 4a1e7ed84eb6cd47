/*
 * Shows the texts of a coding pipeline as a table with one code word per row and one character per
 * column. Answers are worked out from Pipeline_ at the time of the call, so they follow its
 * current stage. Stage decides which text fills the rows and whether decoding reports may be used;
 * Cell, RowOutcome and RowVerdict build on that. WordIndex decides whether a cell exists, and the
 * remaining index methods translate between cells and positions in the row text, the sending order
 * and the data text.
 */
#include "block_table.h"

#include <algorithm>

namespace korvalin {

namespace {

std::u32string Number(std::size_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// Where column `column` of a text of `length` characters, written in rows of `k`, begins when
// the text is read column by column: the columns before it, each one row long, minus one for
// each of them that misses the last, shorter row.
std::size_t ColumnStart(std::size_t length, std::size_t k, std::size_t column) {
  // With 25 characters in rows of 10 there are 3 rows and 5 full columns, so column 7 starts at
  // 7·3 − 2 = 19. The length must not be 0, or rows − 1 would wrap around.
  const std::size_t rows = (length + k - 1) / k;
  const std::size_t full_columns = length - (rows - 1) * k;
  return column * rows - (column > full_columns ? column - full_columns : 0);
}

}  // namespace

bool TCellMarks::Has(TMarkKind kind) const noexcept {
  // Searches just the first Count entries; what lies behind them is not part of the set.
  return std::find(Kinds.begin(), Kinds.begin() + Count, kind) != Kinds.begin() + Count;
}

// The counts are compared first, so the same number of entries is valid on both sides. Order
// matters: the same marks stored in another order compare unequal.
bool TCellMarks::operator==(const TCellMarks& other) const noexcept {
  return Count == other.Count &&
         std::equal(Kinds.begin(), Kinds.begin() + Count, other.Kinds.begin());
}

// The pipeline's stage names the step that comes next, so the table's stage is the result of the
// step before it. Encode is ambiguous, since it is the next step both before the first run and
// after a finished one; the code text tells them apart, being empty in the first case.
TBlockStage TBlockTable::Stage() const {
  if (Pipeline_.CodeText().empty()) return TBlockStage::Empty;
  switch (Pipeline_.Stage()) {
    case TStage::Interleave:
      return TBlockStage::Sent;
    case TStage::Deinterleave:
      return TBlockStage::Interleaved;
    case TStage::Decode:
      return TBlockStage::Received;
    case TStage::Encode:
      break;
  }
  return TBlockStage::Decoded;
}

// From Received on, the rows show the text that arrived, which may differ from the code text in
// its characters; before that they show what was encoded.
const std::u32string& TBlockTable::RowText() const {
  const TBlockStage stage = Stage();
  return stage == TBlockStage::Received || stage == TBlockStage::Decoded
             ? Pipeline_.DeinterleavedText()
             : Pipeline_.CodeText();
}

std::size_t TBlockTable::Rows() const {
  const std::size_t n = Columns();
  return (RowText().size() + n - 1) / n;
}

// The last piece may be shorter than a full word, and a row past the end gives an empty view. The
// view points into `text`, which must outlive it.
std::u32string_view TBlockTable::WordOf(const std::u32string& text, std::size_t row) const {
  const std::size_t start = row * Columns();
  if (start >= text.size()) return {};
  return std::u32string_view(text).substr(start, Columns());
}

// Null before decoding has finished and for rows without a report, so callers test the pointer
// before using it.
const TWordReport* TBlockTable::ReportOf(std::size_t row) const {
  if (Stage() != TBlockStage::Decoded) return nullptr;
  const std::vector<TWordReport>& reports = Pipeline_.WordReports();
  return row < reports.size() ? &reports[row] : nullptr;
}

std::u32string TBlockTable::CorrectedWord(std::size_t row) const {
  std::u32string word(WordOf(Pipeline_.DeinterleavedText(), row));
  const TWordReport* report = ReportOf(row);
  if (report == nullptr || !report->Corrected()) return word;
  for (std::size_t k = 0; k < report->LocatedCount; ++k) {
    const TLocatedError& error = report->Located[k];
    // A located error is undone by subtracting its magnitude from the received symbol. The
    // position is checked because the last word may be cut short.
    if (error.Pos < word.size()) word[error.Pos] = AddToSymbol(word[error.Pos], -error.Mag);
  }
  return word;
}

TBlockCell TBlockTable::Cell(TCellPlace place) const {
  TBlockCell cell;
  const std::optional<std::size_t> at = WordIndex(place);
  if (!at) return cell;
  const TBlockStage stage = Stage();
  const std::u32string& code = Pipeline_.CodeText();
  cell.Present = true;
  cell.Check = IsCheckColumn(place.Column);
  // The received text sets which cells exist, so a position beyond the sent text is possible and
  // gets 0.
  cell.Sent = *at < code.size() ? code[*at] : 0;
  cell.Character = cell.Sent;
  if (stage == TBlockStage::Interleaved || stage == TBlockStage::Received ||
      stage == TBlockStage::Decoded) {
    // Numbers shown to the reader count from 1, which leaves 0 to mean that there is no send
    // position.
    const std::optional<std::size_t> send = SendIndex(place);
    cell.SendNumber = send ? *send + 1 : 0;
  }
  if (stage == TBlockStage::Received || stage == TBlockStage::Decoded) {
    cell.Received = Pipeline_.DeinterleavedText()[*at];
    cell.Character = cell.Received;
    // As the main window marks the de-interleaved box: by the character, not by its symbol.
    cell.Overtyped = cell.Received != cell.Sent;
  }
  TCellMarks& marks = cell.Marks;
  if (const TWordReport* report = ReportOf(place.Row)) {
    cell.Uncorrectable = OutcomeOf(*report) == TWordOutcome::NotCorrectable;
    if (report->Corrected()) {
      for (std::size_t k = 0; k < report->LocatedCount; ++k) {
        const TLocatedError& error = report->Located[k];
        if (error.Pos != place.Column) continue;
        cell.Corrected = true;
        cell.Character = AddToSymbol(cell.Received, -error.Mag);
      }
    }
    // Compares the final character, after any correction, with the sent one. This also catches a
    // decoder that changed a correct character, which Overtyped alone would not show.
    cell.Differs = cell.Character != cell.Sent;
  }
  // The marks are always appended in this order, which keeps equal sets equal under operator==.
  if (cell.Uncorrectable) marks.Kinds[marks.Count++] = TMarkKind::Uncorrectable;
  if (cell.Overtyped) marks.Kinds[marks.Count++] = TMarkKind::Damaged;
  if (cell.Corrected) marks.Kinds[marks.Count++] = TMarkKind::Corrected;
  if (cell.Differs) marks.Kinds[marks.Count++] = TMarkKind::WrongOutput;
  cell.InAlphabet = InAlphabet(cell.Character);
  return cell;
}

TWordOutcome TBlockTable::RowOutcome(std::size_t row) const {
  const TWordReport* report = ReportOf(row);
  if (report == nullptr) return TWordOutcome::NotDecoded;
  const std::u32string_view sent = WordOf(Pipeline_.CodeText(), row);
  const std::u32string_view received = WordOf(Pipeline_.DeinterleavedText(), row);
  // A piece shorter than a code word was not decoded; comparing it with the whole sent word
  // would say nothing more than "not correctable".
  if (received.size() < Columns() || sent.size() < Columns()) return OutcomeOf(*report);
  // Comparing the corrected word with the sent one is what can reveal a wrong correction; the
  // report alone knows only what the decoder saw.
  return ClassifyWord(Pipeline_.RunCode(), *report, received, CorrectedWord(row), sent);
}

std::u32string TBlockTable::RowVerdict(std::size_t row) const {
  const TWordOutcome outcome = RowOutcome(row);
  std::u32string verdict(OutcomeWords(outcome));
  const TWordReport* report = ReportOf(row);
  if (report == nullptr) return verdict;
  if (outcome == TWordOutcome::NotCorrectable) {
    verdict += U": " + std::u32string(ReasonWords(report->Verdict));
  } else if (report->Corrected()) {
    std::array<std::size_t, 2> places = {report->Located[0].Pos, report->Located[1].Pos};
    // The decoder's order of the two places is not relied on: 7 and 3 are written as "Stellen 3
    // und 7".
    if (report->LocatedCount == 2 && places[1] < places[0]) std::swap(places[0], places[1]);
    verdict += report->LocatedCount == 2
                   ? U": Stellen " + Number(places[0]) + U" und " + Number(places[1])
                   : U": Stelle " + Number(places[0]);
  }
  return verdict;
}

// The column is checked first, because a column past the end would otherwise run into the next
// row's characters.
std::optional<std::size_t> TBlockTable::WordIndex(TCellPlace place) const {
  if (Stage() == TBlockStage::Empty || place.Column >= Columns()) return std::nullopt;
  const std::size_t at = place.Row * Columns() + place.Column;
  if (at >= RowText().size()) return std::nullopt;
  return at;
}

// Bounds are taken from the code text, so an empty one yields no index at any stage.
std::optional<std::size_t> TBlockTable::SendIndex(TCellPlace place) const {
  const std::size_t length = Pipeline_.CodeText().size();
  const std::size_t n = Columns();
  if (place.Column >= n || place.Row * n + place.Column >= length) return std::nullopt;
  return ColumnStart(length, n, place.Column) + place.Row;
}

std::optional<std::size_t> TBlockTable::DataIndex(TCellPlace place) const {
  if (!WordIndex(place) || IsCheckColumn(place.Column)) return std::nullopt;
  // With 8 data characters and 4 check columns, for instance, row 1, column 6 is data character 8
  // + 6 − 4 = 10.
  return place.Row * Pipeline_.RunDataLength() + place.Column - CheckColumns();
}

std::optional<TCellPlace> TBlockTable::CellOfSendIndex(std::size_t index) const {
  const std::size_t length = Pipeline_.CodeText().size();
  const std::size_t n = Columns();
  if (index >= length || Stage() == TBlockStage::Empty) return std::nullopt;
  const std::size_t rows = (length + n - 1) / n;
  const std::size_t full_columns = length - (rows - 1) * n;
  TCellPlace place;
  // Reverses ColumnStart. For 25 characters in 10 columns the first 15 positions fall in the 5
  // full columns; position 19 is 4 into the shorter ones, giving row 0, column 5 + 4 / 2 = 7. With
  // a single row all columns are full, so the division by rows − 1 is never reached with 0.
  if (index < full_columns * rows) {
    place = {index % rows, index / rows};
  } else {
    const std::size_t rest = index - full_columns * rows;
    place = {rest % (rows - 1), full_columns + rest / (rows - 1)};
  }
  // The place was computed from the code text, so it is checked again against the text that now
  // fills the rows.
  if (!WordIndex(place)) return std::nullopt;
  return place;
}

std::optional<TCellPlace> TBlockTable::CellOfWordIndex(std::size_t index) const {
  const TCellPlace place{index / Columns(), index % Columns()};
  if (!WordIndex(place)) return std::nullopt;
  return place;
}

std::optional<TCellPlace> TBlockTable::CellOfDataIndex(std::size_t index) const {
  const std::size_t data_length = Pipeline_.RunDataLength();
  // Reverses DataIndex by skipping the check columns: in the same example, 10 gives row 1 and
  // column 4 + 2 = 6.
  const TCellPlace place{index / data_length, CheckColumns() + index % data_length};
  if (!WordIndex(place)) return std::nullopt;
  return place;
}

}  // namespace korvalin
