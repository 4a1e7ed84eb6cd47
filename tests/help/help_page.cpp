/*
 * Splits an HTML help page into the elements marked for checking and the text that remains, using
 * a small scanner instead of a full HTML parser. ReadHelpPage loads the bytes as UTF-32 and
 * ParseHelpPage walks the body from tag to tag. An element with data-pruefe or the class rechnung
 * or formel becomes a TMarkedElement; the rest is gathered as HTML. Both kinds pass through
 * VisibleText, so their texts have the same form. An unclosed tag, a marked element without its
 * end tag or an unknown named reference throws std::invalid_argument.
 */
#include "help_page.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <QString>

namespace korvalin {
namespace {

bool IsSpace(char32_t ch) {
  return ch == U' ' || ch == U'\t' || ch == U'\n' || ch == U'\r' || ch == U'\u00a0';
}

// Changes only A to Z and keeps the length, so a position found in the lowered copy is valid in
// the original as well.
std::u32string Lower(std::u32string_view text) {
  std::u32string lower(text);
  for (char32_t& ch : lower) {
    if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
  }
  return lower;
}

// An unknown name throws, so a page that starts using another reference fails instead of being
// compared with a wrong text.
char32_t NamedReference(std::u32string_view name) {
  if (name == U"lt") return U'<';
  if (name == U"gt") return U'>';
  if (name == U"amp") return U'&';
  if (name == U"quot") return U'"';
  if (name == U"nbsp") return U'\u00a0';
  throw std::invalid_argument("unknown character reference &" + ToUtf8(name) + ";");
}

// The value of attribute `name` in the start tag `tag` (without < and >), or nothing.
std::optional<std::u32string> Attribute(std::u32string_view tag, std::u32string_view name) {
  const std::u32string lower = Lower(tag);
  // `name` must be given in lower case, and only values in double quotes directly behind the
  // equals sign are found.
  const std::u32string key = std::u32string(name) + U"=\"";
  std::size_t at = 0;
  while ((at = lower.find(key, at)) != std::u32string::npos) {
    // Without the blank in front, class=" would also match at the end of a longer name such as
    // data-class=".
    if (at > 0 && IsSpace(lower[at - 1])) {
      const std::size_t begin = at + key.size();
      const std::size_t end = tag.find(U'"', begin);
      if (end == std::u32string_view::npos) throw std::invalid_argument("unclosed attribute");
      // Cut from the tag itself, not from the lowered copy: commands such as "code2 HALLO" depend
      // on their case.
      return std::u32string(tag.substr(begin, end - begin));
    }
    at += key.size();
  }
  return std::nullopt;
}

std::u32string TagName(std::u32string_view tag) {
  std::size_t end = 0;
  // A slash ends the name, so br/ reads as br. EndOfElement therefore takes the slash off an end
  // tag before asking for its name.
  while (end < tag.size() && !IsSpace(tag[end]) && tag[end] != U'/')
    ++end;
  return Lower(tag.substr(0, end));
}

// The position just behind the end tag that closes the element whose start tag ends at `from`.
std::size_t EndOfElement(std::u32string_view html, std::size_t from, const std::u32string& name) {
  // Counts only tags of the same name. In <span>1 <span>2</span></span> the inner start raises the
  // depth to 2, the first end tag lowers it to 1 and the second to 0. A <br> in between does not
  // matter.
  int depth = 1;
  std::size_t at = from;
  while (true) {
    const std::size_t open = html.find(U'<', at);
    if (open == std::u32string_view::npos) break;
    const std::size_t close = html.find(U'>', open);
    if (close == std::u32string_view::npos) break;
    const std::u32string_view tag = html.substr(open + 1, close - open - 1);
    if (!tag.empty() && tag[0] == U'/' && TagName(tag.substr(1)) == name) {
      if (--depth == 0) return close + 1;
    } else if (TagName(tag) == name) {
      ++depth;
    }
    at = close + 1;
  }
  throw std::invalid_argument("element <" + ToUtf8(name) + "> is not closed");
}

}  // namespace

std::u32string FromUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdU32String();
}

