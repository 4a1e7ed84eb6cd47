// The Moodle file: one cloze question per task, answers written as cloze fields with the
// characters that Moodle reads as markup escaped, and the same bytes for the same class set.
// That the file parses as XML is shown with a real parser in the window tests.

#include "moodle_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "task.h"

namespace korvalin {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TTask HandMadeTask() {
  TTask task;
  task.Kind = TTaskKind::Einfehler;
  task.Level = 2;
  task.Seed = 123456789012345u;
  task.Sheet = 17;
  task.Title = "A < B & C > D";
  task.CodeName = "1-Fehler-Korrektur";
  task.Statement = "Wort \xE2\x80\x9EX]]>Y\xE2\x80\x9C";
  task.Answers = {
      {"S\xE2\x82\x80", "17", true}, {"Zeichen", "}#~/\"\\*", false}, {"Datenwort", "OFT,", false}};
  task.Working = {"eins <b>", "zwei ]]> drei", "Stelle\t0\t1"};
  return task;
}

TEST(MoodleXml, AnswersBecomeClozeFieldsWithMarkupEscaped) {
  const std::string xml = MoodleXml({{HandMadeTask()}});
  EXPECT_NE(xml.find("S\xE2\x82\x80: {1:NUMERICAL:=17:0}"), std::string::npos) << xml;
  EXPECT_NE(xml.find("{1:SHORTANSWER:=\\}\\#\\~\\/\\\"\\\\\\*}"), std::string::npos) << xml;
  EXPECT_NE(xml.find("{1:SHORTANSWER:=OFT,}"), std::string::npos) << xml;
  // The text is HTML inside CDATA: its own markup characters are entities, so "]]>" of the
  // text cannot end a section early.
  EXPECT_NE(xml.find("A &lt; B &amp; C &gt; D"), std::string::npos) << xml;
  EXPECT_NE(xml.find("X]]&gt;Y"), std::string::npos) << xml;
  EXPECT_NE(xml.find("eins &lt;b&gt;<br>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Stelle&emsp;0&emsp;1</p>"), std::string::npos) << xml;
  EXPECT_EQ(Occurrences(xml, "<![CDATA["), Occurrences(xml, "]]>"));
  EXPECT_NE(
      xml.find("<name><text>einfehler, Stufe 2, Seed 123456789012345, Blatt 17</text></name>"),
      std::string::npos)
      << xml;
}

TEST(MoodleXml, OneQuestionPerTaskNamingItsCodeAndWord) {
  const auto sheets = MakeClassSet({{}, 3, 99, 4});
  const std::string xml = MoodleXml(sheets);
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n", 0), 0u);
  EXPECT_EQ(xml.substr(xml.size() - 8), "</quiz>\n");
  EXPECT_EQ(Occurrences(xml, "<question type=\"cloze\">"), 4 * AllTaskKinds.size());
  EXPECT_EQ(Occurrences(xml, "</question>"), 4 * AllTaskKinds.size());
  std::size_t fields = 0;
  for (const auto& sheet : sheets) {
    for (const TTask& task : sheet) {
      fields += task.Answers.size();
      const std::string name = std::string(TaskKindName(task.Kind)) + ", Stufe 3, Seed 99, Blatt " +
                               std::to_string(task.Sheet);
      EXPECT_EQ(Occurrences(xml, "<name><text>" + name + "</text></name>"), 1u) << name;
      if (task.Kind == TTaskKind::Gf31) continue;
      EXPECT_NE(task.Statement.find(task.CodeName), std::string::npos) << task.Statement;
      EXPECT_NE(task.Statement.find("\xE2\x80\x9E"), std::string::npos) << task.Statement;
    }
  }
  EXPECT_EQ(Occurrences(xml, "{1:NUMERICAL:=") + Occurrences(xml, "{1:SHORTANSWER:="), fields);
}

TEST(MoodleXml, TheSameClassSetGivesTheSameBytes) {
  const TClassSetRequest request{{}, 2, 555, 5};
  EXPECT_EQ(MoodleXml(MakeClassSet(request)), MoodleXml(MakeClassSet(request)));
  EXPECT_NE(MoodleXml(MakeClassSet(request)), MoodleXml(MakeClassSet({{}, 2, 556, 5})));
}

}  // namespace
}  // namespace korvalin
