#!/usr/bin/env python3
"""Writes the XPM pictures of the editor (cells, direction pictures, toolbar, icon) and
the pictures that only an exported page uses (frame pieces, row numbers, column letters).

The pixel art lives in this file as ASCII drawings; run it (from anywhere) to rewrite
src/ui/pictures/xpm/*.xpm, src/ui/pictures/xpm/page/*.xpm and packaging/icons/*.png (the
icon at every installed size). The '.' symbol is always the background, so a cursor picture is the same
drawing with '.' mapped to cyan.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "src", "ui", "pictures", "xpm")
ICON_OUT = os.path.join(ROOT, "packaging", "icons")

BLOB = [
    "................",
    ".....oooooo.....",
    "...ooxxxxxxoo...",
    "..oxhhxxxxxxxo..",
    "..oxhxxxxxxxxo..",
    ".oxxxxxxxxxxxxo.",
    ".oxxwwxxxxwwxxo.",
    ".oxxwkxxxxwkxxo.",
    ".oxxwkxxxxwkxxo.",
    ".oxxxxxxxxxxxxo.",
    ".oxxxxxxxxxxxxo.",
    "..oxxxxxxxxxxo..",
    "..oxxxxxxxxxxo..",
    "...ooxxxxxxoo...",
    ".....oooooo.....",
    "................",
]

QUESTION = [
    "................",
    ".....oooooo.....",
    "...oo......oo...",
    "..o...kkkk...o..",
    "..o..kk..kk..o..",
    ".o...kk..kk...o.",
    ".o.......kk...o.",
    ".o......kk....o.",
    ".o.....kk.....o.",
    ".o.....kk.....o.",
    ".o............o.",
    "..o....kk....o..",
    "..o....kk....o..",
    "...oo......oo...",
    ".....oooooo.....",
    "................",
]

BURST = [
    "................",
    ".x.....x......x.",
    "..x....x.....x..",
    "...x...x....x...",
    "....x..x...x....",
    ".....x.x..x.....",
    "......xyyyx.....",
    "xxxxxxyyyyyxxxxx",
    "......xyyyx.....",
    ".....x.x..x.....",
    "....x..x...x....",
    "...x...x....x...",
    "..x....x.....x..",
    ".x.....x......x.",
    "x......x.......x",
    "................",
]

DIAMONDS = [
    "................",
    "................",
    "....o...........",
    "...oxo..........",
    "..oxxxo.........",
    ".oxxxxxo........",
    "..oxxxo.........",
    "...oxo....o.....",
    "....o....oxo....",
    ".........oxxxo..",
    "........oxxxxxo.",
    ".........oxxxo..",
    "..........oxo...",
    "...........o....",
    "................",
    "................",
]

WALL = [
    "hhhhhhhhhhhhhhho",
    "hxxxxxxoxxxxxxxo",
    "hxxxxxxoxxxxxxxo",
    "hxxxxxxoxxxxxxxo",
    "oooooooooooooooo",
    "hxxoxxxxxxxoxxxo",
    "hxxoxxxxxxxoxxxo",
    "hxxoxxxxxxxoxxxo",
    "oooooooooooooooo",
    "hxxxxxxoxxxxxxxo",
    "hxxxxxxoxxxxxxxo",
    "hxxxxxxoxxxxxxxo",
    "oooooooooooooooo",
    "hxxoxxxxxxxoxxxo",
    "hxxoxxxxxxxoxxxo",
    "oooooooooooooooo",
]

RING = [
    "................",
    "................",
    "................",
    ".....oooooo.....",
    "....oooooooo....",
    "...ooo....ooo...",
    "...oo......oo...",
    "...oo......oo...",
    "...oo......oo...",
    "...oo......oo...",
    "...ooo....ooo...",
    "....oooooooo....",
    ".....oooooo.....",
    "................",
    "................",
    "................",
]

CROSS = [
    "................",
    "................",
    "................",
    "...oo......oo...",
    "....oo....oo....",
    ".....oo..oo.....",
    "......oooo......",
    ".......oo.......",
    "......oooo......",
    ".....oo..oo.....",
    "....oo....oo....",
    "...oo......oo...",
    "................",
    "................",
    "................",
    "................",
]

BLANK = ["." * 16] * 16

WHITE = "#FFFFFF"


def blob(fill, outline, highlight):
    return BLOB, {"o": outline, "x": fill, "h": highlight, "w": "#FFFFFF", "k": "#000000"}


CELLS = {
    0: (BLANK, {}),
    1: blob("#FF2020", "#900000", "#FFA0A0"),
    2: blob("#2050FF", "#001890", "#A0B8FF"),
    3: blob("#FFE000", "#907000", "#FFF8A0"),
    4: blob("#20C020", "#006000", "#A0F0A0"),
    5: blob("#B030E0", "#580078", "#E8B0FF"),
    6: (QUESTION, {"o": "#808080", "k": "#000000"}),
    7: (QUESTION, {"o": "#808080", "k": "#000000"}),
    8: (BLOB, {"o": "#606060", "x": "#F4F4F4", "h": "#FFFFFF", "w": "#F4F4F4", "k": "#000000"}),
    9: (BLOB, {"o": "#505050", "x": "#C8C8C8", "h": "#F0F0F0", "w": "#C8C8C8", "k": "#505050"}),
    10: (BLOB, {"o": "#000000", "x": "#202020", "h": "#909090", "w": "#202020", "k": "#606060"}),
    11: (QUESTION, {"o": "#808080", "k": "#000000"}),
    12: (BURST, {"x": "#FF8000", "y": "#FFE000"}),
    13: (DIAMONDS, {"o": "#404040", "x": "#B0B0B0"}),
    14: (WALL, {"o": "#003838", "x": "#008080", "h": "#40B0B0"}),
    15: (WALL, {"o": "#404040", "x": "#909090", "h": "#C8C8C8"}),
    16: (RING, {"o": "#FF0000"}),
    17: (CROSS, {"o": "#606060"}),
}


def write_xpm(name, rows, colours, background=WHITE, folder=OUT):
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), name
    used = sorted({ch for r in rows for ch in r})
    table = dict(colours)
    table["."] = background
    missing = [ch for ch in used if ch not in table]
    assert not missing, (name, missing)
    ident = name.replace("-", "_")
    lines = ["/* XPM */", f"static const char *{ident}[] = {{",
             f'"{width} {height} {len(used)} 1",']
    lines += [f'"{ch} c {table[ch]}",' for ch in used]
    lines += [f'"{r}",' for r in rows[:-1]] + [f'"{rows[-1]}"', "};", ""]
    with open(os.path.join(folder, name + ".xpm"), "w") as f:
        f.write("\n".join(lines))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.g = [["."] * w for _ in range(h)]

    def put(self, x, y, ch):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.g[y][x] = ch

    def line(self, x0, y0, x1, y1, ch):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), ch)

    def rect(self, x0, y0, x1, y1, ch):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, ch)

    def stamp(self, x, y, rows):
        for dy, r in enumerate(rows):
            for dx, ch in enumerate(r):
                if ch != " ":
                    self.put(x + dx, y + dy, ch)

    def rows(self):
        return ["".join(r) for r in self.g]


def arrow(c, x0, y0, x1, y1, ch="a"):
    """A two-pixel-thick arrow from (x0, y0) to (x1, y1), axis-aligned."""
    dx = (x1 > x0) - (x1 < x0)
    dy = (y1 > y0) - (y1 < y0)
    c.line(x0, y0, x1, y1, ch)
    c.line(x0 + abs(dy), y0 + abs(dx), x1 + abs(dy), y1 + abs(dx), ch)
    for k in range(1, 4):
        # head: two slanted strokes back from the tip
        c.line(x1 - dx * k - dy * k, y1 - dy * k - dx * k, x1 - dx * k + dy * k + abs(dy),
               y1 - dy * k + dx * k + abs(dx), ch)


def direction_picture(number):
    """ImageListDir picture: 1 = letter N; 2..9 = three arrows of the typing lines with
    dotted return strokes to the line where typing continues."""
    c = Canvas(32, 32)
    if number == 1:
        c.rect(8, 6, 10, 25, "r")
        c.rect(21, 6, 23, 25, "r")
        c.line(10, 6, 21, 25, "r")
        c.line(11, 6, 22, 25, "r")
        c.line(9, 6, 20, 25, "r")
        return c.rows(), {"r": "#FF0000"}
    horizontal = number in (2, 3, 4, 5)
    forward = number in (2, 4, 6, 8)  # right or down
    ahead = number in (2, 3, 6, 7)    # continue below (rows) or to the right (columns)
    if number in (8, 9):
        forward = False
        ahead = number == 8
    lanes = [7, 15, 23]
    for lane in lanes:
        if horizontal:
            a, b = (4, 27) if forward else (27, 4)
            arrow(c, a, lane, b, lane)
        else:
            a, b = (4, 27) if forward else (27, 4)
            arrow(c, lane, a, lane, b)
    order = lanes if ahead else list(reversed(lanes))
    for first, second in zip(order, order[1:]):
        end = 27 if forward else 4
        start = 4 if forward else 27
        # dotted stroke from the end of one line to the start of the next
        n = 12
        for i in range(0, n + 1, 2):
            t = i / n
            p = round(end + (start - end) * t)
            q = round(first + (second - first) * t)
            if horizontal:
                c.put(p, q + (1 if second > first else -1) * 2, "d")
            else:
                c.put(q + (1 if second > first else -1) * 2, p, "d")
    return c.rows(), {"a": "#000080", "d": "#FF0000"}


PAGE = [
    "  oooooooo      ",
    "  o......oo     ",
    "  o......o.o    ",
    "  o......oooo   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  o.........o   ",
    "  ooooooooooo   ",
    "                ",
]


def page_canvas(x=0):
    c = Canvas(16, 16)
    c.stamp(x, 0, PAGE)
    return c


def toolbar_pictures():
    pics = {}
    page_colours = {"o": "#000000", "w": "#FFFFFF"}
    c = page_canvas()
    pics["newfile"] = (c.rows(), page_colours)

    folder = [
        "                ",
        "                ",
        "  ooo           ",
        " oyyyo          ",
        " oyyyyoooooo    ",
        " oyyyyyyyyyo    ",
        " oyyoooooooooooo",
        " oyoyyyyyyyyyyo ",
        " oyoyyyyyyyyyyo ",
        " ooyyyyyyyyyyo  ",
        " ooyyyyyyyyyyo  ",
        " oyyyyyyyyyyo   ",
        " ooooooooooooo  ",
        "                ",
        "                ",
        "                ",
    ]
    c = Canvas(16, 16)
    c.stamp(0, 0, folder)
    pics["load"] = (c.rows(), {"o": "#000000", "y": "#F0D060"})

    disk = [
        " oooooooooooooo ",
        " obb......bbbbo ",
        " obb......bbbbo ",
        " obb......bbbbo ",
        " obb......bbbbo ",
        " obbbbbbbbbbbbo ",
        " obbbbbbbbbbbbo ",
        " obboooooooobbo ",
        " obbo..ss..obbo ",
        " obbo..ss..obbo ",
        " obbo..ss..obbo ",
        " obbo......obbo ",
        " obbo......obbo ",
        " oooooooooooooo ",
        "                ",
        "                ",
    ]
    c = Canvas(16, 16)
    c.stamp(0, 0, disk)
    pics["save"] = (c.rows(), {"o": "#000000", "b": "#404090", "s": "#404090"})

    c = page_canvas()
    for y in (5, 7, 9, 11):
        c.line(4, y, 10, y, "t")
    pics["textout"] = (c.rows(), {"o": "#000000", "t": "#000080"})

    c = page_canvas()
    globe = [
        " ggggg ",
        "gbgggbg",
        "gbbgbbg",
        "ggbbbgg",
        "gbbgbbg",
        "gbgggbg",
        " ggggg ",
    ]
    c.stamp(4, 6, globe)
    pics["htmlout"] = (c.rows(), {"o": "#000000", "g": "#20A020", "b": "#2060FF"})

    c = Canvas(16, 16)
    c.line(2, 7, 13, 7, "a")
    c.line(2, 8, 13, 8, "a")
    for k in range(1, 4):
        c.line(2 + k, 7 - k, 2 + k, 8 + k, "a")
        c.line(13 - k, 7 - k, 13 - k, 8 + k, "a")
    pics["revfield"] = (c.rows(), {"a": "#000080"})

    for name, (x0, y0, x1, y1) in {
        "upfield": (7, 14, 7, 1),
        "downfield": (7, 1, 7, 14),
        "leftfield": (14, 7, 1, 7),
        "rightfield": (1, 7, 14, 7),
    }.items():
        c = Canvas(16, 16)
        arrow(c, x0, y0, x1, y1)
        pics[name] = (c.rows(), {"a": "#000080"})

    small = [
        "ooooo  ",
        "o...oo ",
        "o....o ",
        "o....o ",
        "o....o ",
        "o....o ",
        "oooooo ",
    ]
    c = Canvas(16, 16)
    c.stamp(0, 4, small)
    arrow(c, 7, 8, 15, 8, "a")
    pics["copyto"] = (c.rows(), {"o": "#000000", "a": "#C00000"})

    c = Canvas(16, 16)
    c.stamp(9, 4, small)
    arrow(c, 0, 8, 8, 8, "a")
    pics["copyfrom"] = (c.rows(), {"o": "#000000", "a": "#008000"})

    c = Canvas(16, 16)
    c.stamp(0, 0, small)
    c.stamp(9, 9, small)
    arrow(c, 8, 2, 13, 2, "a")
    c.line(13, 3, 13, 7, "a")
    arrow(c, 7, 13, 2, 13, "a")
    c.line(2, 12, 2, 8, "a")
    pics["exchange"] = (c.rows(), {"o": "#000000", "a": "#C06000"})

    rows, colours = blob("#20C020", "#006000", "#A0F0A0")
    pics["test"] = (rows, colours)

    # Solve: a magnifying glass over a red and a blue blob, the pair being looked for.
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 6, y - 6)
            if 4.2 <= d < 5.6:
                c.put(x, y, "o")
            elif d < 4.2:
                c.put(x, y, "g")
    c.rect(3, 5, 5, 7, "r")
    c.rect(7, 5, 9, 7, "b")
    for k in range(4):
        c.rect(10 + k, 10 + k, 11 + k, 11 + k, "h")
    pics["solve"] = (c.rows(), {"o": "#303030", "g": "#E0F0FF", "r": "#FF2020",
                                "b": "#2050FF", "h": "#806020"})
    return pics


ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_picture():
    """16 x 16 application icon: four blobs of a chain, filling the square, so that every
    installed size is a whole multiple of it."""
    c = Canvas(16, 16)
    colours = {}
    spots = [(0, 0, "2"), (8, 0, "1"), (0, 8, "1"), (8, 8, "3")]
    palette = {"1": ("#FF2020", "#900000"), "2": ("#2050FF", "#001890"),
               "3": ("#FFE000", "#907000")}
    small = [
        "  oooo  ",
        " oxxxxo ",
        "oxwxxwxo",
        "oxkxxkxo",
        "oxxxxxxo",
        "oxxxxxxo",
        " oxxxxo ",
        "  oooo  ",
    ]
    for x, y, key in spots:
        fill, line = palette[key]
        o, f = "o" + key, "x" + key
        colours[o], colours[f] = line, fill
        for dy, r in enumerate(small):
            for dx, ch in enumerate(r):
                if ch == "o":
                    c.g[y + dy][x + dx] = o
                elif ch == "x":
                    c.g[y + dy][x + dx] = f
                elif ch in "wk":
                    c.g[y + dy][x + dx] = ch
    colours["w"], colours["k"] = "#FFFFFF", "#000000"
    # two characters per pixel symbol: rebuild as single characters for XPM
    symbols = {}
    letters = "abcdefghijmnpqrs"
    rows = []
    for r in c.g:
        line = ""
        for cell in r:
            if cell == ".":
                line += "."
                continue
            if cell not in symbols:
                symbols[cell] = letters[len(symbols)]
            line += symbols[cell]
        rows.append(line)
    table = {symbols[k]: colours[k] for k in symbols}
    return rows, table


def scaled(rows, size):
    """The picture enlarged by a whole factor to size x size, centred on a clear square."""
    factor = size // len(rows)
    big = [("".join(ch * factor for ch in r)) for r in rows for _ in range(factor)]
    left = (size - len(big[0])) // 2
    top = (size - len(big)) // 2
    pad = "." * size
    body = ["." * left + r + "." * (size - left - len(r)) for r in big]
    return [pad] * top + body + [pad] * (size - top - len(body))


# A 3 x 5 font for the row numbers and the column letters of a page, drawn twice as large.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", "..#", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."],
}
LABEL_COLOURS = {"k": "#000000"}


def label_picture(text):
    """A 16 x 16 picture of one or two characters, centred, in black on white."""
    c = Canvas(16, 16)
    width = 8 * len(text) - 2
    x0 = (16 - width) // 2
    for i, ch in enumerate(text):
        for dy, r in enumerate(GLYPHS[ch]):
            for dx, bit in enumerate(r):
                if bit == "#":
                    c.rect(x0 + 8 * i + 2 * dx, 3 + 2 * dy, x0 + 8 * i + 2 * dx + 1,
                           4 + 2 * dy, "k")
    return c.rows()


def frame_picture(bars):
    """A piece of the frame drawn around the field: bars six pixels wide along the
    middle of the picture, running out of it on the named sides ("n", "s", "w", "e")."""
    rects = []
    for side in bars:
        x0, y0, x1, y1 = {"n": (5, -3, 10, 10), "s": (5, 5, 10, 18),
                          "w": (-3, 5, 10, 10), "e": (5, 5, 18, 10)}[side]
        rects.append((x0, y0, x1, y1))

    def inside(x, y):
        return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in rects)
    rows = []
    for y in range(16):
        line = ""
        for x in range(16):
            if not inside(x, y):
                line += "."
            elif all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                line += "h" if not inside(x - 2, y) or not inside(x, y - 2) else "x"
            else:
                line += "o"
        rows.append(line)
    return rows


FRAME_PIECES = [  # TextFC(0..4): side, side above the screen, floor, lower corners
    ("ns", CELLS[15][1]), ("ns", CELLS[14][1]), ("we", CELLS[15][1]),
    ("ne", CELLS[15][1]), ("nw", CELLS[15][1]),
]


def page_pictures():
    pics = {}
    for index, (bars, colours) in enumerate(FRAME_PIECES):
        pics[f"frame{index}"] = (frame_picture(bars), colours)
    for row in range(1, 16):
        pics[f"row{row:02d}"] = (label_picture(str(row)), LABEL_COLOURS)
    for column in "abcdef":
        pics[f"col{column}"] = (label_picture(column.upper()), LABEL_COLOURS)
    return pics


def write_png(path, rows, table):
    def rgba(ch):
        if ch == ".":
            return b"\0\0\0\0"
        v = table[ch].lstrip("#")
        return bytes(int(v[i:i + 2], 16) for i in (0, 2, 4)) + b"\xff"
    raw = b"".join(b"\0" + b"".join(rgba(ch) for ch in r) for r in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, (rows, colours) in CELLS.items():
        write_xpm(f"cell{code:02d}", rows, colours)
    for n in range(1, 10):
        rows, colours = direction_picture(n)
        write_xpm(f"dir{n}", rows, colours)
    for name, (rows, colours) in toolbar_pictures().items():
        write_xpm(f"tool_{name}", [r.replace(" ", ".") for r in rows], colours, "None")
    page_out = os.path.join(OUT, "page")
    os.makedirs(page_out, exist_ok=True)
    for name, (rows, colours) in page_pictures().items():
        write_xpm(name, rows, colours, folder=page_out)
    rows, table = icon_picture()
    write_xpm("icon", rows, table, "None")
    os.makedirs(ICON_OUT, exist_ok=True)
    for size in ICON_SIZES:
        write_png(os.path.join(ICON_OUT, f"org.zeka.Zeka-{size}.png"), scaled(rows, size),
                  table)


if __name__ == "__main__":
    main()
