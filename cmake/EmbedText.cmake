# Writes a text file into a header as one C string constant, line by line, so that the
# game carries a text that is written in the content.
#   cmake -DTEXT=<file> -DHEADER=<header> -DNAME=<constant> -P EmbedText.cmake
# The lines keep their line feeds; the file's last line feed is not part of the text.
file(READ ${TEXT} text)
string(REPLACE "\r" "" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
file(WRITE ${HEADER} "// Generated from ${TEXT}; edit that file instead.\n#pragma once\n\n"
                    "inline constexpr char ${NAME}[] =\n    \"${text}\";\n")
