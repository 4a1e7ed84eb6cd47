#!/usr/bin/env python3
"""Writes the seed corpus of both fuzzers to fuzz/corpus/. Run it again after changing a seed.

Code points are written in the tag scheme that fuzz_input.h reads: ASCII as itself, other code
points as two-byte, special or raw four-byte forms. Code words are computed here from the parity
relations (sum over positions j of j^k * symbol = 0 mod 31), independent of the program.
"""

import pathlib
import struct

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,.?! "
SPECIALS = [0xD7FF, 0xD800, 0xDFFF, 0xE000, 0xFFFF, 0x10FFFF, 0x110000, 0x1F600]
HERE = pathlib.Path(__file__).resolve().parent


def symbol(ch):
    return ALPHABET.index(ch) if ch in ALPHABET else 30


def encode(data, checks):
    """The code word of `data` with `checks` check characters in front (2 or 4)."""
    n = len(data) + checks
    # Solve sum_{j<checks} j^k x_j = -sum_{j>=checks} j^k d_j (k < checks) modulo 31.
    rows = []
    for k in range(checks):
        rhs = -sum(pow(j, k, 31) * symbol(data[j - checks]) for j in range(checks, n)) % 31
        rows.append([pow(j, k, 31) for j in range(checks)] + [rhs])
    for col in range(checks):
        pivot = next(i for i in range(col, checks) if rows[i][col])
        rows[col], rows[pivot] = rows[pivot], rows[col]
        inv = pow(rows[col][col], 29, 31)
        rows[col] = [v * inv % 31 for v in rows[col]]
        for i in range(checks):
            if i != col and rows[i][col]:
                f = rows[i][col]
                rows[i] = [(v - f * w) % 31 for v, w in zip(rows[i], rows[col])]
    return "".join(ALPHABET[rows[k][checks]] for k in range(checks)) + data


def damage(word, pos, by):
    """The word with the symbol at `pos` raised by `by`."""
    return word[:pos] + ALPHABET[(symbol(word[pos]) + by) % 31] + word[pos + 1:]


def cp_bytes(cp):
    if cp < 0x80:
        return bytes([cp])
    if cp in SPECIALS:
        return bytes([0xF0 + SPECIALS.index(cp)])
    if cp <= 0x517F:
        v = cp - 0x80
        return bytes([0x9F + (v >> 8), v & 0xFF])
    return bytes([0xF8]) + struct.pack("<I", cp)


def text_bytes(text):
    return b"".join(cp_bytes(ord(ch)) if isinstance(ch, str) else cp_bytes(ch) for ch in text)


def pipeline_seed(text, two=True, switch=False, overtypings=(), truncate=None, append=None,
                  edit_second_run=False):
    flags = (1 if two else 0) | (2 if switch else 0) | (16 if edit_second_run else 0)
    if truncate is not None:
        flags |= 1 << 2
    elif append is not None:
        flags |= 2 << 2
    out = bytes([flags, len(overtypings)])
    for pos, ch in overtypings:
        out += struct.pack("<H", pos) + text_bytes([ch])
    if truncate is not None:
        out += struct.pack("<H", truncate)
    elif append is not None:
        out += bytes([len(append)]) + text_bytes(append)
    return out + text_bytes(text)


def burst(start, chars):
    return [(start + i, ch) for i, ch in enumerate(chars)]


