#!/usr/bin/env python3
"""Writes SAMPLE.ZEQ, the sample problem set, from the drawings below.

Run it from this folder. It follows the documented file layout and does not use the
program's own code; `zeka-cli play` checks every problem with the solution written in
SAMPLE.md (tests/cli/sample_test.cpp does so in `make test`).

Fields are drawn top row first, six cells per row, the bottom row last (row number 1);
rows above the drawing are empty. Letters: . blank, R red, B blue, Y yellow, G green,
P purple, O garbage, H hard, I iron.
"""

CODES = {".": 0, "R": 1, "B": 2, "Y": 3, "G": 4, "P": 5, "?": 6, "O": 8, "H": 9, "I": 10}
WALL_OUT, WALL_IN, RANDOM = 14, 15, 6

# Kinds of clear condition (QuestType).
ALL_CLEAR, COLOUR_ALL_CLEAR, AT_ONCE, CHAIN, COLOURS_AT_ONCE = 6, 1, 2, 3, 5


def record(kind, number, best, limit, pairs, field, hint, colour=0, randoms="RBYGP"):
    rec = bytearray(128)
    mask = sum(1 << "RBYGP".index(c) for c in randoms)
    rec[0:6] = bytes([kind, colour, number, mask, best, limit])
    pairs = list(pairs) + ["??"] * (16 - len(pairs))
    for i, pair in enumerate(pairs):  # each pair: upper blob, lower blob
        rec[12 + i] = CODES[pair[0]] << 4 | CODES[pair[1]]
    rows = ["......"] * (12 - len(field)) + list(field)  # rows 3..14 of the grid
    for k in range(13):  # grid rows 2..14; row 2 is the hidden row, always empty here
        if k == 0:
            cells = [WALL_OUT] + [0] * 6 + [WALL_OUT]
        else:
            cells = [WALL_IN] + [CODES[c] for c in rows[k - 1]] + [WALL_IN]
        for j in range(4):
            rec[28 + k * 4 + j] = cells[2 * j] << 4 | cells[2 * j + 1]
    text = hint.encode("cp932")
    assert len(text) <= 48, hint
    if text:  # a hint typed in the editor is padded with blanks, a blank problem has none
        rec[80:128] = text + b" " * (48 - len(text))
    return bytes(rec)


PROBLEMS = [
    # 1: one pair, dropped where it stands, completes the red group of four.
    record(ALL_CLEAR, 0, 1, 1, ["RR"],
           ["..RR.."],
           "そのまま落とせば消える"),
    # 2: two steps to the left; the reds vanish, the blues fall onto the fourth blue.
    record(CHAIN, 2, 1, 1, ["YR"],
           [".BBB..",
            ".RRRB."],
           "左はしに赤を置こう"),
    # 3: the pair lies down (one turn) and fills both gaps at once.
    record(COLOURS_AT_ONCE, 2, 1, 1, ["GY"],
           ["Y....G",
            "YY..GG"],
           "横にして真ん中へ"),
    # 4: two pairs; the garbage goes with the group beside it.
    record(ALL_CLEAR, 0, 2, 2, ["BB", "RR"],
           ["OB..RO",
            "OB..RO"],
           "おじゃまはとなりで消える"),
    # 5: the first pair lays the missing blue; the second, red under green, starts
    # a chain of three through the layers.
    record(CHAIN, 3, 2, 2, ["YB", "GR"],
           [".GGG..",
            ".BBB..",
            ".RRR.."],
           "青を右に置いてから、赤で３連鎖"),
]


def main():
    header = b"ZEK\x1a" + bytes([16, 0x70, 0x01]) + bytes(9)
    blank = record(ALL_CLEAR, 0, 255, 255, [], [], "", randoms="RBYGP")
    with open("SAMPLE.ZEQ", "wb") as out:
        out.write(header + b"".join(PROBLEMS) + blank * (100 - len(PROBLEMS)))


if __name__ == "__main__":
    main()
