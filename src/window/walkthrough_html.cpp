/*
 * Builds HTML fragments by joining strings. Both RunHtml and TableHtml pass their texts through
 * Escaped before putting tags around them, so a "<" in a text shows as a character and cannot open
 * a tag.
 */
#include "walkthrough_html.h"

namespace korvalin {

QString Escaped(const std::u32string& text) {
  return QString::fromStdU32String(text).toHtmlEscaped();
}

QString RunHtml(const TRun& run) {
  const QString text = Escaped(run.Text);
  switch (run.Style) {
    case TRunStyle::Index:
      return QStringLiteral("<sub>") + text + QStringLiteral("</sub>");
    case TRunStyle::Power:
      return QStringLiteral("<sup>") + text + QStringLiteral("</sup>");
    case TRunStyle::Strong:
      return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    case TRunStyle::Plain:
      break;
  }
  return text;
}

QString TableHtml(const TTable& table) {
  QString html = QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
      "style=\"border-collapse:collapse\">");
  for (std::size_t r = 0; r < table.size(); ++r) {
    html += QStringLiteral("<tr>");
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      // The corner cell is a head by both tests. Each row is walked by its own length, so rows may
      // differ in length.
      const bool head = r == 0 || c == 0;
      html += head ? QStringLiteral("<th>") : QStringLiteral("<td align=\"center\">");
      html += Escaped(table[r][c]);
      html += head ? QStringLiteral("</th>") : QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace korvalin
