"""Writes the Japanese font's code and position tables as a C++ header.

usage: japanese_table.py OUTPUT.h SOURCE_ROOT...
"""
import os
import sys

import japanese


def main():
    out, roots = sys.argv[1], sys.argv[2:]
    rows = japanese.code_table(roots)
    lines = [
        "// Generated from the game's Japanese texts; do not edit.",
        "#pragma once",
        "",
        "inline constexpr int PUZZLE_JAPANESE_FONT_COUNT = %d;" % len(rows),
        "inline constexpr unsigned PUZZLE_JAPANESE_FONT_UTF[] = {",
    ]
    lines += ["  0x%06X," % code for code, _, _ in rows]
    lines += ["};", "inline constexpr unsigned short PUZZLE_JAPANESE_FONT_POS[] = {"]
    lines += ["  %d, %d," % (page, glyph) for _, page, glyph in rows]
    lines += ["};", ""]
    text = "\n".join(lines)
    tmp = out + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
