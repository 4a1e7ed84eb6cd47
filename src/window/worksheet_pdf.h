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

// One sheet as HTML for QTextDocument: the student's page or the teacher's solutions.
QString WorksheetHtml(const std::vector<TTask>& sheet, int sheet_count);
QString SolutionsHtml(const std::vector<TTask>& sheet, int sheet_count);

enum class TSheetPart { Worksheets, Solutions };

// Writes every sheet of `sheets` as PDF to `device`, each starting on a new A4 page. Needs a
// QGuiApplication (the offscreen platform will do), no display. Returns false when the PDF could
// not be written.
bool WriteSheetsPdf(QIODevice& device, const TClassSet& sheets, TSheetPart part);

}  // namespace korvalin
