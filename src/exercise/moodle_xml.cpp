#include "moodle_xml.h"

#include "task_text.h"

namespace korvalin {

namespace {

// Text inside an XML element or attribute.
std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// HTML inside a CDATA section. The text is escaped as HTML first, so it holds no ">" of its own;
// the split of "]]>" guards the markup around it.
std::string Cdata(std::string_view html) {
  std::string out = "<![CDATA[";
  std::size_t from = 0;
  for (std::size_t at = html.find("]]>"); at != std::string_view::npos;
       at = html.find("]]>", from)) {
    out += html.substr(from, at + 2 - from);
    out += "]]><![CDATA[";
    from = at + 2;
  }
  out += html.substr(from);
  out += "]]>";
  return out;
}

// An answer inside a cloze field: the characters that end or split a field, or that Moodle reads
// as markup or as a wildcard, get a backslash.
std::string ClozeEscaped(std::string_view answer) {
  std::string out;
  for (const char ch : answer) {
    if (ch == '}' || ch == '#' || ch == '~' || ch == '/' || ch == '"' || ch == '\\' || ch == '*')
      out += '\\';
    out += ch;
  }
  return out;
}

std::string Field(const TTaskAnswer& answer) {
  if (answer.Numeric) return "{1:NUMERICAL:=" + answer.Value + ":0}";
  return "{1:SHORTANSWER:=" + ClozeEscaped(answer.Value) + "}";
}

std::string QuestionName(const TTask& task) {
  return std::string(TaskKindName(task.Kind)) + ", Stufe " + Number(task.Level) + ", Seed " +
         std::to_string(task.Seed) + ", Blatt " + Number(task.Sheet);
}

std::string QuestionHtml(const TTask& task) {
  std::string html = "<p><b>" + XmlEscaped(task.Title) + "</b>";
  if (!task.CodeName.empty()) html += " (" + XmlEscaped(task.CodeName) + ")";
  html += "</p>\n<p>" + XmlEscaped(task.Statement) + "</p>\n<p>";
  for (std::size_t i = 0; i < task.Answers.size(); ++i) {
    if (i > 0) html += "<br>\n";
    html += XmlEscaped(task.Answers[i].Question) + ": " + Field(task.Answers[i]);
  }
  return html + "</p>";
}

// The working as the general feedback, shown after the attempt. The cells of a table line are
// separated by tabs, which HTML would fold into one blank: they become wide spaces.
std::string WorkingHtml(const TTask& task) {
  std::string html = "<p>";
  for (std::size_t i = 0; i < task.Working.size(); ++i) {
    if (i > 0) html += "<br>\n";
    for (const char ch : XmlEscaped(task.Working[i]))
      html += ch == '\t' ? std::string("&emsp;") : std::string(1, ch);
  }
  return html + "</p>";
}

}  // namespace

std::string MoodleXml(const std::vector<std::vector<TTask>>& sheets) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (const auto& tasks : sheets) {
    for (const TTask& task : tasks) {
      xml += "  <question type=\"cloze\">\n";
      xml += "    <name><text>" + XmlEscaped(QuestionName(task)) + "</text></name>\n";
      xml += "    <questiontext format=\"html\"><text>" + Cdata(QuestionHtml(task)) +
             "</text></questiontext>\n";
      xml += "    <generalfeedback format=\"html\"><text>" + Cdata(WorkingHtml(task)) +
             "</text></generalfeedback>\n";
      xml += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
      xml += "  </question>\n";
    }
  }
  return xml + "</quiz>\n";
}

}  // namespace korvalin
