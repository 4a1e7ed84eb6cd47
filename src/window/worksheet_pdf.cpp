#include "worksheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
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

// The working as the Rechenweg window lays it out: a line after a blank one heads a step, and
// lines with tabs are the rows of a step's table.
QString WorkingHtml(const std::vector<std::string>& lines) {
  QString html;
  bool heading = true;
  bool in_table = false;
  for (const std::string& line : lines) {
    const bool row = line.find('\t') != std::string::npos;
    if (in_table && !row) html += QStringLiteral("</table>");
    if (line.empty()) {
      heading = true;
      in_table = false;
      continue;
    }
    if (row) {
      if (!in_table) {
        html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
            "style=\"border-collapse:collapse; margin:2px 0\">");
      }
      in_table = true;
      html += QStringLiteral("<tr>");
      bool head = true;
      for (const QString& cell : Text(line).split(QLatin1Char('\t'))) {
        html += (head ? QStringLiteral("<th>") : QStringLiteral("<td align=\"center\">")) +
                cell.toHtmlEscaped() + (head ? QStringLiteral("</th>") : QStringLiteral("</td>"));
        head = false;
      }
      html += QStringLiteral("</tr>");
    } else {
      in_table = false;
      html += (heading ? QStringLiteral("<p style=\"margin:6px 0 0 0\"><i>")
                       : QStringLiteral("<p style=\"margin:0\">")) +
              Html(line) + (heading ? QStringLiteral("</i></p>") : QStringLiteral("</p>"));
    }
    heading = false;
  }
  if (in_table) html += QStringLiteral("</table>");
  return html;
}

QString Page(const QString& header, const QString& body) {
  return QStringLiteral("<html><body><p style=\"font-size:9pt\">") + header.toHtmlEscaped() +
         QStringLiteral("</p>") + body + QStringLiteral("</body></html>");
}

}  // namespace

QString SheetHeader(const std::vector<TTask>& sheet, int sheet_count) {
  if (sheet.empty()) return {};
  const TTask& first = sheet.front();
  return QStringLiteral("Arbeitsblatt %1 von %2 \u00b7 Seed %3 \u00b7 Aufgaben: %4 \u00b7 Stufe %5")
      .arg(first.Sheet)
      .arg(sheet_count)
      .arg(first.Seed)
      .arg(KindList(sheet))
      .arg(first.Level);
}

QString WorksheetHtml(const std::vector<TTask>& sheet, int sheet_count) {
  QString body =
      QStringLiteral("<p>Name: ______________________________ &nbsp; Datum: ______________</p>");
  bool alphabet = false;
  bool squares = false;
  for (const TTask& task : sheet) {
    body += TaskHeading(task) + Statement(task) + AnswerRoom(task);
    alphabet = alphabet || task.NeedsAlphabet;
    squares = squares || task.NeedsSquares;
  }
  if (alphabet) body += AlphabetTable();
  if (squares) body += SquaresTable();
  return Page(SheetHeader(sheet, sheet_count), body);
}

QString SolutionsHtml(const std::vector<TTask>& sheet, int sheet_count) {
  QString body = QStringLiteral("<h2>L\u00f6sungen</h2>");
  for (const TTask& task : sheet) {
    body += TaskHeading(task) + Statement(task) + QStringLiteral("<p><b>Rechenweg</b></p>") +
            WorkingHtml(task.Working);
    body += QStringLiteral("<p><b>Ergebnisse</b></p>");
    for (const TTaskAnswer& answer : task.Answers) {
      body += QStringLiteral("<p style=\"margin:0\">") + Html(answer.Question) +
              QStringLiteral(": <b>") + Html(answer.Value) + QStringLiteral("</b></p>");
    }
  }
  return Page(SheetHeader(sheet, sheet_count), body);
}

bool WriteSheetsPdf(QIODevice& device, const TClassSet& sheets, TSheetPart part) {
  QPdfWriter writer(&device);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("Korvalin"));
  writer.setTitle(part == TSheetPart::Worksheets ? QStringLiteral("Arbeitsbl\u00e4tter")
                                                 : QStringLiteral("L\u00f6sungen"));
  const QSizeF page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const int sheet_count = static_cast<int>(sheets.size());
  bool first_page = true;
  for (const std::vector<TTask>& sheet : sheets) {
    QTextDocument document;
    // Laid out with the writer's resolution, so that the pages break where they are printed.
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    document.setPageSize(page);
    document.setHtml(part == TSheetPart::Worksheets ? WorksheetHtml(sheet, sheet_count)
                                                    : SolutionsHtml(sheet, sheet_count));
    for (int p = 0; p < document.pageCount(); ++p) {
      if (!first_page && !writer.newPage()) return false;
      first_page = false;
      painter.save();
      const QRectF shown(0, p * page.height(), page.width(), page.height());
      painter.translate(0, -shown.top());
      document.drawContents(&painter, shown);
      painter.restore();
    }
  }
  return painter.end();
}

}  // namespace korvalin