def main():
    assert encode("HALLO   ", 4) == "JGBGHALLO   "
    assert encode("hallo   ", 4) == "LZF!hallo   "

    hallo12 = encode("HALLO WE", 4)
    hallo6 = [encode(w, 2) for w in ("HALL", "O WE", "LT! ")]
    decode = {
        "clean_words": hallo12 + "".join(hallo6),
        "double_one_error": damage(hallo12, 6, 5),
        "double_error_at_zero": damage(hallo12, 0, 7),
        "double_two_errors": damage(damage(hallo12, 2, 3), 9, 20),
        "double_three_errors": damage(damage(damage(hallo12, 1, 1), 5, 2), 11, 3),
        "single_one_error_each": "".join(damage(w, i + 1, 4) for i, w in enumerate(hallo6)),
        "single_two_errors": damage(damage(hallo6[0], 0, 1), 4, 9),
        "lower_case": encode("hallo   ", 4) + encode("welt", 2) + "wElt",
        "line_breaks": encode("ZEILE\nZW", 4) + encode("\r\n\n ", 2),
        "umlauts_emoji": [ord(c) for c in encode("GR\u00fc\u00dfE \U0001F600!", 4)],
        "surrogates_and_beyond": [0xD7FF, 0xD800, 0xDFFF, 0xE000, 0x10FFFF, 0x110000, 0,
                                  0xFFFFFFFF, 0x41, 0x0, 0x20, 0x7F, 0x42],
        "tail_piece": hallo12 + "X",
    }
    text = "DER SCHNELLE BRAUNE FUCHS SPRINGT UEBER DEN FAULEN HUND."
    words2 = (len(text) + 7) // 8
    words1 = (len(text) + 3) // 4
    pipeline = {
        "clean_hallo_double": pipeline_seed("HALLO WELT"),
        "clean_hallo_single": pipeline_seed("HALLO WELT", two=False),
        "burst_double": pipeline_seed(text, overtypings=burst(10, "XXXXXXXXXXXXXX")),
        "burst_single": pipeline_seed(text, two=False, overtypings=burst(3, "?" * words1)),
        "burst_too_long": pipeline_seed(text, overtypings=burst(0, "Q" * (3 * words2))),
        "lower_case": pipeline_seed("hallo welt, wie geht es?", overtypings=[(4, "a"), (5, "Z")]),
        "line_breaks": pipeline_seed("ZEILE EINS\nZEILE ZWEI\r\nENDE", two=False,
                                     overtypings=[(7, "\n")]),
        "emoji_surrogates": pipeline_seed(["H", 0x1F600, "I", 0xD800, 0xDFFF, "!", 0x110000, 0],
                                          overtypings=[(2, 0x10FFFF), (9, 0xFFFFFFFF)]),
        "truncate": pipeline_seed(text, truncate=50),
        "truncate_below_a_word": pipeline_seed("HALLO", two=False, truncate=4),
        "append": pipeline_seed("HALLO WELT", append="JA!\u00e4"),
        "empty_input": pipeline_seed(""),
        "switch_code": pipeline_seed("UMSCHALTEN", switch=True, overtypings=[(1, "B")]),
        # Overtypings of the interleaved text that give a word of each of the decoder's
        # verdicts: corrected right, corrected into another code word, a position outside the
        # word, undetected errors (single-error code); and one and two errors in every case,
        # corrections into another word and not correctable words (double-error code).
        "verdicts_single": pipeline_seed(
            "FEHLER FINDEN, FEHLER HEILEN", two=False,
            overtypings=[(2, "A"), (3, "A"), (4, "A"), (5, "E"), (6, "A"), (10, "F"), (11, "B"),
                         (12, "R"), (13, ","), (19, "A"), (22, "A")]),
        "verdicts_double": pipeline_seed(
            "REED SOLOMON CODES UEBER DEM KOERPER MIT EINUNDDREISSIG ELEMENTEN SCHUETZEN EINEN "
            "KURZEN TEXT. DAS INTERLEAVING VERTEILT EINEN BUENDELFEHLER AUF VIELE CODEWOERTER, "
            "JEDES SIEHT WENIGE!!",
            overtypings=[(2, "B"), (3, "A"), (4, "A"), (8, "E"), (9, "!"), (20, "?"), (21, "T"),
                         (26, "A"), (27, "Y"), (28, "A"), (34, "F"), (39, "F"), (44, "Q"),
                         (45, "J"), (51, "N"), (53, ","), (56, "!"), (60, "L"), (65, "U"),
                         (67, "."), (77, "T"), (80, "P"), (82, ","), (83, "Y"), (84, "F"),
                         (85, "P"), (87, "K"), (89, "K"), (90, "I"), (98, "A"), (100, "O")]),
        # A word damaged at positions 3 and 5, which the locator finds as 5, then 3.
        "two_errors_found_backwards": pipeline_seed("HALLO WE", overtypings=[(3, "Q"), (5, "Q")]),
        # The second run, in the other code, is cut and overtyped too.
        "switch_cut_both_runs": pipeline_seed(text, switch=True, truncate=47, edit_second_run=True,
                                              overtypings=burst(5, "ZZZ")),
    }

    for name, corpus in (("decode", decode), ("pipeline", pipeline)):
        folder = HERE / "corpus" / name
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        for seed, content in corpus.items():
            data = content if isinstance(content, bytes) else text_bytes(content)
            assert len(data) < 1024
            (folder / seed).write_bytes(data)


if __name__ == "__main__":
    main()
