#pragma once
// The run as the board picture: the code words as rows of a table, one column per position of
// a word. Everything a cell or a row shows is computed here, on demand from the pipeline's texts
// and reports, for the one cell or row asked for: a table over a million characters costs
// nothing until a cell is looked at, and each look costs the same on a text of any length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pipeline.h"
#include "repair_marks.h"
#include "word_outcome.h"

namespace korvalin {

// What the rows hold, after the step of the run that came last.
enum class TBlockStage : std::uint8_t {
  Empty,        // no run yet: no rows
  Sent,         // after "Codieren": the code words as they are sent
  Interleaved,  // after "Interleaving": the same words, each cell with its place in the sent text
  Received,     // after "Interleaving retour": the words as they arrived
  Decoded,      // after "Decodieren": the words as the decoder left them
};

// A cell of the table: row `Row` is code word Row + 1, column `Column` is its position.
struct TCellPlace {
  std::size_t Row = 0;
  std::size_t Column = 0;
  bool operator==(const TCellPlace&) const = default;
};

// The marks of a cell, in the order the main window paints them (a later one on top).
struct TCellMarks {
  std::array<TMarkKind, 4> Kinds{};
  std::uint8_t Count = 0;
  bool Has(TMarkKind kind) const noexcept;
  bool operator==(const TCellMarks& other) const noexcept;
};

struct TBlockCell {
  bool Present = false;    // false behind the end of a last, shorter word: the cell stays empty
  char32_t Character = 0;  // what the cell shows in this stage
  char32_t Sent = 0;       // the character that was sent at this place
  char32_t Received = 0;   // the character that arrived here (from "Interleaving retour" on)
  bool Check = false;      // a check position (the first of each word), else a data position
  bool InAlphabet = true;  // false: the character counts as the blank's symbol in the checks
  // The 1-based place of the cell's character in the interleaved text; 0 before "Interleaving".
  std::size_t SendNumber = 0;
  bool Overtyped = false;      // arrived different from what was sent
  bool Corrected = false;      // the decoder changed it
  bool Uncorrectable = false;  // its word was found not correctable
  bool Differs = false;        // after decoding it still differs from what was sent
  TCellMarks Marks;
};

class TBlockTable {
 public:
  // Reads `pipeline`, which must outlive the table; always shows its current state.
  explicit TBlockTable(const TCodingPipeline& pipeline) : Pipeline_(pipeline) {}

  TBlockStage Stage() const;
  // The code words of the shown text (a last, shorter piece included) and their length.
  std::size_t Rows() const;
  std::size_t Columns() const { return Pipeline_.RunCodeLength(); }
  std::size_t CheckColumns() const { return Pipeline_.RunCodeLength() - Pipeline_.RunDataLength(); }
  bool IsCheckColumn(std::size_t column) const { return column < CheckColumns(); }

  // The cell at a place; an absent cell outside the table.
  TBlockCell Cell(TCellPlace place) const;
  // How the row's word ended; NotDecoded before "Decodieren".
  TWordOutcome RowOutcome(std::size_t row) const;
  // The row's verdict in words ("richtig korrigiert: Stelle 3"); empty before "Decodieren".
  std::u32string RowVerdict(std::size_t row) const;

  // The 0-based place of a cell's character in the interleaved text (as it was sent); no value
  // for a place outside the sent text.
  std::optional<std::size_t> SendIndex(TCellPlace place) const;
  // The index of a cell's character in the code word box and the de-interleaved box.
  std::optional<std::size_t> WordIndex(TCellPlace place) const;
  // The index of a cell's character in the input and output texts: data positions only.
  std::optional<std::size_t> DataIndex(TCellPlace place) const;

  // The cell of character `index` of the interleaved text, of the code word or de-interleaved
  // text, and of the input or output text; no value outside the table.
  std::optional<TCellPlace> CellOfSendIndex(std::size_t index) const;
  std::optional<TCellPlace> CellOfWordIndex(std::size_t index) const;
  std::optional<TCellPlace> CellOfDataIndex(std::size_t index) const;

  // The text that the rows are cut from in this stage: the code words until they are sent back,
  // the de-interleaved text after.
  const std::u32string& RowText() const;

 private:
  // The word of row `row` of `text`, as far as `text` reaches.
  std::u32string_view WordOf(const std::u32string& text, std::size_t row) const;
  // The row's word after the decoder's corrections (the received word where it made none).
  std::u32string CorrectedWord(std::size_t row) const;
  const TWordReport* ReportOf(std::size_t row) const;

  const TCodingPipeline& Pipeline_;
};

}  // namespace korvalin
