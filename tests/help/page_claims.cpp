/*
 * Computes what the marked elements of a help page state, from the real codes, the pipeline and
 * the arithmetic modulo 31. EvaluateClaim splits a command at its blanks, picks a branch by the
 * first word and returns the result as text in the notation of the pages. EvaluateNames runs such
 * commands through EvaluateClaim and collects their numbers under the letters used in
 * calculations. CheckCalculation and CheckFormula cut a text at its equality signs, let
 * TExpression evaluate each term with those names and compare the values. A bad command throws
 * std::invalid_argument, while the two checks report a bad text in Problem. The burst curves for
 * the chart are the one result kept between calls.
 */
#include "page_claims.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "burst_trials.h"
#include "codier.h"
#include "codier1.h"
#include "error_patterns.h"
#include "gf31.h"
#include "help_page.h"
#include "pipeline.h"
#include "read_columns.h"
#include "walkthrough.h"

namespace korvalin {
namespace {

constexpr char32_t Dot = U'\u00b7';    // a blank on the pages; in a calculation: times
constexpr char32_t Minus = U'\u2212';  // the minus sign of the pages

// Does not return, so a function with a result may end in a call to it. The message quotes the
// whole command, which is why the helpers below take the command along.
[[noreturn]] void Malformed(std::u32string_view command, const std::string& why) {
  throw std::invalid_argument("\"" + ToUtf8(command) + "\": " + why);
}

// Several blanks in a row separate like one, so no word is empty. A text argument must therefore
// write its own blanks as "·", or it would fall apart into several arguments.
std::vector<std::u32string> Words(std::u32string_view command) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (const char32_t ch : command) {
    if (ch == U' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(ch);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A text of a command: "·" is a blank.
std::u32string TextOf(std::u32string_view word) {
  std::u32string text(word);
  std::replace(text.begin(), text.end(), Dot, U' ');
  return text;
}

// A text as the pages show it: a blank is "·".
std::u32string Shown(std::u32string text) {
  std::replace(text.begin(), text.end(), U' ', Dot);
  return text;
}

// Accepts the typographic minus of the pages as well as the hyphen. A blank is refused, so a
// grouped number such as "11 067" has to lose its blank first, as EvaluateNames does.
std::int64_t IntegerOf(std::u32string_view word) {
  std::string ascii;
  for (const char32_t ch : word) {
    if (ch == Minus || ch == U'-') {
      ascii.push_back('-');
    } else if (ch >= U'0' && ch <= U'9') {
      ascii.push_back(static_cast<char>(ch));
    } else {
      throw std::invalid_argument("not an integer: " + ToUtf8(word));
    }
  }
  // A lone sign has passed the loop above but has no digits for std::stoll.
  if (ascii.empty() || ascii == "-") throw std::invalid_argument("not an integer");
  return std::stoll(ascii);
}

std::u32string Number(std::int64_t value) {
  return FormatNumber(value);
}

// The form "25, 1, 5, 25" is also what the list reader in EvaluateNames takes apart again, so the
// two must agree on the comma.
std::u32string JoinNumbers(const std::vector<std::int64_t>& values) {
  std::u32string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) joined += U", ";
    joined += Number(values[i]);
  }
  return joined;
}

// Bounds the value before it is narrowed, so the cast to 32 bits cannot change it.
std::int32_t Field(std::u32string_view command, std::int64_t value) {
  if (value < -1000000 || value > 1000000) Malformed(command, "number out of range");
  return static_cast<std::int32_t>(value);
}

// The syndromes of a single error of value 1 at each position of a code word: the columns of
// the parity checks, as the code itself computes them.
std::vector<std::vector<std::int32_t>> CheckColumns(bool two_error_code) {
  // The result is indexed by position first and by syndrome second: columns[j][k] is the weight of
  // position j in syndrome k. A word of A with a single B isolates one weight, because the other
  // positions contribute nothing to the sum.
  std::vector<std::vector<std::int32_t>> columns;
  const std::size_t length = two_error_code ? TRSC::CodeLength : TRSC1::CodeLength;
  for (std::size_t j = 0; j < length; ++j) {
    std::u32string word(length, U'A');
    word[j] = U'B';
    std::vector<std::int32_t> column;
    if (two_error_code) {
      const TSyndromes s = TRSC().Syndromes(word);
      column.assign(s.begin(), s.end());
    } else {
      const TRSC1 code;
      column = {code.Syndrome(0, word), code.Syndrome(1, word)};
    }
    columns.push_back(column);
  }
  return columns;
}

// The rank modulo 31 of the given columns, by elimination.
std::size_t Rank(std::vector<std::vector<std::int32_t>> columns) {
  // Takes the columns by value because the elimination overwrites them. The entries must already
  // be reduced to 0 to 30, since a pivot is recognised by a plain comparison with 0.
  std::size_t rank = 0;
  const std::size_t rows = columns.empty() ? 0 : columns[0].size();
  for (std::size_t row = 0; row < rows && rank < columns.size(); ++row) {
    std::size_t pivot = rank;
    while (pivot < columns.size() && columns[pivot][row] == 0)
      ++pivot;
    // No remaining vector has an entry in this row, so the row adds nothing to the rank and the
    // search goes on in the next one.
    if (pivot == columns.size()) continue;
    std::swap(columns[rank], columns[pivot]);
    for (std::size_t other = 0; other < columns.size(); ++other) {
      if (other == rank || columns[other][row] == 0) continue;
      // The quotient exists because the pivot is not 0 and 31 is prime. With pivot 2 and entry 5
      // the factor is 18, as 2 · 18 = 36 = 31 + 5; then 5 − 18 · 2 = −31, which reduces to 0.
      const std::int32_t factor = *Divide31(columns[other][row], columns[rank][row]);
      for (std::size_t r = 0; r < rows; ++r)
        columns[other][r] = Reduce31(columns[other][r] - factor * columns[rank][r]);
    }
    ++rank;
  }
  return rank;
}

// The minimum distance of a code: the smallest number of positions whose parity-check columns
// are linearly dependent, that is, the fewest characters in which two code words can differ.
std::int64_t MinimumDistance(bool two_error_code) {
  // Tries the subsets of columns by growing size, so the first dependent one found is also a
  // smallest one. The distance is thus measured on the codes and not written down as a constant.
  const auto columns = CheckColumns(two_error_code);
  const std::size_t n = columns.size();
  for (std::size_t size = 1; size <= n; ++size) {
    std::vector<bool> chosen(n, false);
    // The flags start in sorted order, false before true, which std::next_permutation needs to
    // visit each subset of this size exactly once. For 2 of 4 it runs from 0011 to 1100 in six
    // steps.
    std::fill(chosen.end() - static_cast<long>(size), chosen.end(), true);
    do {
      std::vector<std::vector<std::int32_t>> subset;
      for (std::size_t j = 0; j < n; ++j) {
        if (chosen[j]) subset.push_back(columns[j]);
      }
      if (Rank(subset) < size) return static_cast<std::int64_t>(size);
    } while (std::next_permutation(chosen.begin(), chosen.end()));
  }
  // Reached only if all columns together are independent. Then the zero word is the only code
  // word, and the result is one more than the length.
  return static_cast<std::int64_t>(n) + 1;
}

// Keeps the text after each stage of one run, since the pipeline itself lives only inside
// RunThrough. RunField reads its answers from here without running anything again.
struct TPipelineRun {
  bool TwoErrorMode = false;
  std::u32string Input;
  std::u32string Code;
  std::u32string Interleaved;
  std::u32string Damaged;
  std::u32string Deinterleaved;
  std::u32string Corrected;  // each whole word of Deinterleaved as the decoder corrected it
  std::u32string Output;
  std::u32string Status;
  std::size_t Words = 0;
  std::int32_t Pad = 0;
};

// Each Step carries out the next stage, so the order is fixed: encode, interleave, put the damaged
// text in, deinterleave, decode. Reading a text before its Step, or damaging it after the third,
// would describe another run.
TPipelineRun RunThrough(std::u32string_view command, bool two, std::u32string input,
                        std::u32string_view errors) {
  TPipelineRun run;
  run.TwoErrorMode = two;
  // Copied here because input is moved into the pipeline a few lines below; RunField needs its
  // length for "lage".
  run.Input = input;
  TCodingPipeline pipeline;
  pipeline.Start(two);
  pipeline.SetInputText(std::move(input));
  if (!pipeline.Step().empty()) Malformed(command, "the input is empty");
  run.Code = pipeline.CodeText();
  run.Pad = pipeline.PadCount();
  pipeline.Step();
  run.Interleaved = pipeline.InterleavedText();
  run.Words = run.Code.size() / pipeline.CodeLength();
  std::u32string damaged = run.Interleaved;
  // The word "-" stands for a run without errors, because an empty argument cannot be written in a
  // command.
  if (errors != U"-") {
    std::u32string item;
    // Applies one item to the text, counting positions from 1: "7=X" overtypes position 7, "3-6"
    // damages positions 3 to 6 inclusive. Items work on the same text in turn, so a later one sees
    // the changes of an earlier one.
    const auto apply = [&](const std::u32string& one) {
      const std::size_t dash = one.find(U'-');
      const std::size_t equals = one.find(U'=');
      // Exactly one character must follow the sign. This form is tested before the burst, so "7=-"
      // puts a hyphen at position 7 and is not taken for a range.
      if (equals != std::u32string::npos && equals + 2 == one.size()) {
        const auto q = static_cast<std::size_t>(IntegerOf(one.substr(0, equals)));
        // A negative position becomes a huge unsigned number in the cast and fails the upper
        // bound.
        if (q < 1 || q > damaged.size()) Malformed(command, "overtype outside the text");
        const char32_t ch = TextOf(one.substr(equals + 1))[0];
        // An overtype that leaves the character as it was would add no error, and the page would
        // count one too many.
        if (damaged[q - 1] == ch) Malformed(command, "overtyping must change the character");
        damaged[q - 1] = ch;
      } else if (dash != std::u32string::npos) {
        const auto from = static_cast<std::size_t>(IntegerOf(one.substr(0, dash)));
        const auto to = static_cast<std::size_t>(IntegerOf(one.substr(dash + 1)));
        if (from < 1 || to < from || to > damaged.size()) Malformed(command, "bad burst");
        for (std::size_t q = from; q <= to; ++q) {
          // Moving each symbol up by one modulo 31 changes every character of the burst, with 30
          // wrapping round to 0. A burst of length 4 therefore means four wrong characters in the
          // text sent.
          damaged[q - 1] = CharOf(static_cast<std::uint8_t>((SymbolOf(damaged[q - 1]) + 1) % 31));
        }
      } else {
        Malformed(command, "cannot read the errors");
      }
    };
    for (const char32_t ch : errors) {
      if (ch == U',') {
        apply(item);
        item.clear();
      } else {
        item.push_back(ch);
      }
    }
    // The last item has no comma behind it and is applied here. A list that ends in a comma leaves
    // an empty item, which apply refuses.
    apply(item);
  }
  run.Damaged = damaged;
  pipeline.SetInterleavedText(damaged);
  pipeline.Step();
  run.Deinterleaved = pipeline.DeinterleavedText();
  const std::size_t n = pipeline.CodeLength();
  // A tail shorter than a code word is left out, so Corrected can be shorter than Deinterleaved.
  // Loops over both must stop at the length of Corrected.
  for (std::size_t at = 0; at + n <= run.Deinterleaved.size(); at += n) {
    const std::u32string_view word = std::u32string_view(run.Deinterleaved).substr(at, n);
    // The words are decoded here once more, beside the pipeline, to have the corrected check
    // characters too; "nachher" counts errors over the whole word.
    run.Corrected += two ? TRSC().TraceDecode(word).Corrected : TRSC1().TraceDecode(word).Corrected;
  }
  pipeline.Step();
  run.Output = pipeline.OutputText();
  run.Status = pipeline.StatusLine();
  return run;
}

// For each position of the interleaved text, the position in the code text it came from.
std::vector<std::size_t> InterleavedOrigins(const TPipelineRun& run, std::size_t n) {
  // Sends the numbers 1, 2, 3 and so on through ReadColumns in place of characters, so the result
  // shows where each came from. This holds as long as ReadColumns moves the text in the same way
  // as the pipeline. The numbers start at 1, and the loop below takes the 1 off again.
  std::u32string indices;
  for (std::size_t i = 0; i < run.Code.size(); ++i)
    indices.push_back(static_cast<char32_t>(i + 1));
  const std::u32string moved = ReadColumns(indices, n);
  std::vector<std::size_t> origins;
  for (const char32_t index : moved)
    origins.push_back(static_cast<std::size_t>(index) - 1);
  return origins;
}

// The fields with a number at the end count characters and words from 1, as a reader does.
// InterleavedOrigins counts from 0, hence the − 1 and + 1 at each crossing between the two.
std::u32string RunField(std::u32string_view command, const TPipelineRun& run,
                        std::u32string_view field) {
  const std::size_t a = run.TwoErrorMode ? TRSC::DataLength : TRSC1::DataLength;
  const std::size_t n = run.TwoErrorMode ? TRSC::CodeLength : TRSC1::CodeLength;
  // Gives the number behind a prefix, or nothing if the field has another name or no number. A
  // prefix followed by something other than a number throws in IntegerOf, so the longer of two
  // names must be asked for first.
  const auto numbered = [&](std::u32string_view prefix) -> std::optional<std::size_t> {
    if (field.substr(0, prefix.size()) != prefix || field.size() == prefix.size())
      return std::nullopt;
    return static_cast<std::size_t>(IntegerOf(field.substr(prefix.size())));
  };
  if (field == U"codierung") return Shown(run.Code);
  if (field == U"interleaving") return Shown(run.Interleaved);
  if (field == U"gestoert") return Shown(run.Damaged);
  if (field == U"reinterleaving") return Shown(run.Deinterleaved);
  if (field == U"ausgabe") return Shown(run.Output);
  if (field == U"statistik") return run.Status;
  if (field == U"w") return Number(static_cast<std::int64_t>(run.Words));
  if (field == U"laenge") return Number(static_cast<std::int64_t>(run.Code.size()));
  if (field == U"fuell") return Number(run.Pad);
  if (field == U"vorher" || field == U"nachher") {
    // Characters of the whole words that differ from the code text sent, before and after
    // the decoder corrected them.
    const std::u32string& words = field == U"vorher" ? run.Deinterleaved : run.Corrected;
    // Stops at the length of Corrected, so an incomplete last word is not counted. Symbols are
    // compared here, while "treffer" below compares characters.
    std::int64_t wrong = 0;
    for (std::size_t i = 0; i < run.Corrected.size(); ++i)
      wrong += SymbolOf(words[i]) != SymbolOf(run.Code[i]) ? 1 : 0;
    return Number(wrong);
  }
  // One count for each code word, in order, of the characters damaged in it: "0, 2, 0" means that
  // only the second word was hit, twice. This shows how far the interleaving spread a burst.
  if (field == U"treffer") {
    std::vector<std::int64_t> hits;
    for (std::size_t w = 0; w < run.Words; ++w) {
      std::int64_t count = 0;
      for (std::size_t j = 0; j < n; ++j)
        count += run.Code[w * n + j] != run.Deinterleaved[w * n + j] ? 1 : 0;
      hits.push_back(count);
    }
    return JoinNumbers(hits);
  }
  if (const auto k = numbered(U"rewort")) {
    if (*k < 1 || *k > run.Words) Malformed(command, "no such word");
    return Shown(run.Deinterleaved.substr((*k - 1) * n, n));
  }
  // The inverse of the origins: where the k-th character of the code text stands after
  // interleaving. For k = 0 the subtraction wraps round, the search finds nothing, and the command
  // is refused.
  if (const auto k = numbered(U"platz")) {
    const std::vector<std::size_t> origins = InterleavedOrigins(run, n);
    const auto at = std::find(origins.begin(), origins.end(), *k - 1);
    if (*k < 1 || at == origins.end()) Malformed(command, "no such position");
    return Number(static_cast<std::int64_t>(at - origins.begin()) + 1);
  }
  // This field and the next two split the origin of an interleaved character by the word length.
  // With n = 6, an origin of 9 is character 4 of its word ("nrvon"), in word 2 ("wortvon"), at
  // place 3 ("stellevon"), which counts from 0 like the positions of the codes.
  if (const auto k = numbered(U"nrvon")) {
    if (*k < 1 || *k > run.Code.size()) Malformed(command, "no such position");
    return Number(static_cast<std::int64_t>(InterleavedOrigins(run, n)[*k - 1] % n + 1));
  }
  if (const auto k = numbered(U"wortvon")) {
    if (*k < 1 || *k > run.Code.size()) Malformed(command, "no such position");
    return Number(static_cast<std::int64_t>(InterleavedOrigins(run, n)[*k - 1] / n + 1));
  }
  if (const auto k = numbered(U"stellevon")) {
    if (*k < 1 || *k > run.Code.size()) Malformed(command, "no such position");
    return Number(static_cast<std::int64_t>(InterleavedOrigins(run, n)[*k - 1] % n));
  }
  // Must stay behind "wortvon": asked first, it would take "wortvon5" for itself and fail on
  // reading "von5" as a number.
  if (const auto k = numbered(U"wort")) {
    if (*k < 1 || *k > run.Words) Malformed(command, "no such word");
    return Shown(run.Code.substr((*k - 1) * n, n));
  }
  if (const auto k = numbered(U"lage")) {
    if (*k < 1 || *k > run.Input.size()) Malformed(command, "no such input character");
    // Skips the whole code words before the character, then the n − a check characters at the head
    // of its own word. With a = 4 and n = 6, input character 6 gives 5 / 4 · 6 + 2 + 5 % 4 = 6 + 2
    // + 1 = 9.
    const std::size_t code_index = ((*k - 1) / a) * n + (n - a) + (*k - 1) % a;
    const std::vector<std::size_t> origins = InterleavedOrigins(run, n);
    const auto at = std::find(origins.begin(), origins.end(), code_index);
    return Number(static_cast<std::int64_t>(at - origins.begin()) + 1);
  }
  Malformed(command, "unknown field of a run");
}

// Reads exactly four numbers separated by commas, without blanks, since a blank would end the
// argument. The loop runs one step past the end so that the last number is closed in the same way
// as one before a comma.
TSyndromes SyndromesOf(std::u32string_view command, std::u32string_view list) {
  TSyndromes s{};
  std::size_t k = 0;
  std::u32string item;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || list[i] == U',') {
      // Checked before the write, as a fifth number would land outside the array.
      if (k == 4) Malformed(command, "more than four syndromes");
      s[k++] = Field(command, IntegerOf(item));
      item.clear();
    } else {
      item.push_back(list[i]);
    }
  }
  if (k != 4) Malformed(command, "four syndromes expected");
  return s;
}

