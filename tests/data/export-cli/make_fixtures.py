#!/usr/bin/env python3
"""Writes the fixtures of the zeka-cli export tests from the documented file layouts.

small.zeq      a problem file: problem 1 as described below, problems 2..100 blank
options.cfg    a settings file with text and HTML export options (some out of range)
expected-*.txt / .html   the exports, written out by hand below, in Shift-JIS with CR LF

Run it from this folder; it does not use the program's own code.
"""

CRLF = "\r\n"


def sjis(text):
    return text.encode("cp932")


def field(text, width):
    data = sjis(text)[:width]
    return data + b" " * (width - len(data))


# ---- problem file -------------------------------------------------------------------
RED, BLUE, YELLOW, GREEN, RANDOM, WALL_OUT, WALL_IN = 1, 2, 3, 4, 6, 14, 15


def record(quest_type, quest_col, quest_num, random_mask, best, limit, nexts, rows, hint):
    rec = bytearray(128)
    rec[0:6] = bytes([quest_type, quest_col, quest_num, random_mask, best, limit])
    for i, (upper, lower) in enumerate(nexts):
        rec[12 + i] = upper << 4 | lower
    for k in range(13):  # field rows 2..14
        row = k + 2
        wall = WALL_OUT if row == 2 else WALL_IN
        cells = [wall] + rows.get(row, [0] * 6) + [wall]
        for j in range(4):
            rec[28 + k * 4 + j] = cells[2 * j] << 4 | cells[2 * j + 1]
    hint_bytes = sjis(hint)
    rec[80:80 + len(hint_bytes)] = hint_bytes
    return bytes(rec)


blank = record(6, 0, 0, 0x1F, 255, 255, [(RANDOM, RANDOM)] * 16, {}, "")
problem1 = record(
    3, 0, 2, 0b00011, 2, 2,
    [(RED, BLUE), (YELLOW, RANDOM)] + [(RANDOM, RANDOM)] * 14,
    {2: [0, 0, GREEN, 0, 0, 0],        # row number 13
     13: [0, 0, RED, 0, 0, 0],         # row number 2
     14: [RED, RED, BLUE, BLUE, 0, 0]},  # row number 1
    "連鎖<&>")  # the text page keeps it as it is, the HTML page writes it escaped
header = b"ZEK\x1a" + bytes([16, 0x70, 0x01]) + bytes(9)
with open("small.zeq", "wb") as out:
    out.write(header + problem1 + blank * 99)

# ---- settings file ------------------------------------------------------------------
cfg = bytearray(656)
cfg[0:4] = b"ZEC\x1a"
cfg[4:7] = bytes([16, 0x70, 0x01])
cfg[8:11] = bytes([3, 10, 100])
text_p = ["・", "赤", "青", "黄", "緑", "紫", "？", "", "邪", "固",
          "鉄", "", "", "", "外", "壁", "○", "×"]
for i, t in enumerate(text_p):
    cfg[16 + 2 * i:18 + 2 * i] = field(t, 2)
for i, t in enumerate(["｜", "：", "－", "＋", "＊"]):
    cfg[52 + 2 * i:54 + 2 * i] = field(t, 2)
cfg[64:72] = bytes([0,      # OptionF
                    1,      # CheckColumnGuide
                    0,      # CheckNoLineGuide
                    7,      # OptionInv, out of range: shown as 3
                    0x00,   # CheckLG rows 9..15
                    0x01,   # CheckLG rows 1..8: row 1
                    0, 0])  # TextQ: problem 1 after correction
cfg[80:128] = field("stored.txt", 48)
cfg[128:136] = bytes([0,      # OptionF
                      5,      # OptionCG, out of range: "しない"
                      5,      # OptionLG, out of range: "する"
                      0,      # OptionInv
                      0x40,   # CheckLG rows 9..15: row 15
                      0x01,   # CheckLG rows 1..8: row 1
                      1, 1])  # TextQ
cfg[136:176] = field("stored.html", 40)
cfg[176] = 0                  # CheckSep off
cfg[177:183] = bytes([7, 0,   # kind 0: size out of range (-> 3), no style
                      3, 5,   # kind 1: bold and underline
                      4, 0])  # kind 2: small
for k, colour in enumerate(["無指定", "無指定", "Red"]):
    cfg[192 + 16 * k:208 + 16 * k] = field(colour, 16)
