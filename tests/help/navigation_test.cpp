// The ways through the help agree: the contents (Korvalin.hhc) give the order of the pages and
// their two strands; every page's previous/next line follows that order, its head names its
// strand, and the start page lists every page in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvalin {
namespace {

std::string Read(const std::string& name) {
  std::ifstream file(std::string(KORVALIN_HELP_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The values of attribute `key` (href="...", value="...") in `text`, in order.
std::vector<std::string> Values(const std::string& text, const std::string& key) {
  std::vector<std::string> values;
  const std::string open = key + "=\"";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t begin = at + open.size();
    values.push_back(text.substr(begin, text.find('"', begin) - begin));
  }
  return values;
}

// The element <p class="NAME"> ... </p> of a page.
std::string Paragraph(const std::string& page, const std::string& name) {
  const std::size_t at = page.find("<p class=\"" + name + "\">");
  if (at == std::string::npos) return {};
  return page.substr(at, page.find("</p>", at) - at);
}

struct TPage {
  std::string File;
  std::string Strand;  // the folder of the contents it sits in; empty for the start page
};

// The pages in the order of the contents, each with the folder it sits in.
std::vector<TPage> Contents() {
  const std::string hhc = Read("Korvalin.hhc");
  std::vector<TPage> pages;
  std::string strand;
  std::string name;
  int depth = 0;
  std::istringstream lines(hhc);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<UL>") != std::string::npos) ++depth;
    if (line.find("</UL>") != std::string::npos) --depth;
    const std::vector<std::string> names = Values(line, "value");
    if (line.find("name=\"Name\"") != std::string::npos && !names.empty()) {
      name = names[0];
      if (depth == 1) strand = name;
    }
    if (line.find("name=\"Local\"") != std::string::npos && !names.empty())
      pages.push_back({names[0], depth == 1 ? "" : strand});
  }
  return pages;
}

TEST(HelpNavigation, TheContentsNameEveryPageOnce) {
  const std::vector<TPage> pages = Contents();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(KORVALIN_HELP_DIR)) {
    if (entry.path().extension() == ".html") files.push_back(entry.path().filename().string());
  }
  std::vector<std::string> listed;
  for (const TPage& page : pages)
    listed.push_back(page.File);
  ASSERT_EQ(listed.front(), "index.html");
  std::sort(files.begin(), files.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, files);
}

TEST(HelpNavigation, PreviousAndNextFollowTheContents) {
  const std::vector<TPage> pages = Contents();
  ASSERT_GT(pages.size(), 2u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string page = Read(pages[i].File);
    const std::vector<std::string> links = Values(Paragraph(page, "weiter"), "href");
    const std::string next = i + 1 < pages.size() ? pages[i + 1].File : "index.html";
    if (i == 0) {
      EXPECT_EQ(links, std::vector<std::string>{next}) << pages[i].File;
      continue;
    }
    EXPECT_EQ(links, (std::vector<std::string>{pages[i - 1].File, next})) << pages[i].File;
    // The head line names the page's strand.
    const std::string head = Paragraph(page, "kopf");
    EXPECT_NE(head.find("</a> \xC2\xB7 " + pages[i].Strand), std::string::npos)
        << pages[i].File << " should name " << pages[i].Strand;
  }
}

TEST(HelpNavigation, TheStartPageListsEveryPageInOrder) {
  const std::vector<TPage> pages = Contents();
  const std::string start = Read("index.html");
  const std::size_t topics = start.find("Themen dieser Hilfe");
  ASSERT_NE(topics, std::string::npos);
  const std::string list = start.substr(topics, start.find("class=\"weiter\"") - topics);
  std::vector<std::string> expected;
  for (std::size_t i = 1; i < pages.size(); ++i)
    expected.push_back(pages[i].File);
  EXPECT_EQ(Values(list, "href"), expected);
  for (const char* strand : {"<h3>Bedienung</h3>", "<h3>Mathematik und Unterricht</h3>"})
    EXPECT_NE(list.find(strand), std::string::npos) << strand;
}

}  // namespace
}  // namespace korvalin