std::string ToUtf8(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The first pass drops tags and resolves references, the second joins each run of blanks into one
// and trims both ends. It works on the resolved text, so 11&nbsp;067 becomes "11 067" with a plain
// blank.
std::u32string VisibleText(std::u32string_view html) {
  std::u32string raw;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char32_t ch = html[i];
    if (ch == U'<') {
      const std::size_t close = html.find(U'>', i);
      if (close == std::u32string_view::npos) throw std::invalid_argument("unclosed tag");
      const std::u32string name = TagName(html.substr(i + 1, close - i - 1));
      // A line break or a new block separates words the way the viewer shows them.
      if (name == U"br" || name == U"p" || name == U"/p" || name == U"td" || name == U"th" ||
          name == U"li" || name == U"tr")
        raw.push_back(U' ');
      i = close;
    } else if (ch == U'&') {
      const std::size_t semicolon = html.find(U';', i);
      if (semicolon == std::u32string_view::npos) throw std::invalid_argument("bare &");
      const std::u32string_view name = html.substr(i + 1, semicolon - i - 1);
      if (!name.empty() && name[0] == U'#') {
        const bool hex = name.size() > 1 && (name[1] == U'x' || name[1] == U'X');
        const std::string digits = ToUtf8(name.substr(hex ? 2 : 1));
        // &#xb7; and &#183; both give the middle dot, since b7 in base 16 is 183.
        raw.push_back(static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10)));
      } else {
        raw.push_back(NamedReference(name));
      }
      i = semicolon;
    } else {
      raw.push_back(ch);
    }
  }
  std::u32string text;
  for (const char32_t ch : raw) {
    if (IsSpace(ch)) {
      if (!text.empty() && text.back() != U' ') text.push_back(U' ');
    } else {
      text.push_back(ch);
    }
  }
  if (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

THelpPage ParseHelpPage(std::string name, std::u32string_view html) {
  THelpPage page;
  page.Name = std::move(name);
  const std::u32string lower = Lower(html);
  // Starting here keeps the head, with its title, out of both the marked and the unmarked text.
  std::size_t at = lower.find(U"<body");
  const std::size_t body_end = lower.rfind(U"</body>");
  if (at == std::u32string::npos || body_end == std::u32string::npos || body_end < at)
    throw std::invalid_argument(page.Name + " has no body");

  std::u32string unmarked_html;
  while (at < body_end) {
    const std::size_t open = html.find(U'<', at);
    if (open == std::u32string_view::npos || open >= body_end) {
      unmarked_html.append(html.substr(at, body_end - at));
      break;
    }
    const std::size_t close = html.find(U'>', open);
    if (close == std::u32string_view::npos) throw std::invalid_argument("unclosed tag");
    unmarked_html.append(html.substr(at, open - at));
    const std::u32string_view tag = html.substr(open + 1, close - open - 1);
    const std::optional<std::u32string> command = Attribute(tag, U"data-pruefe");
    const std::optional<std::u32string> classes = Attribute(tag, U"class");
    bool calculation = false;
    bool formula = false;
    if (classes) {
      // The added blanks make the search match whole class names, at the ends of the list too:
      // "text rechnung" counts, "rechnungen" does not.
      std::u32string padded = U" " + *classes + U" ";
      calculation = padded.find(U" rechnung ") != std::u32string::npos;
      formula = padded.find(U" formel ") != std::u32string::npos;
    }
    if (!command && !calculation && !formula) {
      // Only the tag is passed over, so marked elements inside it are still found. It stays in the
      // HTML because VisibleText needs the block tags to separate words.
      unmarked_html.append(html.substr(open, close + 1 - open));
      at = close + 1;
      continue;
    }
    const std::u32string tag_name = TagName(tag);
    const std::size_t end = EndOfElement(html, close + 1, tag_name);
    TMarkedElement element;
    element.Command = command.value_or(U"");
    element.Calculation = calculation;
    element.Formula = formula;
    element.Names = Attribute(tag, U"data-mit").value_or(U"");
    // `end` lies behind the end tag; VisibleText drops that tag.
    element.Text = VisibleText(html.substr(close + 1, end - (close + 1)));
    element.Line = 1 + static_cast<std::size_t>(
                           std::count(html.begin(), html.begin() + static_cast<long>(open), U'\n'));
    page.Marked.push_back(std::move(element));
    // The blank keeps the text on both sides apart; otherwise digits before and after the element
    // could join into a number the page does not show.
    unmarked_html.append(U" ");
    // Continues behind the whole element, so marks nested inside it yield no entries of their own.
    at = end;
  }
  page.UnmarkedText = VisibleText(unmarked_html);
  return page;
}

THelpPage ReadHelpPage(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read " + file.string());
  std::stringstream bytes;
  bytes << in.rdbuf();
  return ParseHelpPage(file.filename().string(), FromUtf8(bytes.str()));
}

}  // namespace korvalin
