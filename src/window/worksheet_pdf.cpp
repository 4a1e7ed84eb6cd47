/*
 * Builds a class set as blocks of HTML and prints them as PDF pages. SheetHeader and the two
 * layout functions turn tasks into strings without touching a device; WriteSheetsPdf picks one of
 * the layouts, lays out each block as its own QTextDocument and stacks the blocks down the page.
 * Page breaks fall only between blocks, so whatever a layout puts into one string stays together.
 * Task texts are escaped while the blocks are built, but the header stays plain text until
 * WriteSheetsPdf escapes it.
 */
#include "worksheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <string_view>

#include "gf31.h"

namespace korvalin {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Html(std::string_view text) {
  return Text(text).toHtmlEscaped();
}

// One name per task in sheet order, so two tasks of the same kind name it twice. The names stay
// unescaped, because the whole header is escaped once when it is drawn; escaping here too would
// print "&amp;" for "&".
QString KindList(const std::vector<TTask>& sheet) {
  QStringList names;
  for (const TTask& task : sheet)
    names.append(Text(TaskKindName(task.Kind)));
  return names.join(QStringLiteral(", "));
}

QString TaskHeading(const TTask& task) {
  QString heading = QStringLiteral("Aufgabe %1: %2").arg(task.Number).arg(Html(task.Title));
  if (!task.CodeName.empty()) heading += QStringLiteral(" (") + Html(task.CodeName) + ')';
  return QStringLiteral("<h3>") + heading + QStringLiteral("</h3>");
}

QString Statement(const TTask& task) {
  return QStringLiteral("<p>") + Html(task.Statement) + QStringLiteral("</p>");
}

// The blank has no glyph of its own; the sheets write it as the open box that textbooks use.
QString SymbolCaption(int symbol) {
  const char32_t ch = CharOf(static_cast<TSymbol>(symbol));
  return ch == U' ' ? QStringLiteral("\u2423") : QString(QChar(static_cast<char16_t>(ch)));
}

// A table of the 31 symbols in two rows of 16 and 15, so that it fits the width of a page:
// `top(s)` above `bottom(s)` for every symbol s.
template <typename TTop, typename TBottom>
QString SymbolTable(const QString& top_caption, const QString& bottom_caption, TTop top,
                    TBottom bottom) {
  QString html;
  for (const auto& [first, last] : {std::pair{0, 15}, std::pair{16, 30}}) {
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
        "style=\"border-collapse:collapse; margin-bottom:6px\"><tr><th>");
    html += top_caption + QStringLiteral("</th>");
    for (int s = first; s <= last; ++s)
      html += QStringLiteral("<td align=\"center\">") + top(s) + QStringLiteral("</td>");
    html += QStringLiteral("</tr><tr><th>") + bottom_caption + QStringLiteral("</th>");
    for (int s = first; s <= last; ++s)
      html += QStringLiteral("<td align=\"center\">") + bottom(s) + QStringLiteral("</td>");
    html += QStringLiteral("</tr></table>");
  }
  return html;
}

QString AlphabetTable() {
  return QStringLiteral("<h3>Das Alphabet</h3>") +
         SymbolTable(QStringLiteral("Zeichen"), QStringLiteral("Zahl"), SymbolCaption,
                     [](int s) { return QString::number(s); }) +
         QStringLiteral("<p>\u2423 steht f\u00fcr das Leerzeichen.</p>");
}

// For x = 30 the square is 900 = 29 * 31 + 1, so the lower cell shows 1, the same as for x = 1.
QString SquaresTable() {
  return QStringLiteral("<h3>Die Quadrate modulo 31</h3>") +
         SymbolTable(
             QStringLiteral("x"), QStringLiteral("x\u00b2 mod 31"),
             [](int x) { return QString::number(x); },
             [](int x) { return QString::number(Reduce31(x * x)); });
}