html_p = ["b.gif", "r.gif", "u.gif", "y.gif", "g.gif", "p.gif", "q.gif", "", "o.gif",
          "h.gif", "i.gif", "", "", "", "wo.gif", "wi.gif", "on.gif", "off.gif"]
for i, t in enumerate(html_p):
    cfg[256 + 16 * i:272 + 16 * i] = field(t, 16)
for i in range(5):
    cfg[544 + 16 * i:560 + 16 * i] = field("", 16)
cfg[624:640] = field("c?.gif", 16)
cfg[640:656] = field("n??.gif", 16)
with open("options.cfg", "wb") as out:
    out.write(bytes(cfg))

# ---- expected exports, by hand --------------------------------------------------------
empty_row = "  壁・・・・・・壁"
text_lines = [
    "もんだい 1", "",
    "条件\t 2連鎖すべし",
    "最短\t2手",
    "制限\t2手",
    "ヒント\t連鎖<&>", "",
    "予定ぬぺ",
    "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 ",
    "上 赤 黄 ",
    "下 青 ？ ", "",
    "ランダムぬぺ",
    "赤 青 黄 緑 紫 ",
    "○ ○ × × × ", "",
    "初期画面",
    "  外・・・・・・外",  # row 15
    "  外・・・・・・外",  # row 14
    "  外・・緑・・・外",  # row 13
] + [empty_row] * 10 + [  # rows 12..3
    "  壁・・赤・・・壁",  # row 2
    " 1壁赤赤青青・・壁",  # row 1
    "  壁壁壁壁壁壁壁壁",
    "    ＡＢＣＤＥＦ  ",
    "", "",
]
with open("expected-options.txt", "wb") as out:
    out.write(sjis(CRLF.join(text_lines) + CRLF))

# The starting options: every text empty, no guides, twelve rows, problem 1.
default_lines = [
    "もんだい 1", "",
    "条件\t 2連鎖すべし",
    "最短\t2手",
    "制限\t2手",
    "ヒント\t連鎖<&>", "",
    "予定ぬぺ",
    "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 ",
    "上   ",
    "下   ", "",
    "ランダムぬぺ",
    "     ",
    "     ", "",
    "初期画面",
] + ["  "] * 12 + ["  ", "", ""]
with open("expected-defaults.txt", "wb") as out:
    out.write(sjis(CRLF.join(default_lines) + CRLF))


def img(name):
    return "<img src=" + name + ">"


b, wi = img("b.gif"), img("wi.gif")
html_lines = [
    "<HTML>",
    "<BODY>",
    "もんだい 1<BR>",
    "<BR>",
    "<B><U>条件</U></B>　<FONT SIZE=-1 COLOR=Red> 2連鎖すべし</FONT><BR>",
    "<B><U>最短</U></B>　<FONT SIZE=-1 COLOR=Red>2手</FONT><BR>",
    "<B><U>制限</U></B>　<FONT SIZE=-1 COLOR=Red>2手</FONT><BR>",
    "<B><U>ヒント</U></B>　<FONT SIZE=-1 COLOR=Red>連鎖&lt;&amp;&gt;</FONT><BR>",
    "<BR>",
    "<B><U>予定ぬぺ</U></B><BR>",
    img("r.gif") + img("y.gif") + "<BR>",
    "",
    img("u.gif") + img("q.gif") + "<BR>",
    "",
    "<BR>",
    "<B><U>ランダムぬぺ</U></B><BR>",
    img("r.gif") + img("u.gif") + img("y.gif") + img("g.gif") + img("p.gif") + "<BR>",
    "",
    img("on.gif") + img("on.gif") + img("off.gif") + img("off.gif") + img("off.gif") + "<BR>",
    "",
    "<BR>",
    "<B><U>初期画面</U></B><BR>",
]
for _ in range(10):  # rows 12..3: blank number column, walls, six blanks
    html_lines += [b + wi + b * 6 + wi + "<BR>", ""]
html_lines += [
    b + wi + b + b + img("r.gif") + b + b + b + wi + "<BR>", "",                     # row 2
    img("n01.gif") + wi + img("r.gif") * 2 + img("u.gif") * 2 + b + b + wi + "<BR>", "",  # row 1
    b + wi * 8 + "<BR>", "",                                                        # floor
    "<BR>",
    "<BR>",
    "</BODY>",
    "</HTML>",
]
with open("expected-options.html", "wb") as out:
    out.write(sjis(CRLF.join(html_lines) + CRLF))

