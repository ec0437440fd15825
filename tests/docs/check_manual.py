#!/usr/bin/env python3
"""Checks the HTML manual for line breaks between two Japanese characters.

A browser shows such a break as a space, which Japanese text does not have. Prints each
place as FILE:LINE and exits 1 when there is one.
Usage: check_manual.py FILE...
"""
import sys
import unicodedata


def is_japanese(character):
    """Kana, kanji, and the full-width punctuation and forms that Japanese text uses."""
    code = ord(character)
    return (0x3000 <= code <= 0x30FF  # punctuation, hiragana, katakana
            or 0x3400 <= code <= 0x9FFF  # kanji
            or 0xF900 <= code <= 0xFAFF  # compatibility kanji
            or 0xFF01 <= code <= 0xFF9F  # full-width forms, half-width katakana
            or unicodedata.east_asian_width(character) in ("W", "F")
            and unicodedata.category(character).startswith(("L", "P")))


def breaks(text):
    """The 1-based numbers of the lines that end where two Japanese characters meet."""
    lines = text.split("\n")
    found = []
    for number, (line, following) in enumerate(zip(lines, lines[1:]), start=1):
        end, start = line.rstrip(), following.lstrip()
        if end and start and is_japanese(end[-1]) and is_japanese(start[0]):
            found.append(number)
    return found


def main(paths):
    failed = False
    for path in paths:
        with open(path, encoding="utf-8") as manual:
            for number in breaks(manual.read()):
                print(f"{path}:{number}: line break between two Japanese characters")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