// Room to write: one empty cell per answer, then a box for the working.
QString AnswerRoom(const TTask& task) {
  QString html = QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"7\" width=\"100%\" "
      "style=\"border-collapse:collapse\">");
  for (const TTaskAnswer& answer : task.Answers) {
    html += QStringLiteral("<tr><td width=\"45%\">") + Html(answer.Question) +
            QStringLiteral("</td><td>&nbsp;</td></tr>");
  }
  html += QStringLiteral("</table>");
  const int lines = task.Kind == TTaskKind::Zweifehler ? 7 : 4;
  html += QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" width=\"100%\" "
      "style=\"border-collapse:collapse; margin-top:6px\"><tr><td>Rechnung:");
  for (int i = 0; i < lines; ++i)
    html += QStringLiteral("<br>&nbsp;");
  return html + QStringLiteral("</td></tr></table>");
}

// The working as the Rechenweg window lays it out, one block per step: a line after a blank one
// heads a step, and lines with tabs are the rows of a step's table.
std::vector<QString> WorkingBlocks(const std::vector<std::string>& lines) {
  std::vector<QString> blocks;
  QString html;
  bool in_table = false;
  const auto close_table = [&] {
    if (in_table) html += QStringLiteral("</table>");
    in_table = false;
  };
  // Empty html means that no step is open, so blank lines at the start or several in a row add no
  // empty block. The table is closed first, so that its end tag lands in the block it began in.
  const auto close_step = [&] {
    close_table();
    if (!html.isEmpty()) blocks.push_back(html);
    html.clear();
  };
  for (const std::string& line : lines) {
    if (line.empty()) {
      close_step();
      continue;
    }
    // Must be read before anything is added, since html is empty only at the first line of a step.
    // The lines "A", "x\ty", "B", "", "C" give two blocks: A in italics, a table of one row and B;
    // then C in italics. A step that opens with a table row gets no italic heading.
    const bool heading = html.isEmpty();
    if (line.find('\t') != std::string::npos) {
      if (!in_table) {
        html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
            "style=\"border-collapse:collapse; margin:2px 0\">");
      }
      in_table = true;
      html += QStringLiteral("<tr>");
      bool head = true;
      // Empty parts are kept: "\t1\t2" gives an empty head cell and two centred cells, so the
      // columns stay aligned.
      for (const QString& cell : Text(line).split(QLatin1Char('\t'))) {
        html += (head ? QStringLiteral("<th>") : QStringLiteral("<td align=\"center\">")) +
                cell.toHtmlEscaped() + (head ? QStringLiteral("</th>") : QStringLiteral("</td>"));
        head = false;
      }
      html += QStringLiteral("</tr>");
    } else {
      close_table();
      html += heading
                  ? QStringLiteral("<p style=\"margin:0\"><i>") + Html(line) +
                        QStringLiteral("</i></p>")
                  : QStringLiteral("<p style=\"margin:0\">") + Html(line) + QStringLiteral("</p>");
    }
  }
  // The last step need not have a blank line behind it; without this call it would be lost.
  close_step();
  return blocks;
}

}  // namespace

QString SheetHeader(const std::vector<TTask>& sheet, int sheet_count) {
  if (sheet.empty()) return {};
  // Sheet number, seed and level are read from the first task alone, so the header is right only
  // while all tasks of the sheet agree on them.
  const TTask& first = sheet.front();
  return QStringLiteral("Arbeitsblatt %1 von %2 \u00b7 Seed %3 \u00b7 Aufgaben: %4 \u00b7 Stufe %5")
      .arg(first.Sheet)
      .arg(sheet_count)
      .arg(first.Seed)
      .arg(KindList(sheet))
      .arg(first.Level);
}

TSheetLayout WorksheetLayout(const std::vector<TTask>& sheet, int sheet_count) {
  TSheetLayout layout{SheetHeader(sheet, sheet_count), {}};
  layout.Blocks.push_back(
      QStringLiteral("<p>Name: ______________________________ &nbsp; Datum: ______________</p>"));
  bool alphabet = false;
  bool squares = false;
  for (const TTask& task : sheet) {
    layout.Blocks.push_back(TaskHeading(task) + Statement(task) + AnswerRoom(task));
    // The needs are gathered over all tasks, so each table appears at most once, behind the last
    // task.
    alphabet = alphabet || task.NeedsAlphabet;
    squares = squares || task.NeedsSquares;
  }
  if (alphabet) layout.Blocks.push_back(AlphabetTable());
  if (squares) layout.Blocks.push_back(SquaresTable());
  return layout;
}