# The starting options of the HTML export: size index 0 ("特大") and an empty colour text
# for every kind, which gives "COLOR=" with nothing after it; every image name empty;
# row numbers and the column guide in their own places ("する"); the "<HR>" separator.
font_open, font_close = "<FONT SIZE=+3 COLOR=>", "</FONT>"


def deco(text):
    return font_open + text + font_close


e = img("")
default_html = [
    "<HTML>",
    "<BODY>",
    deco("もんだい 1") + "<BR>",
    "<BR>",
    deco("条件") + "　" + deco(" 2連鎖すべし") + "<BR>",
    deco("最短") + "　" + deco("2手") + "<BR>",
    deco("制限") + "　" + deco("2手") + "<BR>",
    deco("ヒント") + "　" + deco("連鎖&lt;&amp;&gt;") + "<BR>",
    "<BR>",
    deco("予定ぬぺ") + "<BR>",
    e * 2 + "<BR>", "",
    e * 2 + "<BR>", "",
    "<BR>",
    deco("ランダムぬぺ") + "<BR>",
    e * 5 + "<BR>", "",
    e * 5 + "<BR>", "",
    "<BR>",
    deco("初期画面") + "<BR>",
]
for _ in range(12):  # rows 12..1: number column, wall, six cells, wall
    default_html += [e * 9 + "<BR>", ""]
default_html += [
    e * 9 + "<BR>", "",  # number column and the floor
    e * 9 + "<BR>",      # number column, blank, six column names, blank
    "<HR>",
    "</BODY>",
    "</HTML>",
]
with open("expected-defaults.html", "wb") as out:
    out.write(sjis(CRLF.join(default_html) + CRLF))

# export-text --default-texts with the starting options: the program's own display texts
# (・ empty, 赤 青 黄 緑 紫, ？ random, ■ the walls and the floor, ○ × the random colours).
wall_row = "  ■・・・・・・■"
default_text_lines = [
    "もんだい 1", "",
    "条件\t 2連鎖すべし",
    "最短\t2手",
    "制限\t2手",
    "ヒント\t連鎖<&>", "",
    "予定ぬぺ",
    "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 ",
    "上 赤 黄 ",
    "下 青 ？ ", "",
    "ランダムぬぺ",
    "赤 青 黄 緑 紫 ",
    "○ ○ × × × ", "",
    "初期画面",
] + [wall_row] * 10 + [  # rows 12..3
    "  ■・・赤・・・■",  # row 2
    "  ■赤赤青青・・■",  # row 1
    "  ■■■■■■■■",  # the floor; no column guide with the starting options
    "", "",
]
with open("expected-default-texts.txt", "wb") as out:
    out.write(sjis(CRLF.join(default_text_lines) + CRLF))

# export-html --with-images with the starting options: the page of expected-defaults.html
# with the program's own image names in place of the empty ones.
blank, wall = img("zk_blank.png"), img("zk_wall.png")
red, blue = img("zk_red.png"), img("zk_blue.png")
named_html = default_html[:10] + [
    red + img("zk_yellow.png") + "<BR>", "",
    blue + img("zk_random.png") + "<BR>", "",
    "<BR>",
    deco("ランダムぬぺ") + "<BR>",
    red + blue + img("zk_yellow.png") + img("zk_green.png") + img("zk_purple.png") + "<BR>", "",
    img("zk_on.png") * 2 + img("zk_off.png") * 3 + "<BR>", "",
    "<BR>",
    deco("初期画面") + "<BR>",
]
for _ in range(10):  # rows 12..3
    named_html += [blank + wall + blank * 6 + wall + "<BR>", ""]
named_html += [
    blank + wall + blank * 2 + red + blank * 3 + wall + "<BR>", "",  # row 2
    blank + wall + red * 2 + blue * 2 + blank * 2 + wall + "<BR>", "",  # row 1
    blank + wall * 8 + "<BR>", "",
    blank * 2 + "".join(img("zk_col" + c + ".png") for c in "abcdef") + blank + "<BR>",
    "<HR>",
    "</BODY>",
    "</HTML>",
]
with open("expected-with-images.html", "wb") as out:
    out.write(sjis(CRLF.join(named_html) + CRLF))