// A value missing on this branch of the locator becomes an exception, not a made-up number.
// EvaluateNames relies on it to leave the name without a value.
std::int64_t Known(std::u32string_view command, const std::optional<std::int32_t>& value) {
  if (!value) Malformed(command, "the locator did not compute this value");
  return *value;
}

}  // namespace

std::u32string FormatNumber(std::int64_t value) {
  std::u32string digits;
  const std::string plain = std::to_string(value < 0 ? -value : value);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // Groups of three are counted from the right and only from five digits on: 1234 stays as it
    // is, while 11067 gets a blank at i = 2, where 5 − 2 = 3 digits remain, and becomes "11 067".
    // TExpression reads this form back.
    if (plain.size() >= 5 && i > 0 && (plain.size() - i) % 3 == 0) digits.push_back(U' ');
    digits.push_back(static_cast<char32_t>(plain[i]));
  }
  return value < 0 ? std::u32string(1, Minus) + digits : digits;
}

std::u32string EvaluateClaim(std::u32string_view command) {
  // The result is compared as text, so its notation matters as much as its value: numbers go
  // through FormatNumber, and texts through Shown with "·" for a blank. A branch either returns or
  // throws; nothing signals an error by a special text.
  const std::vector<std::u32string> w = Words(command);
  if (w.empty()) Malformed(command, "empty");
  const std::u32string& name = w[0];
  // Has to be called before a branch reads w[1] and the words after it, because those accesses do
  // not check the number of words themselves.
  const auto arguments = [&](std::size_t count) {
    if (w.size() != count + 1) Malformed(command, std::to_string(count) + " arguments expected");
  };
  const auto integer = [&](std::size_t i) { return Field(command, IntegerOf(w[i])); };

  if (name == U"zahl") {
    arguments(1);
    const std::u32string text = TextOf(w[1]);
    if (text.size() != 1) Malformed(command, "one character expected");
    return Number(SymbolOf(text[0]));
  }
  if (name == U"zeichen") {
    arguments(1);
    return Shown(std::u32string(1, CharOf(static_cast<std::uint8_t>(integer(1)))));
  }
  if (name == U"rest") {
    arguments(1);
    return Number(Reduce31(integer(1)));
  }
  if (name == U"teile") {
    arguments(2);
    const std::optional<std::int32_t> c = Divide31(integer(1), integer(2));
    if (!c) Malformed(command, "no quotient");
    return Number(*c);
  }
  // Returns its own argument; what the command adds is the check that the code has such a
  // position. In the names that exist for both codes, the last character picks the code: 2 for
  // TRSC, 1 for TRSC1.
  if (name == U"stelle1" || name == U"stelle2") {
    arguments(1);
    const std::int32_t length = name.back() == U'2' ? TRSC::CodeLength : TRSC1::CodeLength;
    if (integer(1) < 0 || integer(1) >= length) Malformed(command, "no such position");
    return Number(integer(1));
  }
  if (name == U"gewicht1" || name == U"gewicht2") {
    arguments(2);
    const auto columns = CheckColumns(name.back() == U'2');
    const auto k = static_cast<std::size_t>(integer(1));
    const auto j = static_cast<std::size_t>(integer(2));
    // A negative index turns into a huge unsigned number and is caught by this upper bound.
    if (j >= columns.size() || k >= columns[0].size()) Malformed(command, "no such weight");
    return Number(columns[j][k]);
  }
  if (name == U"formel1" || name == U"formel2") {
    arguments(1);
    const auto columns = CheckColumns(name.back() == U'2');
    const auto k = static_cast<std::size_t>(integer(1));
    if (k >= columns[0].size()) Malformed(command, "no such check sum");
    // Builds the whole line from measured weights. For the second code and k = 1 it begins "S1 =
    // 0·x0 + 1·x1 + 2·x2", with the positions counted from 0.
    std::u32string formula = U"S" + Number(integer(1)) + U" =";
    for (std::size_t j = 0; j < columns.size(); ++j) {
      formula += (j == 0 ? U" " : U" + ") + Number(columns[j][k]) + Dot + U"x" +
                 Number(static_cast<std::int64_t>(j));
    }
    return formula;
  }
  if (name == U"position") {
    arguments(3);
    const std::u32string moved = ReadColumns(TextOf(w[1]), static_cast<std::size_t>(integer(2)));
    const std::u32string ch = TextOf(w[3]);
    // Finds the first place of the character, so a text with repeated letters can only ask for the
    // first of them. The length is tested afterwards, since find would also accept several
    // characters or none.
    const std::size_t at = moved.find(ch);
    if (ch.size() != 1 || at == std::u32string::npos) Malformed(command, "no such character");
    return Number(static_cast<std::int64_t>(at) + 1);
  }
  if (name == U"spalten") {
    arguments(2);
    return Shown(ReadColumns(TextOf(w[1]), static_cast<std::size_t>(integer(2))));
  }
  // Gives the whole line where "teile" gives only the quotient: "quotient 1 2" yields "1 : 2 =
  // 16", because 2 · 16 = 32 = 31 + 1.
  if (name == U"quotient") {
    arguments(2);
    const std::optional<std::int32_t> c = Divide31(integer(1), integer(2));
    if (!c) Malformed(command, "no quotient");
    return Number(integer(1)) + U" : " + Number(integer(2)) + U" = " + Number(*c);
  }
  if (name == U"quadrat") {
    arguments(1);
    return Number(Reduce31(integer(1) * integer(1)));
  }
  if (name == U"wurzel") {
    arguments(1);
    const std::optional<std::int32_t> r = SmallestSquareRoot31(integer(1));
    // A number without a root is an answer here, not an error. 2 gives 8, as 64 = 2 · 31 + 2, and
    // not its other root 23; 3 gives "keine".
    return r ? Number(*r) : U"keine";
  }
  if (name == U"q") {
    arguments(0);
    return Number(FieldOrder);
  }
  // The parameters of a code, one letter and the digit of the code. A letter not listed leaves the
  // switch and ends as an unknown command.
  if (name.size() == 2 && (name[1] == U'1' || name[1] == U'2')) {
    arguments(0);
    const bool two = name[1] == U'2';
    const std::size_t a = two ? TRSC::DataLength : TRSC1::DataLength;
    const std::size_t n = two ? TRSC::CodeLength : TRSC1::CodeLength;
    switch (name[0]) {
      case U'a':
        return Number(static_cast<std::int64_t>(a));
      case U'n':
        return Number(static_cast<std::int64_t>(n));
      case U'p':
        return Number(static_cast<std::int64_t>(n - a));
      case U'd':
        return Number(MinimumDistance(two));
      case U't':
        // The integer division rounds down: a distance of 5 corrects 2 errors and a distance of 3
        // corrects 1. The letter e below uses the same distance for mere detection, giving 4 and
        // 2.
        return Number((MinimumDistance(two) - 1) / 2);
      case U'e':
        return Number(MinimumDistance(two) - 1);
      default:
        break;
    }
  }
  if (name == U"code1" || name == U"code2" || name == U"pruef1" || name == U"pruef2") {
    arguments(1);
    const std::u32string data = TextOf(w[1]);
    const bool two = name.back() == U'2';
    if (data.size() != (two ? TRSC::DataLength : TRSC1::DataLength))
      Malformed(command, "wrong length of a data word");
    std::u32string code = two ? TRSC().Encode(data) : TRSC1().Encode(data);
    // The check characters stand in front of the data in a code word, so cutting the length of the
    // data off the end leaves just them.
    if (name[0] == U'p') code.resize(code.size() - data.size());
    return Shown(code);
  }
  if (name == U"pruefzahl1" || name == U"pruefzahl2") {
    arguments(2);
    const std::u32string data = TextOf(w[2]);
    const auto k = static_cast<std::uint8_t>(integer(1));
    if (name.back() == U'2') {
      if (data.size() != TRSC::DataLength || k > 3) Malformed(command, "bad check symbol");
      return Number(TRSC().CheckSymbol(k, data));
    }
    if (data.size() != TRSC1::DataLength || k > 1) Malformed(command, "bad check symbol");
    return Number(TRSC1().CheckSymbol(k, data));
  }
  // Like "stelle1", this confirms a statement and returns its argument: the command succeeds only
  // for a field element that has no square root.
  if (name == U"nichtquadrat") {
    arguments(1);
    if (integer(1) < 0 || integer(1) >= FieldOrder || SmallestSquareRoot31(integer(1)))
      Malformed(command, "a square, or not a field element");
    return Number(integer(1));
  }
  if (name == U"summe1" || name == U"summe2") {
    arguments(2);
    const std::u32string data = TextOf(w[2]);
    const auto k = static_cast<std::uint8_t>(integer(1));
    if (name.back() == U'2') {
      if (data.size() != TRSC::DataLength || k > 3) Malformed(command, "bad data sum");
      return Number(TRSC().DataSum(k, data));
    }
    if (data.size() != TRSC1::DataLength || k > 1) Malformed(command, "bad data sum");
    return Number(TRSC1().DataSum(k, data));
  }
  if (name == U"syndrom1" || name == U"syndrom2") {
    arguments(2);
    const std::u32string word = TextOf(w[2]);
    const auto k = static_cast<std::uint8_t>(integer(1));
    if (name.back() == U'2') {
      if (word.size() != TRSC::CodeLength || k > 3) Malformed(command, "bad syndrome");
      return Number(TRSC().Syndrome(k, word));
    }
    if (word.size() != TRSC1::CodeLength || k > 1) Malformed(command, "bad syndrome");
    return Number(TRSC1().Syndrome(k, word));
  }
  if (name == U"rohsumme2") {
    arguments(2);
    const std::u32string word = TextOf(w[2]);
    const std::int64_t k = integer(1);
    if (word.size() != TRSC::CodeLength || k < 0 || k > 3) Malformed(command, "bad sum");
    // The weighted sum before it is reduced; reduced, it must be the code's own syndrome.
    std::int64_t sum = 0;
    // Works in plain integers with weight j to the power k, so the page can show the sum before
    // the reduction. For k = 0 the inner loop does not run and each weight is 1, also at position
    // 0.
    for (std::size_t j = 0; j < word.size(); ++j) {
      std::int64_t weight = 1;
      for (std::int64_t power = 0; power < k; ++power)
        weight *= static_cast<std::int64_t>(j);
      sum += weight * SymbolOf(word[j]);
    }
    // Ties the hand-made sum to the code: a sum of 125 leaves 125 − 4 · 31 = 1, so the syndrome
    // has to be 1.
    if (sum % 31 != TRSC().Syndrome(static_cast<std::uint8_t>(k), word))
      Malformed(command, "the sum does not reduce to the syndrome");
    return Number(sum);
  }
  if (name == U"syndrome1" || name == U"syndrome2") {
    arguments(1);
    const std::u32string word = TextOf(w[1]);
    if (name.back() == U'2') {
      if (word.size() != TRSC::CodeLength) Malformed(command, "wrong length of a code word");
      const TSyndromes s = TRSC().Syndromes(word);
      return JoinNumbers({s[0], s[1], s[2], s[3]});
    }
    if (word.size() != TRSC1::CodeLength) Malformed(command, "wrong length of a code word");
    const TRSC1 code;
    return JoinNumbers({code.Syndrome(0, word), code.Syndrome(1, word)});
  }
  if (name == U"ort1") {
    arguments(2);
    const std::u32string word = TextOf(w[1]);
    if (word.size() != TRSC1::CodeLength) Malformed(command, "wrong length of a code word");
    TRSC1 code;
    const TSingleError error = code.LocateError(word);
    // Answered before the field is looked at, so both the place and the value read "keine" when
    // the locator finds no error.
    if (!error.Found) return U"keine";
    if (w[2] == U"stelle") return Number(error.Pos);
    if (w[2] == U"wert") return Number(error.Mag);
    Malformed(command, "unknown field of the locator");
  }
  if (name == U"ort2") {
    arguments(2);
    TRSC code;
    // Starts from four syndromes and not from a word, so a page can show a branch of the locator
    // without giving a word that leads there.
    const TLocation location = code.LocateSyndromes(SyndromesOf(command, w[1]));
    const std::u32string& field = w[2];
    if (field == U"D") return Number(Known(command, ValueOf(location.Trace.D)));
    if (field == U"L") return Number(Known(command, ValueOf(location.Trace.L)));
    if (field == U"M") return Number(Known(command, ValueOf(location.Trace.M)));
    if (field == U"H") return Number(Known(command, ValueOf(location.Trace.H)));
    if (field == U"Delta") return Number(Known(command, ValueOf(location.Trace.Disc)));
    if (field == U"r") return Number(Known(command, location.Trace.Root));
    // The intermediate values above are answered first, because they can exist even when nothing
    // is corrected in the end. From here on a pattern is needed, and for the second place and
    // value one with two errors.
    if (location.Pattern.Kind == 0) Malformed(command, "the locator found nothing to correct");
    if (field == U"stelle1") return Number(location.Pattern.Pos1);
    if (field == U"wert1") return Number(location.Pattern.Mag1);
    if (location.Pattern.Kind != 2) Malformed(command, "the locator found one error");
    if (field == U"stelle2") return Number(location.Pattern.Pos2);
    if (field == U"wert2") return Number(location.Pattern.Mag2);
    Malformed(command, "unknown field of the locator");
  }
  if (name == U"decodiere1" || name == U"decodiere2") {
    arguments(1);
    const std::u32string word = TextOf(w[1]);
    if (name.back() == U'2') {
      if (word.size() != TRSC::CodeLength) Malformed(command, "wrong length of a code word");
      return Shown(TRSC().Decode(word));
    }
    if (word.size() != TRSC1::CodeLength) Malformed(command, "wrong length of a code word");
    return Shown(TRSC1().Decode(word));
  }
  if (name == U"abstand") {
    arguments(2);
    const std::u32string x = TextOf(w[1]);
    const std::u32string y = TextOf(w[2]);
    if (x.size() != y.size()) Malformed(command, "texts of different length");
    std::int64_t differ = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
      differ += x[i] != y[i] ? 1 : 0;
    return Number(differ);
  }
  if (name == U"zeichenzahl") {
    arguments(1);
    return Number(static_cast<std::int64_t>(TextOf(w[1]).size()));
  }
  if (name == U"lauf") {
    arguments(4);
    if (w[1] != U"1" && w[1] != U"2") Malformed(command, "mode 1 or 2 expected");
    // The arguments are the code, the input, the errors and the field, as in "lauf 2 HALLO 3-6
    // ausgabe". Each such command runs the whole pipeline anew, so several fields of one example
    // do not influence each other.
    const TPipelineRun run = RunThrough(command, w[1] == U"2", TextOf(w[2]), w[3]);
    return RunField(command, run, w[4]);
  }
  if (name == U"zeile") {
    arguments(2);
    if (w[1] != U"1" && w[1] != U"2") Malformed(command, "code 1 or 2 expected");
    const std::pair<std::u32string_view, TDecoderCase> cases[] = {
        {U"kein", TDecoderCase::NoError},  {U"null", TDecoderCase::OneErrorAtZero},
        {U"eins", TDecoderCase::OneError}, {U"A", TDecoderCase::TwoErrorsA},
        {U"B", TDecoderCase::TwoErrorsB},  {U"C", TDecoderCase::TwoErrorsC}};
    const TCodeKind kind = w[1] == U"2" ? TCodeKind::DoubleError : TCodeKind::SingleError;
    for (const auto& [word, kase] : cases) {
      if (w[2] != word) continue;
      const std::size_t row = DecisionRow(kind, kase);
      // Row 0 means that this code has no such case, so the rows a page can name start at 1.
      if (row == 0) Malformed(command, "the code has no such row");
      return Number(static_cast<std::int64_t>(row));
    }
    Malformed(command, "unknown case");
  }
  if (name == U"muster" || name == U"anteil") {
    arguments(3);
    if (w[1] != U"1" && w[1] != U"2") Malformed(command, "code 1 or 2 expected");
    const TPatternCounts c = CountPatterns(w[1] == U"2", integer(2));
    const std::u32string& field = w[3];
    // Shows "3 bis 5", or just the number when both ends are equal.
    const auto range = [](std::int64_t low, std::int64_t high) {
      return low == high ? Number(low) : Number(low) + U" bis " + Number(high);
    };
    // A range has no single percentage, so both range fields belong to "muster" alone. Asked for
    // with "anteil", they fall through and are refused as unknown.
    if (name == U"muster" && field == U"verdorben2") return range(c.Spoiled2Min, c.Spoiled2Max);
    if (name == U"muster" && field == U"verdorben1") return range(c.Spoiled1Min, c.Spoiled1Max);
    // A count of 0 is a valid result, so −1 marks a field that none of the lines below recognised.
    std::int64_t count = -1;
    if (field == U"alle") count = c.All;
    if (field == U"richtig") count = c.Right;
    if (field == U"gemeldet") count = c.Flagged;
    if (field == U"gleich") count = c.Equal;
    if (field == U"erkannt") count = c.Flagged + c.Equal;
    if (field == U"falsch2") count = c.Wrong2;
    if (field == U"falsch1") count = c.Wrong1;
    if (field == U"falsch") count = c.Wrong1 + c.Wrong2;
    if (field == U"unbemerkt") count = c.Unseen;
    if (field == U"codewort") count = c.Codeword;
    if (count < 0) Malformed(command, "unknown field of the patterns");
    if (name == U"muster") return Number(count);
    // Per cent with one decimal, rounded half up, with a decimal comma.
    const std::int64_t tenths = (count * 2000 + c.All) / (2 * c.All);
    return Number(tenths / 10) + U"," + Number(tenths % 10) + U" %";
  }
  if (name == U"diagramm") {
    arguments(1);
    const auto length = static_cast<std::int64_t>(ChartText.size());
    if (w[1] == U"laenge") return Number(length);
    // Rounds up, so an incomplete last group still counts as a word: a text of 10 characters gives
    // 13 / 4 = 3 words here and 17 / 8 = 2 in the next line.
    if (w[1] == U"w1") return Number((length + 3) / 4);
    if (w[1] == U"w2") return Number((length + 7) / 8);
    if (w[1] == U"laeufe") return Number(ChartRuns);
    if (w[1] == U"sicher1" || w[1] == U"sicher2" || w[1] == U"null1" || w[1] == U"null2") {
      // Measured once per code: the measurement runs the pipeline many thousand times.
      static const std::array<TBurstCurve, 2> curves = {
          MeasureBursts(ChartText, false, ChartRuns, ChartSeed),
          MeasureBursts(ChartText, true, ChartRuns, ChartSeed)};
      // The order in the array is fixed by the two calls above: index 0 is the first code, index 1
      // the second. Both are measured on the first request, even if only one is asked for.
      const TBurstCurve& curve = curves[w[1].back() == U'2' ? 1 : 0];
      if (w[1][0] == U's') {
        // The longest burst up to which every run with interleaving was repaired.
        std::size_t safe = 0;
        // Counts the points before the first one with a failed run and returns that count as a
        // burst length. This needs the points to go up one by one from length 1.
        while (safe < curve.Points.size() &&
               curve.Points[safe].RepairedInterleaved == curve.Points[safe].Runs)
          ++safe;
        return Number(static_cast<std::int64_t>(safe));
      }
      // The shortest burst from which on no run without interleaving was repaired.
      std::size_t from = curve.Points.size();
      // Goes backwards from the longest burst, so a single zero in the middle does not count. For
      // the repaired runs 5, 2, 0, 1, 0, 0 it stops at index 4 and not at index 2.
      while (from > 0 && curve.Points[from - 1].RepairedCodeOrder == 0)
        --from;
      if (from == curve.Points.size()) Malformed(command, "the line never reaches zero");
      return Number(static_cast<std::int64_t>(curve.Points[from].Length));
    }
    Malformed(command, "unknown field of the chart");
  }
  Malformed(command, "unknown command");
}

