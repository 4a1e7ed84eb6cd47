#pragma once
// Reads a help page the way its reader sees it: the visible text, and the elements that state
// a checkable number. A page marks a number (or a whole worked calculation) by the element that
// shows it:
//   <span data-pruefe="syndrome2 JGBGHZLLO···">25, 1, 5, 25</span>
//       the element's text must be what the command computes with the real codes and pipeline;
//   <span class="rechnung">5 · 25 = 125 = 4 · 31 + 1</span>
//       the element's text is a chain of calculations that must hold (see page_claims.h);
// both on one element: the chain must hold and end in the value of the command.
//   <span class="formel" data-mit="ort2 8,1,11,28">H = L : 2</span>
//       the element's text is a formula that must hold in GF(31) with the names' values;
// A calculation or formula gives its names values with data-mit="summe2 HALLO···"
// (page_claims.h).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

struct TMarkedElement {
  std::u32string Command;    // the data-pruefe attribute, or empty
  bool Calculation = false;  // class "rechnung"
  bool Formula = false;      // class "formel": a formula of GF(31) that must hold
  std::u32string Names;      // data-mit: values for the names of a calculation
  std::u32string Text;       // the visible text, whitespace collapsed
  std::size_t Line = 0;      // where the element starts in the page, from 1
};

struct THelpPage {
  std::string Name;
  std::vector<TMarkedElement> Marked;
  // The visible text of the page outside every marked element, whitespace collapsed.
  std::u32string UnmarkedText;
};

// UTF-8 to code points and back; a malformed sequence becomes U+FFFD.
std::u32string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u32string_view text);

// The visible text of an HTML fragment: tags dropped, character references decoded, every run
// of white space (the no-break space included) one blank, trimmed.
std::u32string VisibleText(std::u32string_view html);

// Parses the HTML of a page; throws std::invalid_argument when a marked element is not closed.
THelpPage ParseHelpPage(std::string name, std::u32string_view html);
THelpPage ReadHelpPage(const std::filesystem::path& file);

}  // namespace korvalin
