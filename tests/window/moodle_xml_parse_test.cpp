// The Moodle file of a class set, read back by a real XML parser (Qt's): it is well-formed, holds
// one cloze question per task in the order of the sheets, and each question's cloze fields give
// back exactly the task's answers. 1,000 tasks of every kind and level.

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "moodle_xml.h"
#include "task.h"

namespace korvalin {
namespace {

// A question as the parser reads it.
struct TReadQuestion {
  std::string Type;
  std::string Name;
  std::string Text;
  std::string Feedback;
};

// The questions of a Moodle file; a test failure where the file is not well-formed XML.
std::vector<TReadQuestion> ReadQuestions(const std::string& xml) {
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  std::vector<TReadQuestion> questions;
  std::string element;  // the child of <question> being read
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const QString name = reader.name().toString();
      if (name == QLatin1String("question")) {
        questions.push_back(
            {reader.attributes().value("type").toString().toStdString(), {}, {}, {}});
      } else if (name == QLatin1String("name") || name == QLatin1String("questiontext") ||
                 name == QLatin1String("generalfeedback")) {
        element = name.toStdString();
      } else if (name == QLatin1String("text") && !questions.empty()) {
        const std::string text = reader.readElementText().toStdString();
        TReadQuestion& question = questions.back();
        (element == "name"           ? question.Name
         : element == "questiontext" ? question.Text
                                     : question.Feedback) = text;
      }
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line "
                                  << reader.lineNumber();
  return questions;
}

// The answers of the cloze fields {1:TYPE:=ANSWER...} of a question text, with the backslash
// escapes undone, and the type of each field.
std::vector<std::pair<std::string, std::string>> ClozeFields(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (std::size_t at = text.find("{1:"); at != std::string::npos; at = text.find("{1:", at)) {
    const std::size_t type_end = text.find(":=", at);
    std::string type = text.substr(at + 3, type_end - at - 3);
    std::string answer;
    std::size_t i = type_end + 2;
    for (; i < text.size() && text[i] != '}'; ++i) {
      if (text[i] == '\\') ++i;
      answer += text[i];
    }
    if (type == "NUMERICAL") answer = answer.substr(0, answer.rfind(":0"));
    fields.emplace_back(type, answer);
    at = i;
  }
  return fields;
}

std::string HtmlUnescaped(std::string text) {
  for (const auto& [entity, ch] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + ch.size()))
      text.replace(at, entity.size(), ch);
  }
  return text;
}

TEST(MoodleXmlParse, EveryTaskOfEveryKindAndLevelIsOneQuestionWithItsAnswers) {
  for (int level = 1; level <= 3; ++level) {
    // Five sets of 200 copies: 1,000 tasks of each kind at this level.
    std::vector<std::vector<TTask>> sheets;
    for (std::uint64_t set = 0; set < 5; ++set) {
      auto more = MakeClassSet({{}, level, 1000 * set + static_cast<std::uint64_t>(level), 200});
      sheets.insert(sheets.end(), more.begin(), more.end());
    }
    const std::vector<TReadQuestion> questions = ReadQuestions(MoodleXml(sheets));
    ASSERT_EQ(questions.size(), sheets.size() * AllTaskKinds.size());
    std::size_t q = 0;
    for (const auto& sheet : sheets) {
      for (const TTask& task : sheet) {
        const TReadQuestion& question = questions[q++];
        EXPECT_EQ(question.Type, "cloze");
        EXPECT_EQ(question.Name, std::string(TaskKindName(task.Kind)) + ", Stufe " +
                                     std::to_string(level) + ", Seed " + std::to_string(task.Seed) +
                                     ", Blatt " + std::to_string(task.Sheet));
        EXPECT_NE(HtmlUnescaped(question.Text).find(task.Statement), std::string::npos);
        EXPECT_NE(HtmlUnescaped(question.Feedback).find(task.Working.back()), std::string::npos);
        const auto fields = ClozeFields(question.Text);
        ASSERT_EQ(fields.size(), task.Answers.size()) << question.Text;
        for (std::size_t i = 0; i < fields.size(); ++i) {
          EXPECT_EQ(fields[i].first, task.Answers[i].Numeric ? "NUMERICAL" : "SHORTANSWER");
          EXPECT_EQ(fields[i].second, task.Answers[i].Value) << question.Text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvalin
