#pragma once
// A class set laid out as A4 pages: the students' sheets (the tasks, room to write, the tables a
// task needs, no solution) and the teacher's solutions (every task's full working and its
// answers). Everything on a page comes from the tasks, so the same class set gives the same text.

#include <QString>
#include <vector>

#include "task.h"

class QIODevice;

namespace korvalin {

using TClassSet = std::vector<std::vector<TTask>>;

// The header line of a sheet: its number, the seed, the task kinds and the level, all a teacher
// needs to write the same sheet again.
QString SheetHeader(const std::vector<TTask>& sheet, int sheet_count);

// One sheet as its pages show it: the header line, repeated on each page of the sheet, and the
// blocks of HTML (for QTextDocument) that follow it, each kept whole on one page.
struct TSheetLayout {
  QString Header;
  std::vector<QString> Blocks;
};

// The student's sheet: room for a name, each task with a box for every answer and room for the
// working, then the alphabet and the squares modulo 31 if a task needs them. No answer.
TSheetLayout WorksheetLayout(const std::vector<TTask>& sheet, int sheet_count);
// The teacher's solutions: each task with its full working, step by step, and its answers.
TSheetLayout SolutionsLayout(const std::vector<TTask>& sheet, int sheet_count);

enum class TSheetPart { Worksheets, Solutions };

// Writes every sheet of `sheets` as PDF to `device`, each starting on a new A4 page. Needs a
// QGuiApplication (the offscreen platform will do), no display. Returns false when the PDF could
// not be written.
bool WriteSheetsPdf(QIODevice& device, const TClassSet& sheets, TSheetPart part);

}  // namespace korvalin
