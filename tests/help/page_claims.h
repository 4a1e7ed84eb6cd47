#pragma once
// What the help pages claim, recomputed with the real codes and pipeline.
//
// A command is a name and arguments, separated by blanks. In words and texts "·" stands for a
// blank, as on the pages; a result that holds blanks is written with "·" as well. Numbers of
// five digits or more are written in groups of three ("11 067"), as on the pages.
//
//   zahl C, zeichen N            symbol of character C, character of symbol N
//   rest A, teile A B, quadrat I, wurzel A
//                                A mod 31; A / B in the field; I·I mod 31; the smaller square
//                                root of A, or "keine"
//   quotient A B                 "A : B = C", C = A / B in the field (the one way the pages
//                                and the Rechenweg write a division in GF(31))
//   a1 n1 p1 d1 t1 e1, a2 … e2   data length, code word length, check characters, minimum
//                                distance, errors corrected, errors detected of either code
//   q                            the number of symbols, 31
//   stelle1|stelle2 K            K, when a code word has a position K
//   gewicht1|gewicht2 K J        the weight of position J in check sum K, modulo 31
//   formel1|formel2 K            "SK = w0·x0 + w1·x1 + …": the weights of check sum K, which
//                                are the syndromes of a single error of value 1
//   code1|code2 D, pruef1|pruef2 D        code word of data word D, its check characters
//   pruefzahl1|pruefzahl2 K D    check symbol c_K of data word D
//   nichtquadrat A               A, when A is a field element without a square root
//   summe1|summe2 K D            data sum T_K of data word D
//   syndrom1|syndrom2 K W, syndrome1|syndrome2 W
//                                syndrome S_K of word W, all syndromes joined by ", "
//   rohsumme2 K W                the weighted sum of S_K before it is reduced modulo 31
//   ort1 W FELD                  single-error locator on word W: stelle, wert (or "keine")
//   ort2 S0,S1,S2,S3 FELD        double-error locator: D, L, M, H, Delta, r, stelle1, stelle2,
//                                wert1, wert2
//   decodiere1|decodiere2 W      the data characters that Decode returns
//   abstand X Y                  number of positions at which X and Y differ
//   zeichenzahl T                number of characters of T
//   spalten T K, position T K C  T written in rows of K and read by columns; the position of
//                                character C (from 1) in that result
//   lauf M T FEHLER FELD         a whole run in mode M (1 or 2) with input T; FEHLER is "-" or
//                                overtypes of the interleaved text, "7=Z" or a burst "4-7"
//                                (each character replaced by the next one of the alphabet),
//                                joined by ","; FELD is one of codierung, interleaving,
//                                gestoert, reinterleaving, ausgabe, statistik, w, fuell, laenge,
//                                wortK, rewortK, lageK (interleaved position of input character K),
//                                wortvonQ and stellevonQ (code word and position of interleaved
//                                position Q), nrvonQ (that position counted from 1), platzK
//                                (interleaved position of code text character K), treffer
//                                (overtyped characters per code word), vorher and nachher
//                                (characters of the whole words that differ from those sent,
//                                before and after the decoder's corrections)
//   zeile M FALL                 the row of the decision table of code M (walkthrough.h) that
//                                case FALL takes: kein, null (one error at 0), eins, A, B, C
//   muster M K FELD, anteil M K FELD
//                                over all patterns of exactly K wrong characters in a word of
//                                code M (1 or 2; error_patterns.h): how many (muster) or what share
//                                in per cent, "4,0 %" (anteil), ended as FELD: alle, richtig,
//                                gemeldet (no root, or outside the word), gleich (equal
//                                positions), erkannt (both), falsch2, falsch1 (miscorrected by a
//                                two- or one-error correction), falsch (both), unbemerkt, codewort
//                                (miscorrected into a code word); muster only: verdorben2,
//                                verdorben1, how many right characters such a miscorrection
//                                changes ("2", or "1 bis 2")
//   diagramm laenge|w1|w2|laeufe the text and runs of the burst chart;
//   diagramm sicher1|sicher2     the longest burst up to which every run with interleaving was
//                                repaired, measured as for the chart
//   diagramm null1|null2         the shortest burst from which on no run without interleaving
//                                was repaired
//
// A calculation is a chain of terms joined by "=" (equal as integers) or "≡" (equal modulo 31),
// optionally ending in "(mod 31)". A term is an integer expression with + − · / ( ) (a division
// must come out even) and the powers ⁰ ¹ ² ³, in which names have the values the element binds
// (data-mit); a term with a name that has no value, such as "p · e", is not evaluated and starts
// the chain anew.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace korvalin {

// The result of a command as the page shows it. Throws std::invalid_argument for an unknown or
// malformed command.
std::u32string EvaluateClaim(std::u32string_view command);

// Values for the names of a calculation, from commands joined by ";": "summe1 D" gives T0 and
// T1, "summe2 D" T0..T3, "pruefzahlen1|pruefzahlen2 D" c0.., "syndrome1|syndrome2 W" S0..,
// "ort2 S0,S1,S2,S3" the syndromes and those of D, L, M, H, Δ, r, the positions p1, p2 and the
// error values e1, e2 that the double-error locator computed on its branch,
// "code1|code2" the lengths a, n, the number m = n − a of check characters, the minimum distance
// d, the errors t it corrects and the errors s = d − 1 that a check of all syndromes detects.
using TNames = std::map<std::u32string, std::int64_t>;
TNames EvaluateNames(std::u32string_view commands);

struct TChainCheck {
  bool Holds = false;
  std::string Problem;    // why not, when it does not hold
  std::int64_t Last = 0;  // the value of the last evaluated term
};
TChainCheck CheckCalculation(std::u32string_view text, const TNames& names = {});

// A formula of GF(31) (class "formel"): terms joined by "=" or "≡", each evaluated in GF(31)
// with the names' values (":" divides in the field); every term must be evaluable and all must
// be equal. Commas (between formulas of one line) are ignored.
TChainCheck CheckFormula(std::u32string_view text, const TNames& names);

// A number as the pages write it: a minus sign "−" and groups of three digits from 10 000 on.
std::u32string FormatNumber(std::int64_t value);

}  // namespace korvalin
