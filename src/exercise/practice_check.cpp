/*
 * Grades one typed answer against the expected value of its field and words the German feedback.
 * CheckAnswer reads the text according to the field's kind; text that cannot be read ends as
 * Unreadable, and a value that can be read is compared and, if wrong, explained. The checks run
 * their tests in a fixed order and return at the first that fits, so that order decides which
 * message a student sees. Nothing is kept between calls: the exercise is only read, and what the
 * student already has comes in through `known`.
 */
#include "practice_check.h"

#include "gf31.h"

namespace korvalin {

namespace {

// Has a blank on either side, for products in running text. Strings and views cannot be joined
// with + before C++26, hence the std::u32string(Dot) where it is used.
constexpr std::u32string_view Dot = U" \u00b7 ";

// Besides space and tab this covers the no-break, narrow no-break and thin space, which can stand
// between digit groups in pasted numbers. A line break is not a blank here, so it makes a number
// unreadable.
bool IsBlank(char32_t ch) {
  return ch == U' ' || ch == U'\t' || ch == U'\u00a0' || ch == U'\u202f' || ch == U'\u2009';
}

// The result is a view into the caller's characters and must not outlive them. Text made of blanks
// alone comes back empty.
std::u32string_view Trimmed(std::u32string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

char32_t Lower(char32_t ch) {
  if (ch >= U'A' && ch <= U'Z') return ch - U'A' + U'a';
  if (ch == U'\u00c4') return U'\u00e4';
  if (ch == U'\u00d6') return U'\u00f6';
  if (ch == U'\u00dc') return U'\u00fc';
  return ch;
}

// Lower case, blanks collapsed to one, no blanks at the ends.
std::u32string Normalised(std::u32string_view text) {
  std::u32string out;
  for (const char32_t ch : Trimmed(text)) {
    if (IsBlank(ch)) {
      // Because the text was trimmed first, a blank met here has something other than a blank
      // after it, so the space written cannot end up last. "Fall", two blanks and "B" become "fall
      // b".
      if (!out.empty() && out.back() != U' ') out += U' ';
    } else {
      out += Lower(ch);
    }
  }
  return out;
}

std::int32_t R(std::int64_t value) {
  // In C++ the remainder takes the sign of the dividend: -5 % 31 is -5, and adding 31 gives 26.
  // The result lies in 0..30 and so fits the narrower return type.
  const std::int64_t r = value % 31;
  return static_cast<std::int32_t>(r < 0 ? r + 31 : r);
}

TAnswerCheck Right(std::u32string message, std::u32string shown) {
  return {TAnswerVerdict::Right, std::move(message), std::move(shown)};
}
TAnswerCheck Wrong(std::u32string message) {
  return {TAnswerVerdict::Wrong, std::move(message), {}};
}
TAnswerCheck Unreadable(std::u32string message) {
  return {TAnswerVerdict::Unreadable, std::move(message), {}};
}

// The neighbour in the field's group whose value `matches` the answer, if any.
template <class Matches>
std::optional<std::size_t> Neighbour(const TPracticeExercise& exercise, std::size_t field,
                                     Matches matches) {
  const TPracticeField& own = exercise.Fields[field];
  // Group 0 means that the field has no neighbours to be confused with. Otherwise group and kind
  // must both agree, and if several fields match, the first in field order is named.
  if (own.Group == 0) return std::nullopt;
  for (std::size_t i = 0; i < exercise.Fields.size(); ++i) {
    const TPracticeField& other = exercise.Fields[i];
    if (i != field && other.Group == own.Group && other.Kind == own.Kind && matches(other))
      return i;
  }
  return std::nullopt;
}

TAnswerCheck CheckExact(const TPracticeExercise& exercise, std::size_t field, std::int64_t a) {
  const TPracticeField& f = exercise.Fields[field];
  const std::int64_t e = f.Expected;
  if (a == e) return Right(U"Richtig: " + Num(e) + U".", Num(e));
  // Runs after the test for the right answer, so a neighbour with the same value cannot make a
  // right answer wrong.
  if (const auto other =
          Neighbour(exercise, field, [a](const TPracticeField& o) { return o.Expected == a; })) {
    return Wrong(U"Das ist der Wert f\u00fcr " + exercise.Fields[*other].Symbol +
                 U", nicht f\u00fcr " + f.Symbol + U".");
  }
  // For e = 711 the answer 29 is the remainder (711 - 22*31), while 60 has the same remainder but
  // is 31 too large for it. The exact value has already returned, so an answer in 0..30 here means
  // that e itself lies outside that range.
  if (R(a) == R(e)) {
    if (a >= 0 && a <= 30) {
      return Wrong(
          U"Das ist schon der Rest modulo 31. Gefragt ist hier die Zahl vor dem Rest, "
          U"die ganze Summe.");
    }
    return Wrong(
        U"Derselbe Rest modulo 31, aber um ein Vielfaches von 31 daneben: gefragt ist die "
        U"Zahl selbst, vor dem Rest.");
  }
  // Each summand is tried as the cause of the error. With summands 3 and 8 the right sum is 11:
  // the answer 3 lacks the 8, 19 counts it twice and -5 subtracts it. A zero summand is skipped
  // because leaving it out or doubling it changes nothing.
  for (const TSummand& s : f.Summands) {
    if (s.Value == 0) continue;
    if (a == e - s.Value)
      return Wrong(U"Ein Summand fehlt: " + s.Text + U" = " + Num(s.Value) + U".");
    if (a == e + s.Value)
      return Wrong(U"Ein Summand ist doppelt gez\u00e4hlt: " + s.Text + U" = " + Num(s.Value) +
                   U".");
    // Turning +s into -s moves the sum by twice the summand; the cast keeps the doubling in 64
    // bits.
    if (a == e - 2 * static_cast<std::int64_t>(s.Value))
      return Wrong(U"Beim Summanden " + s.Text + U" stimmt das Vorzeichen nicht.");
  }
  if (a == -e) return Wrong(U"Das Vorzeichen stimmt nicht.");
  return Wrong(
      U"Das stimmt nicht. Rechne die Summanden einzeln nach; Hinweis 2 setzt die Zahlen "
      U"ein.");
}

// What the number before a remainder is called in a message.
std::u32string_view SumWord(const TPracticeField& sum) {
  // Numerator fields have keys such as "c0num", weighted sums have keys such as "T0sum". Renaming
  // the keys in the exercise builder would change the noun used here.
  return sum.Key.ends_with("num") ? U"Der Z\u00e4hler" : U"Die Summe";
}

TAnswerCheck CheckResidue(const TPracticeExercise& exercise, std::size_t field, std::int64_t a,
                          const std::vector<bool>& known) {
  const TPracticeField& f = exercise.Fields[field];
  const std::int32_t e = f.Expected;
  const std::int32_t ra = R(a);
  // A remainder is accepted in any representative: for e = 9 the answer 40 is right, and the
  // message shows 40 ≡ 9. Shown gets the reduced 9, so the field continues with the number that
  // later steps use.
  if (ra == e) {
    if (a == e) return Right(U"Richtig: " + Num(e) + U".", Num(e));
    return Right(U"Richtig: " + Num(a) + U" \u2261 " + Num(e) + U" (mod 31).", Num(e));
  }
  if (const auto other =
          Neighbour(exercise, field, [ra](const TPracticeField& o) { return o.Expected == ra; })) {
    return Wrong(U"Das ist " + exercise.Fields[*other].Symbol + U", nicht " + f.Symbol + U".");
  }
  // Example 29 : 6, with the quotient 10 because 10*6 = 60 ≡ 29. The answer 19 is the product 29*6
  // reduced, 29 is the undivided numerator and 28 is 6 : 29; each has its own message. Dividing by
  // 1 equals multiplying by 1, so d = 1 skips these three tests.
  if (f.Division) {
    const std::int32_t n = R(f.Division->Dividend);
    const std::int32_t d = R(f.Division->Divisor);
    if (d != 1 && ra == R(static_cast<std::int64_t>(n) * d)) {
      return Wrong(U"Das ist " + Num(n) + std::u32string(Dot) + Num(d) +
                   U", malgenommen statt "
                   U"geteilt. Gefragt ist " +
                   Num(n) + U" : " + Num(d) + U", die Zahl c mit c" + std::u32string(Dot) + Num(d) +
                   U" \u2261 " + Num(n) + U" (mod 31).");
    }
    if (d != 1 && ra == n) {
      return Wrong(U"Das ist erst der Z\u00e4hler " + Num(n) + U"; er muss noch durch " + Num(d) +
                   U" geteilt werden.");
    }
    // n != 0 comes first because the reversed quotient would divide by n.
    if (n != 0 && d != 1 && Divide31(d, n) == ra) {
      return Wrong(U"Verkehrt herum geteilt: Das ist " + Num(d) + U" : " + Num(n) +
                   U", gefragt ist " + Num(n) + U" : " + Num(d) + U".");
    }
    // For all other wrong quotients the check multiplies back: with 29 : 6 the answer 11 gives 66
    // ≡ 4, not 29. This branch returns in every case, so the tests below concern fields without a
    // division.
    const std::int64_t product = a * d;
    std::u32string message =
        U"Kein Vielfaches: " + Num(a) + std::u32string(Dot) + Num(d) + U" = " + Num(product);
    if (product != R(product)) message += U" \u2261 " + Num(R(product));
    return Wrong(message + U", nicht " + Num(n) + U".");
  }
  // The message states the sum and confirms it, so it is used only when the student already has
  // that field; otherwise it would give the answer away. `known` is indexed without a bounds check
  // and needs an entry for the sum's field.
  if (f.SumField && known[*f.SumField]) {
    const TPracticeField& sum = exercise.Fields[*f.SumField];
    const std::int64_t u = sum.Expected;
    const std::u32string rest = a >= 0 && a <= 30 ? Num(u) + U" mod 31 ist nicht " + Num(a)
                                                  : Num(a) + U" \u2262 " + Num(u) + U" (mod 31)";
    return Wrong(std::u32string(SumWord(sum)) + U" " + Num(u) + U" stimmt, aber " + rest + U".");
  }
  // For e = 9 the answer 22 is caught, since -22 ≡ 9. With e = 0 a number and its negative agree,
  // so there is no sign to get wrong.
  if (e != 0 && R(-a) == e) {
    return Wrong(U"Das Vorzeichen stimmt nicht: " + Num(a) +
                 U" ist das Negative des gesuchten "
                 U"Werts.");
  }
  return Wrong(
      U"Das stimmt nicht. Rechne Schritt f\u00fcr Schritt nach; Hinweis 2 setzt die Zahlen "
      U"ein.");
}

TAnswerCheck CheckCharacter(const TPracticeExercise& exercise, std::size_t field,
                            const TCharacterAnswer& answer) {
  const TPracticeField& f = exercise.Fields[field];
  const std::int32_t e = f.Expected;
  // An answer without a symbol must carry a number, as ParseCharacter ensures. Unlike a remainder,
  // a symbol has to be reduced: for e = 9 the answer 40 is reported as not yet reduced, and 41 as
  // no symbol at all.
  if (!answer.Symbol) {
    const std::int64_t n = *answer.Number;
    if (R(n) == e) {
      return Wrong(
          U"Richtig gerechnet, aber noch nicht reduziert: ein Symbol ist eine Zahl von 0 "
          U"bis 30. Rechne " +
          Num(n) + U" modulo 31.");
    }
    return Wrong(U"Ein Symbol ist eine Zahl von 0 bis 30; " + Num(n) + U" ist keines.");
  }
  const std::int32_t s = *answer.Symbol;
  if (s == e) return Right(U"Richtig: " + ShownSymbol(e) + U".", ShownSymbol(e));
  if (const auto other =
          Neighbour(exercise, field, [s](const TPracticeField& o) { return o.Expected == s; })) {
    return Wrong(U"Das geh\u00f6rt zu " + exercise.Fields[*other].Symbol + U", nicht zu " +
                 f.Symbol + U".");
  }
  // Counting from A = 1 instead of A = 0 shifts a letter by one place. The hint is kept to answers
  // given as a character; a number off by one gets the general message.
  if (answer.ByLetter && (s == e + 1 || s + 1 == e)) {
    return Wrong(U"Um eins verschoben: " + ShownSymbol(s) + U" hat das Symbol " + Num(s) +
                 U". Die Z\u00e4hlung beginnt mit A = 0.");
  }
  return Wrong(U"Das Zeichen stimmt nicht: " + ShownSymbol(s) + U" hat das Symbol " + Num(s) +
               U".");
}

TAnswerCheck CheckRoot(const TPracticeField& f, std::u32string_view text) {
  const std::u32string words = Normalised(text);
  const std::int32_t square = f.Square;
  // These words are compared before the number is parsed, because a lone "-" has no digits and
  // would otherwise be unreadable. A negative Expected marks a square without a root.
  if (words == U"keine" || words == U"kein" || words == U"keine wurzel" || words == U"-") {
    if (f.Expected < 0) {
      return Right(U"Richtig: " + Num(square) + U" ist kein Quadrat modulo 31.", U"keine");
    }
    return Wrong(U"Doch: " + Num(square) +
                 U" ist ein Quadrat modulo 31. Probiere die Quadrate von "
                 U"0 bis 15 durch.");
  }
  const std::optional<std::int64_t> a = ParseInteger(text);
  if (!a) return Unreadable(U"Bitte eine Zahl oder \u201ekeine\u201c eingeben.");
  const std::int64_t product = *a * *a;
  if (R(product) == square && f.Expected >= 0) {
    const std::u32string proof = Num(*a) + U"\u00b2 = " + Num(product) +
                                 (product != square ? U" \u2261 " + Num(square) : U"");
    // Both roots count. For the square 18 the expected root is 7, and 24 is accepted as well
    // because 576 ≡ 18; Shown is then still 7, since the following fields are computed with the
    // smaller root.
    if (R(*a) == f.Expected) return Right(U"Richtig: " + proof + U".", Num(f.Expected));
    return Right(U"Richtig, auch das ist eine Wurzel: " + proof +
                     U". Der Decoder nimmt die "
                     U"kleinere, " +
                     Num(f.Expected) + U"; mit ihr geht es weiter.",
                 Num(f.Expected));
  }
  std::u32string message =
      U"Probe: " + Num(*a) + std::u32string(Dot) + Num(*a) + U" = " + Num(product);
  if (product != R(product)) message += U" \u2261 " + Num(R(product));
  return Wrong(message + U", nicht " + Num(square) + U".");
}

std::u32string ChoiceList(const TPracticeField& f) {
  std::u32string list;
  for (std::size_t i = 0; i < f.Choices.size(); ++i)
    list += (i > 0 ? U", \u201e" : U"\u201e") + f.Choices[i].Words + U"\u201c";
  return list;
}

}  // namespace

std::u32string ShownSymbol(std::int32_t symbol) {
  // A blank in front of the number could not be seen, so the open box sign takes its place.
  const char32_t ch = CharOf(static_cast<std::uint8_t>(symbol));
  return std::u32string(1, ch == U' ' ? U'\u2423' : ch) + U" (" + Num(symbol) + U")";
}

std::optional<std::int64_t> ParseInteger(std::u32string_view text) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() &&
      (text.front() == U'-' || text.front() == U'\u2212' || text.front() == U'+')) {
    // One sign is taken and the text trimmed again, so "- 5" is read as -5, while in "--5" the
    // second sign fails the digit test.
    negative = text.front() != U'+';
    text = Trimmed(text.substr(1));
  }
  std::int64_t value = 0;
  int digits = 0;
  for (const char32_t ch : text) {
    if (IsBlank(ch)) continue;
    // At most 12 digits are read, leading zeros included, which keeps the accumulation below
    // 10^12. A longer number is unreadable, not wrong.
    if (ch < U'0' || ch > U'9' || ++digits > 12) return std::nullopt;
    value = value * 10 + (ch - U'0');
  }
  if (digits == 0) return std::nullopt;
  return negative ? -value : value;
}