// Runs the commands from left to right into one map, so a later command replaces a name that an
// earlier one has set.
TNames EvaluateNames(std::u32string_view commands) {
  TNames names;
  // Adds a comma to close the last number and drops the blanks inside each item. That removes both
  // the blank after a comma and the one that groups digits.
  const auto numbers = [](const std::u32string& list) {
    std::vector<std::int64_t> values;
    std::u32string item;
    for (const char32_t ch : list + U",") {
      if (ch == U',') {
        std::u32string digits;
        for (const char32_t d : item) {
          if (d != U' ') digits.push_back(d);
        }
        values.push_back(IntegerOf(digits));
        item.clear();
      } else {
        item.push_back(ch);
      }
    }
    return values;
  };
  const auto bind = [&](const std::u32string& command) {
    const std::vector<std::u32string> w = Words(command);
    // Without an argument "code2" binds the parameters of the code. In EvaluateClaim the same word
    // needs a data word and encodes it, so the number of words decides which is meant.
    if (w.size() == 1 && (w[0] == U"code1" || w[0] == U"code2")) {
      // The pages' letters and the commands that give them: m check characters, s errors that
      // a mere check of all syndromes detects.
      const std::pair<char32_t, char32_t> letters[] = {{U'a', U'a'}, {U'n', U'n'}, {U'm', U'p'},
                                                       {U'd', U'd'}, {U't', U't'}, {U's', U'e'}};
      // The digit behind "code" is joined to the letter: for "code2" the letter m comes from the
      // command "p2" and s from "e2".
      for (const auto& [letter, claim] : letters)
        names[std::u32string(1, letter)] = IntegerOf(EvaluateClaim(claim + w[0].substr(4)));
      return;
    }
    if (w.size() < 2) Malformed(command, "a command with arguments expected");
    // Numbers the names from 0, as in S0, S1, S2, S3. TExpression takes digits into a name after
    // its first letter, so these are read as one name each.
    const auto with_index = [&](const std::u32string& prefix, const std::vector<std::int64_t>& v) {
      for (std::size_t k = 0; k < v.size(); ++k)
        names[prefix + Number(static_cast<std::int64_t>(k))] = v[k];
    };
    const std::u32string rest = U" " + w[1];
    if (w[0] == U"summe1" || w[0] == U"summe2") {
      const bool two = w[0].back() == U'2';
      std::vector<std::int64_t> sums;
      for (int k = 0; k < (two ? 4 : 2); ++k)
        sums.push_back(IntegerOf(EvaluateClaim(w[0] + U" " + Number(k) + rest)));
      with_index(U"T", sums);
    } else if (w[0] == U"pruefzahlen1" || w[0] == U"pruefzahlen2") {
      const bool two = w[0].back() == U'2';
      std::vector<std::int64_t> checks;
      for (int k = 0; k < (two ? 4 : 2); ++k) {
        // The plural form exists only here. It is spelled out as one "pruefzahl" command for each
        // check symbol: four for the second code, two for the first.
        checks.push_back(IntegerOf(EvaluateClaim(
            std::u32string(two ? U"pruefzahl2 " : U"pruefzahl1 ") + Number(k) + rest)));
      }
      with_index(U"c", checks);
    } else if (w[0] == U"syndrome1" || w[0] == U"syndrome2") {
      with_index(U"S", numbers(EvaluateClaim(command)));
    } else if (w[0] == U"ort2") {
      // The four syndromes are bound straight from the argument, so a formula can start from S0 to
      // S3 and lead to the values the locator derives from them.
      with_index(U"S", numbers(w[1]));
      const std::vector<std::pair<std::u32string, std::u32string>> fields = {
          {U"D", U"D"}, {U"L", U"L"},          {U"M", U"M"},
          {U"H", U"H"}, {U"\u0394", U"Delta"}, {U"r", U"r"}};
      // Each value the locator computed on this branch; the others stay unbound.
      const std::vector<std::pair<std::u32string, std::u32string>> found = {
          {U"p1", U"stelle1"}, {U"p2", U"stelle2"}, {U"e1", U"wert1"}, {U"e2", U"wert2"}};
      for (const auto& [name, field] : fields) {
        // EvaluateClaim throws for a value this branch did not compute, and the name is then
        // simply left out. A formula that uses it fails later, while a calculation passes over the
        // term.
        try {
          names[name] = IntegerOf(EvaluateClaim(command + U" " + field));
        } catch (const std::invalid_argument&) {
        }
      }
      for (const auto& [name, field] : found) {
        try {
          names[name] = IntegerOf(EvaluateClaim(command + U" " + field));
        } catch (const std::invalid_argument&) {
        }
      }
    } else {
      Malformed(command, "no names to bind");
    }
  };
  std::u32string one;
  for (const char32_t ch : commands) {
    if (ch == U';') {
      bind(one);
      one.clear();
    } else {
      one.push_back(ch);
    }
  }
  // The last command needs no semicolon, and one behind it does no harm. An empty command between
  // two semicolons is refused by bind.
  if (!one.empty()) bind(one);
  return names;
}

