// Arithmetic in GF(31): level 1 an inverse and a quotient, levels 2 and 3 a quotient and a square
// root, or "keine" where there is none.

#include <stdexcept>

#include "field_steps.h"
#include "task_kinds.h"
#include "task_text.h"

namespace korvalin::detail {

namespace {

// Draws the numbers of a task in the field of 31 elements, solves it and writes the answers with a
// German working. MakeGf31Task picks the parts by level, and the Add functions draw from one
// shared random source and append to the same task, so their call order fixes both the order of
// the answers and the numbers a seed yields. Quotients pass through Quotient, which checks them
// before DivisionLine puts them into words. The statement is completed last, from the questions
// stored with the answers.
const char* const Mod31 = " (mod 31)";

// "x = a : b = q, denn q·b = P ≡ a (mod 31)": the division with the product that proves it.
std::string DivisionLine(const std::string& name, const TQuotient& q) {
  // For 5 : 3 the quotient is 12 and the line reads "q = 5 : 3 = 12, denn 12·3 = 36 ≡ 5 (mod 31)".
  std::string line = name + " = " + Number(q.Dividend) + " : " + Number(q.Divisor) + " = " +
                     Number(q.Quotient) + ", denn " + Number(q.Quotient) + "\xC2\xB7" +
                     Number(q.Divisor) + " = " + Number(q.Product);
  // A product that already equals the dividend, as in 6 : 3 = 2 with 2·3 = 6, needs no reduction,
  // so the congruence is left out.
  if (q.Product != q.Dividend) line += " \xE2\x89\xA1 " + Number(q.Dividend) + Mod31;
  return line;
}

TQuotient Quotient(std::int32_t dividend, std::int32_t divisor) {
  const std::optional<TQuotient> q = QuotientOf(dividend, divisor);
  // The reduced product is compared with the dividend as given, so the dividend must already lie
  // in 0..30; 36 instead of 5 would throw.
  if (!q || Reduce31(q->Product) != dividend) throw std::logic_error("no quotient in GF(31)");
  return *q;
}

void AddQuotient(TTaskRandom& random, TTask& task) {
  const auto dividend = static_cast<std::int32_t>(random.Between(1, 30));
  // Starting at 2 keeps out 0, which has no quotient, and 1, which would only repeat the dividend.
  const auto divisor = static_cast<std::int32_t>(random.Between(2, 30));
  const TQuotient q = Quotient(dividend, divisor);
  const std::string name = Number(dividend) + " : " + Number(divisor);
  task.Answers.push_back(NumberAnswer(name, q.Quotient));
  task.Working.push_back("Gesucht ist die Zahl q mit q\xC2\xB7" + Number(divisor) +
                         " \xE2\x89\xA1 " + Number(dividend) + Mod31 + ".");
  task.Working.push_back(DivisionLine("q", q));
}

void AddInverse(TTaskRandom& random, TTask& task) {
  // 1 is left out as its own inverse; 30 stays in although it is one too, since 30·30 = 900 =
  // 29·31 + 1.
  const auto a = static_cast<std::int32_t>(random.Between(2, 30));
  const TQuotient q = Quotient(1, a);
  task.Answers.push_back(
      NumberAnswer("1 : " + Number(a) + " (das Inverse von " + Number(a) + ")", q.Quotient));
  task.Working.push_back("Das Inverse von " + Number(a) + " ist die Zahl q mit q\xC2\xB7" +
                         Number(a) + " \xE2\x89\xA1 1" + Mod31 + ".");
  task.Working.push_back(DivisionLine("q", q));
}

void AddSquareRoot(TTaskRandom& random, TTask& task) {
  // Half of the tasks have a root: the 15 nonzero squares and the 15 non-squares are drawn
  // equally often.
  const bool square = random.Below(2) == 0;
  std::int32_t a = 0;
  // Draws again until the number matches the side chosen above; half of 1..30 fits either way, so
  // two draws are expected on average. Zero is out of range because its only root is 0.
  do {
    a = static_cast<std::int32_t>(random.Between(1, 30));
  } while (SmallestSquareRoot31(a).has_value() != square);
  const std::vector<TSquare> search = SquareRootSearch(a);
  const std::optional<std::int32_t> root = SmallestSquareRoot31(a);
  task.Answers.push_back(
      WordAnswer("Wurzel aus " + Number(a) + " (die kleinere, oder \xE2\x80\x9Ekeine\xE2\x80\x9C)",
                 root ? Number(*root) : std::string("keine")));
  std::string line = "Wurzelsuche r\xC2\xB2 \xE2\x89\xA1 " + Number(a) + ": ";
  // The comma depends on the root and not on the position, so the list begins cleanly only because
  // the entry for root 0 comes first.
  for (const TSquare& s : search)
    line += (s.Root > 0 ? ", " : "") + Number(s.Root) + "\xC2\xB2 \xE2\x89\xA1 " + Number(s.Square);
  task.Working.push_back(line);
  if (root) {
    // r and 31 − r have the same square: for 5 the roots are 6 (36 ≡ 5) and 25 (625 = 20·31 + 5).
    task.Working.push_back("Also r = " + Number(*root) +
                           "; die andere Wurzel ist 31 \xE2\x88\x92 " + Number(*root) + " = " +
                           Number(FieldOrder - *root) + ". Der Decoder nimmt die kleinere.");
  } else {
    task.Working.push_back("16 bis 30 ergeben dieselben Quadrate wieder: " + Number(a) +
                           " ist kein Quadrat in GF(31), es gibt keine Wurzel.");
  }
}

}  // namespace

TTask MakeGf31Task(TTaskRandom& random, int level) {
  TTask task;
  task.Kind = TTaskKind::Gf31;
  task.Title = std::string(TaskKindTitle(TTaskKind::Gf31));
  if (level <= 1) {
    task.Statement = "Rechne in GF(31), also modulo 31: Berechne das Inverse und den Quotienten.";
    AddInverse(random, task);
    AddQuotient(random, task);
  } else {
    task.Statement =
        "Rechne in GF(31), also modulo 31: Berechne den Quotienten und die Quadratwurzel "
        "(gibt es zwei, die kleinere; gibt es keine, schreibe \xE2\x80\x9Ekeine\xE2\x80\x9C).";
    AddQuotient(random, task);
    AddSquareRoot(random, task);
    task.NeedsSquares = true;
  }
  // The statement names the numbers, so that two tasks of a class set differ in their text.
  std::string asked;
  // Has to run after the Add functions, because it reads the questions they stored.
  for (const TTaskAnswer& answer : task.Answers)
    asked += (asked.empty() ? " Gefragt: " : "; ") + answer.Question;
  task.Statement += asked + ".";
  return task;
}

}  // namespace korvalin::detail