TSheetLayout SolutionsLayout(const std::vector<TTask>& sheet, int sheet_count) {
  TSheetLayout layout{SheetHeader(sheet, sheet_count), {}};
  layout.Blocks.push_back(QStringLiteral("<h2>L\u00f6sungen</h2>"));
  for (const TTask& task : sheet) {
    layout.Blocks.push_back(TaskHeading(task) + Statement(task) +
                            QStringLiteral("<p><b>Rechenweg</b></p>"));
    // Each step is a block of its own, so a long working can run over several pages and breaks
    // only between steps.
    for (QString& step : WorkingBlocks(task.Working))
      layout.Blocks.push_back(std::move(step));
    QString results = QStringLiteral("<p><b>Ergebnisse</b></p>");
    for (const TTaskAnswer& answer : task.Answers) {
      results += QStringLiteral("<p style=\"margin:0\">") + Html(answer.Question) +
                 QStringLiteral(": <b>") + Html(answer.Value) + QStringLiteral("</b></p>");
    }
    layout.Blocks.push_back(results);
  }
  return layout;
}

bool WriteSheetsPdf(QIODevice& device, const TClassSet& sheets, TSheetPart part) {
  QPdfWriter writer(&device);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("Korvalin"));
  writer.setTitle(part == TSheetPart::Worksheets ? QStringLiteral("Arbeitsbl\u00e4tter")
                                                 : QStringLiteral("L\u00f6sungen"));
  // The area inside the margins, 174 by 267 mm, is about 2055 by 3153 pixels at 300 dpi. The
  // resolution has to be set before this, because the blocks are measured in the same pixels.
  const QSizeF page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // Laid out with the writer's resolution, so that a block is as tall as it will be printed.
  const auto laid_out = [&writer, &page](const QString& html) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&writer);
    document->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    document->setTextWidth(page.width());
    document->setHtml(html);
    return document;
  };
  const auto draw = [&painter](QTextDocument& document, qreal top) {
    // The contents are drawn from the painter's origin, so the origin moves down to the block;
    // without the restore the shifts of successive blocks would add up.
    painter.save();
    painter.translate(0, top);
    document.drawContents(&painter);
    painter.restore();
  };
  const int sheet_count = static_cast<int>(sheets.size());
  // Beginning to paint already opens the first page; a newPage for it as well would leave a blank
  // page in front.
  bool first_page = true;
  for (const std::vector<TTask>& sheet : sheets) {
    const TSheetLayout layout = part == TSheetPart::Worksheets
                                    ? WorksheetLayout(sheet, sheet_count)
                                    : SolutionsLayout(sheet, sheet_count);
    const std::unique_ptr<QTextDocument> header =
        laid_out(QStringLiteral("<p style=\"font-size:9pt\">") + layout.Header.toHtmlEscaped() +
                 QStringLiteral("</p>"));
    const qreal header_height = header->size().height();
    qreal top = page.height();  // the first block starts a page
    // With a page of 3150 pixels, a header of 100 and blocks of 1500, 1400 and 400, the first
    // block opens a page and ends at 1600, and the second ends at 3000. The third would end at
    // 3400, so it opens another page below a repeated header and ends at 500.
    for (const QString& html : layout.Blocks) {
      const std::unique_ptr<QTextDocument> block = laid_out(html);
      const qreal height = block->size().height();
      // A block is never split, so no text is drawn twice across a page break; one taller than
      // a page runs off its foot (no task's block is).
      if (top > header_height && top + height > page.height()) {
        if (!first_page && !writer.newPage()) return false;
        first_page = false;
        draw(*header, 0);
        top = header_height;
      }
      draw(*block, top);
      top += height;
    }
  }
  // Ending the painter finishes the document, so its result decides the return value too.
  return painter.end();
}

}  // namespace korvalin