namespace {

// Digits cannot start a name, so "2a" is read as the number 2 with something left over. A product
// has to be written with its sign.
bool IsNameStart(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || ch == U'\u0394';
}

// A name in a calculation that the page has given no value.
struct TUnboundName : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// An integer expression of a calculation, by recursive descent.
class TExpression {
 public:
  // In the field mode every operation is one of GF(31), and ":" divides there.
  TExpression(std::u32string_view text, const TNames& names, bool field = false)
      : Text_(text), Names_(names), Field_(field) {}

  // Each level calls the next tighter one: Sum, Product, Unary, Power, Primary. The position is
  // not set back, so an object evaluates its text once. The outer reduction matters for a lone
  // number: 35 has met no operation and becomes 4 only here.
  std::int64_t Evaluate() {
    const std::int64_t value = Reduced(Sum());
    Skip();
    if (At_ != Text_.size()) throw std::invalid_argument("unexpected " + ToUtf8(Text_.substr(At_)));
    return value;
  }

 private:
  void Skip() {
    while (At_ < Text_.size() && Text_[At_] == U' ')
      ++At_;
  }
  // Skips blanks even when the character does not match, which is harmless because blanks carry no
  // meaning between signs.
  bool Take(char32_t ch) {
    Skip();
    if (At_ < Text_.size() && Text_[At_] == ch) {
      ++At_;
      return true;
    }
    return false;
  }
  std::int64_t Reduced(std::int64_t value) const {
    // The remainder is taken in 64 bits first, so the cast has only −30 to 30 to carry; Reduce31
    // then brings it to 0 to 30. Outside the field mode the value stays as it is.
    return Field_ ? Reduce31(static_cast<std::int32_t>(value % 31)) : value;
  }
  // Works from left to right in a loop, so 10 − 3 − 2 is 5. A recursion on the right side would
  // give 10 − (3 − 2) = 9.
  std::int64_t Sum() {
    std::int64_t value = Product();
    while (true) {
      if (Take(U'+')) {
        value = Reduced(value + Product());
      } else if (Take(Minus) || Take(U'-')) {
        value = Reduced(value - Product());
      } else {
        return value;
      }
    }
  }
  std::int64_t Product() {
    std::int64_t value = Unary();
    while (true) {
      if (Take(Dot) || Take(U'\u00d7')) {
        // The factor is read through Unary, so a negative factor needs no parentheses: 5 · −2 is
        // −10.
        value = Reduced(value * Unary());
      } else if (Field_ && Take(U':')) {
        // The colon is a sign of the field mode only. In a calculation it is not taken here and is
        // reported as unexpected at the end of Evaluate.
        const std::optional<std::int32_t> quotient =
            Divide31(static_cast<std::int32_t>(value), static_cast<std::int32_t>(Unary()));
        if (!quotient) throw std::invalid_argument("a division by 0 in GF(31)");
        value = *quotient;
      } else if (Take(U'/')) {
        const std::int64_t divisor = Unary();
        // The divisor is compared with 0 before the remainder is formed, as the remainder by 0 is
        // undefined. Only an exact quotient is accepted: 124 / 4 is 31, while 7 / 2 is refused.
        if (divisor == 0 || value % divisor != 0)
          throw std::invalid_argument("a division that does not come out even");
        value /= divisor;
      } else {
        return value;
      }
    }
  }
  std::int64_t Unary() {
    // The sign is applied after the power, as in written mathematics: −3² is −9, and (−3)² is 9.
    if (Take(Minus) || Take(U'-')) return Reduced(-Unary());
    return Power();
  }
  std::int64_t Power() {
    std::int64_t value = Primary();
    while (true) {
      if (Take(U'\u2070')) {
        // Holds for 0⁰ as well, which the sums need: position 0 has weight 1 in the syndrome with
        // k = 0.
        value = 1;
      } else if (Take(U'\u00b9')) {
        // the first power is the number itself
      } else if (Take(U'\u00b2')) {
        value = Reduced(value * value);
      } else if (Take(U'\u00b3')) {
        value = Reduced(value * value * value);
      } else {
        return value;
      }
    }
  }
  std::int64_t Primary() {
    if (Take(U'(')) {
      // Starts again at the loosest level, so the content of the parentheses may be a full
      // expression with further parentheses in it.
      const std::int64_t value = Sum();
      if (!Take(U')')) throw std::invalid_argument("missing )");
      return value;
    }
    Skip();
    if (At_ < Text_.size() && IsNameStart(Text_[At_])) {
      // Takes as many letters and digits as follow, so "ab" is one name and not a product of two.
      std::u32string name;
      while (At_ < Text_.size() &&
             (IsNameStart(Text_[At_]) || (Text_[At_] >= U'0' && Text_[At_] <= U'9')))
        name.push_back(Text_[At_++]);
      const auto found = Names_.find(name);
      // Has a type of its own so that CheckCalculation can tell a name without a value from a text
      // it cannot read.
      if (found == Names_.end()) throw TUnboundName(ToUtf8(name));
      // A given value may be negative or above 30; in the field mode it enters the calculation as
      // its residue.
      return Reduced(found->second);
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (At_ < Text_.size()) {
      const char32_t ch = Text_[At_];
      if (ch >= U'0' && ch <= U'9') {
        value = value * 10 + (ch - U'0');
        ++digits;
        ++At_;
      } else if (ch == U' ' && digits > 0 && digits <= 3 && value > 0 &&
                 At_ + 3 < Text_.size() + 1 && IsGroup(At_ + 1)) {
        // Counting starts again for the group, so "1 234 567" is read on in the same way. For "11
        // 067" the value goes from 11 over 110 and 1106 to 11067. More than three digits before
        // the blank rule a group out, and the rest then counts as unexpected.
        ++At_;  // a group of three digits follows: "11 067"
        digits = 0;
      } else {
        break;
      }
    }
    // A group is entered only if three digits follow, so the counter is 0 here only when there was
    // no digit at all.
    if (digits == 0) throw std::invalid_argument("number expected at " + ToUtf8(Text_.substr(At_)));
    return value;
  }
  bool IsGroup(std::size_t from) const {
    for (std::size_t i = from; i < from + 3; ++i) {
      if (i >= Text_.size() || Text_[i] < U'0' || Text_[i] > U'9') return false;
    }
    // A fourth digit means that this is not a group but another number, as in "11 0675".
    return from + 3 == Text_.size() || Text_[from + 3] < U'0' || Text_[from + 3] > U'9';
  }

  std::u32string_view Text_;
  // A reference, like the view above it: neither the text nor the map is copied, so both must
  // outlive the expression. The checks below build and evaluate it in one statement.
  const TNames& Names_;
  bool Field_ = false;
  std::size_t At_ = 0;
};

}  // namespace

TChainCheck CheckCalculation(std::u32string_view text, const TNames& names) {
  TChainCheck check;
  std::u32string chain(text);
  // The note at the end names the modulus and is no part of the last term, so it is cut off before
  // the text is split. It must be the very end of the text to be recognised.
  const std::u32string suffix = U"(mod 31)";
  if (chain.size() >= suffix.size() && chain.substr(chain.size() - suffix.size()) == suffix)
    chain.resize(chain.size() - suffix.size());

  std::vector<std::u32string> terms;
  std::vector<char32_t> relations;
  std::u32string term;
  for (const char32_t ch : chain) {
    if (ch == U'=' || ch == U'\u2261') {
      terms.push_back(term);
      // There is one relation fewer than there are terms: relations[i − 1] stands in front of
      // terms[i].
      relations.push_back(ch);
      term.clear();
    } else {
      term.push_back(ch);
    }
  }
  terms.push_back(term);
  if (terms.size() < 2) {
    check.Problem = "no = or \u2261 in \"" + ToUtf8(text) + "\"";
    return check;
  }

  bool have_previous = false;
  bool any_value = false;
  std::int64_t previous = 0;
  bool modular = false;  // a "≡" since the previous value
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0 && relations[i - 1] == U'\u2261') modular = true;
    std::int64_t value = 0;
    try {
      value = TExpression(terms[i], names).Evaluate();
    } catch (const TUnboundName&) {
      // In "S1 = 125 = 4 · 31 + 1" without a value for S1, the first term is passed over, and 125
      // is then compared with 124 + 1.
      have_previous = false;  // a name breaks the chain: what follows is compared from here on
      modular = false;
      continue;
    } catch (const std::exception& error) {
      check.Problem = "cannot read \"" + ToUtf8(terms[i]) + "\": " + error.what();
      return check;
    }
    if (have_previous) {
      // After "≡" only the residues must agree: 125 ≡ 1 holds because 124 is 4 · 31, while 125 = 1
      // does not.
      const bool equal = modular ? Reduce31(static_cast<std::int32_t>((previous - value) % 31)) == 0
                                 : previous == value;
      if (!equal) {
        check.Problem = "\"" + ToUtf8(terms[i - 1]) + "\" and \"" + ToUtf8(terms[i]) +
                        "\" differ in \"" + ToUtf8(text) + "\"";
        return check;
      }
    }
    previous = value;
    have_previous = true;
    any_value = true;
    // Ends up as the value of the last term that could be evaluated, so a caller can compare the
    // end of the chain with the result of a command.
    check.Last = value;
    modular = false;
  }
  // One value is enough to pass: "x = 5" holds with Last 5 when x is unknown. A chain made only of
  // unknown names has shown nothing and fails.
  if (!any_value) {
    check.Problem = "no number in \"" + ToUtf8(text) + "\"";
    return check;
  }
  check.Holds = true;
  return check;
}