std::optional<TCharacterAnswer> ParseCharacter(std::u32string_view text) {
  // Must precede the other parsers: they trim blanks, and a single typed space would be lost
  // although it is the answer for symbol 30.
  if (text == U" " || text == U"\u2423") return TCharacterAnswer{30, {}, true};
  if (const std::optional<std::int64_t> n = ParseInteger(text)) {
    TCharacterAnswer answer;
    answer.Number = *n;
    if (*n >= 0 && *n <= 30) answer.Symbol = static_cast<std::int32_t>(*n);
    return answer;
  }
  const std::u32string words = Normalised(text);
  if (words == U"leerzeichen" || words == U"blank") return TCharacterAnswer{30, {}, true};
  if (words.size() != 1) return std::nullopt;
  // Normalised has made the letter lower case, but the alphabet holds capitals, so a to z are
  // raised again before the lookup.
  const char32_t ch = words[0] >= U'a' && words[0] <= U'z' ? words[0] - U'a' + U'A' : words[0];
  if (!InAlphabet(ch) || ch == U' ') return std::nullopt;
  return TCharacterAnswer{SymbolOf(ch), {}, true};
}

std::optional<std::size_t> ParseChoice(const TPracticeField& field, std::u32string_view text) {
  const std::u32string words = Normalised(text);
  // Empty text names no choice. Below, both sides are normalised before they are compared, and a
  // spelling shared by two choices goes to the earlier one.
  if (words.empty()) return std::nullopt;
  for (std::size_t i = 0; i < field.Choices.size(); ++i) {
    if (Normalised(field.Choices[i].Words) == words) return i;
    for (const std::u32string& alias : field.Choices[i].Aliases) {
      if (Normalised(alias) == words) return i;
    }
  }
  return std::nullopt;
}