// Stricter than a calculation: a name without a value is an error here, as a formula is checked
// only if all its terms have been computed. Both equality signs mean the same, since the terms are
// already residues.
TChainCheck CheckFormula(std::u32string_view text, const TNames& names) {
  TChainCheck check;
  std::u32string formula(text);
  const std::u32string suffix = U"(mod 31)";
  if (formula.size() >= suffix.size() && formula.substr(formula.size() - suffix.size()) == suffix)
    formula.resize(formula.size() - suffix.size());
  std::vector<std::u32string> terms(1);
  for (const char32_t ch : formula) {
    if (ch == U'=' || ch == U'\u2261') {
      // Opens the next term, the list having begun with one empty term. Commas are dropped on the
      // way, so a comma of the sentence behind a formula does not disturb it.
      terms.emplace_back();
    } else if (ch != U',') {
      terms.back().push_back(ch);
    }
  }
  std::optional<std::int64_t> first;
  std::size_t evaluated = 0;
  for (const std::u32string& term : terms) {
    std::int64_t value = 0;
    try {
      value = TExpression(term, names, true).Evaluate();
    } catch (const std::exception& error) {
      check.Problem = "cannot evaluate \"" + ToUtf8(term) + "\" in GF(31): " + error.what();
      return check;
    }
    ++evaluated;
    // All earlier terms were equal, so comparing with one of them is enough. For "H = L : 2" with
    // L = 1 the second term is 16, and H must be 16 too.
    if (first && *first != value) {
      check.Problem = "\"" + ToUtf8(terms[0]) + "\" and \"" + ToUtf8(term) +
                      "\" differ in GF(31) in \"" + ToUtf8(text) + "\"";
      return check;
    }
    first = value;
    check.Last = value;
  }
  // A text without an equality sign is a single term and proves nothing, even if it can be
  // computed.
  if (evaluated < 2) {
    check.Problem = "nothing to compare in \"" + ToUtf8(text) + "\"";
    return check;
  }
  check.Holds = true;
  return check;
}

}  // namespace korvalin