TAnswerCheck CheckAnswer(const TPracticeExercise& exercise, std::size_t field,
                         std::u32string_view answer, const std::vector<bool>& known) {
  const TPracticeField& f = exercise.Fields[field];
  switch (f.Kind) {
    case TAnswerKind::Exact:
    case TAnswerKind::Residue: {
      const std::optional<std::int64_t> a = ParseInteger(answer);
      if (!a) return Unreadable(U"Bitte eine ganze Zahl eingeben.");
      return f.Kind == TAnswerKind::Exact ? CheckExact(exercise, field, *a)
                                          : CheckResidue(exercise, field, *a, known);
    }
    case TAnswerKind::Character: {
      const std::optional<TCharacterAnswer> c = ParseCharacter(answer);
      if (!c) {
        return Unreadable(
            U"Bitte ein Zeichen (A bis Z, Komma, Punkt, ?, !, Leerzeichen) oder "
            U"seine Nummer 0 bis 30 eingeben.");
      }
      return CheckCharacter(exercise, field, *c);
    }
    case TAnswerKind::SquareRoot:
      return CheckRoot(f, answer);
    case TAnswerKind::Choice: {
      const std::optional<std::size_t> choice = ParseChoice(f, answer);
      if (!choice) return Unreadable(U"Bitte eine dieser Antworten: " + ChoiceList(f) + U".");
      const TChoice& chosen = f.Choices[*choice];
      // For this kind Expected is an index into Choices, so the order of the choices is part of
      // the answer.
      if (static_cast<std::int32_t>(*choice) == f.Expected)
        return Right(U"Richtig: " + chosen.Words + U".", chosen.Words);
      return Wrong(U"Nicht \u201e" + chosen.Words + U"\u201c: " + chosen.Why);
    }
  }
  // Reached only for a value outside the enumerators, since every case above returns.
  return Unreadable({});
}

}  // namespace korvalin
