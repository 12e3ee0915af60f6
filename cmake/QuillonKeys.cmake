# Keys and check values of the game's file formats. They are build settings with fixed
# defaults: every reader and writer (game, tools, tests) is built from the same values,
# so changing one orphans files written with the old value. They go into one generated
# header, QuillonKeys.h; nothing prints them.
#
# To add a value: a cache variable here (hex text checked by qln_hex_initializer, or a
# list of words), converted to a C initialiser, and a line in
# src/Data/Encryption/QuillonKeys.h.in.

# Turns HEX (2 * BYTES hex digits) into a C initialiser in OUT_VAR: "0x.., 0x.., ..."
# for bytes, or, with WORD32, "0x........u, ..." for 32-bit words in text order.
function(qln_hex_initializer OUT_VAR NAME HEX BYTES)
  cmake_parse_arguments(ARG "WORD32" "" "" ${ARGN})
  math(EXPR digits "${BYTES} * 2")
  if(NOT HEX MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "${NAME} must be hexadecimal digits only")
  endif()
  string(LENGTH "${HEX}" len)
  if(NOT len EQUAL digits)
    message(FATAL_ERROR "${NAME} must hold ${digits} hexadecimal digits")
  endif()
  if(ARG_WORD32)
    set(step 8)
  else()
    set(step 2)
  endif()
  set(items "")
  set(pos 0)
  while(pos LESS len)
    string(SUBSTRING "${HEX}" ${pos} ${step} item)
    if(ARG_WORD32)
      list(APPEND items "0x${item}u")
    else()
      list(APPEND items "0x${item}")
    endif()
    math(EXPR pos "${pos} + ${step}")
  endwhile()
  string(REPLACE ";" ", " items "${items}")
  set(${OUT_VAR} "${items}" PARENT_SCOPE)
endfunction()

# Turns a list of lower-case words (each MIN to MAX letters) into "\"a\", \"b\", ...".
function(qln_words_initializer OUT_VAR NAME WORDS COUNT MIN MAX)
  list(LENGTH WORDS n)
  if(NOT n EQUAL COUNT)
    message(FATAL_ERROR "${NAME} must list ${COUNT} words")
  endif()
  set(items "")
  foreach(w IN LISTS WORDS)
    string(LENGTH "${w}" wl)
    if(NOT w MATCHES "^[a-z]+$" OR wl LESS MIN OR wl GREATER MAX)
      message(FATAL_ERROR "${NAME}: each word must be ${MIN} to ${MAX} lower-case letters")
    endif()
    list(APPEND items "\"${w}\"")
  endforeach()
  string(REPLACE ";" ", " items "${items}")
  set(${OUT_VAR} "${items}" PARENT_SCOPE)
endfunction()

# Block cipher: the 128-bit key as four 32-bit words, 32 hex digits.
set(QLN_CIPHER_KEY "3A94C1E75D20B86FC7E1093B81F64A2D" CACHE STRING
  "Block cipher key (32 hex digits: four 32-bit words)")
# Resource archive: the 12-byte check value of the sub-header.
set(QLN_ARCHIVE_CHECK_BYTES "B7215C9E04D36AF1882E4D17" CACHE STRING
  "Resource archive check value (24 hex digits)")
# Entry scrambler: three tables of three word pieces; keys are joined from them.
set(QLN_TRANSP_KEY_SET1 "marbling;copperish;thimble" CACHE STRING
  "Scrambler key pieces, first table (three words of 7 to 9 letters)")
set(QLN_TRANSP_KEY_SET2 "brindle;fernery;calendula" CACHE STRING
  "Scrambler key pieces, second table (three words of 7 to 9 letters)")
set(QLN_TRANSP_KEY_SET3 "porphyry;quivers;gossamer" CACHE STRING
  "Scrambler key pieces, third table (three words of 7 to 9 letters)")
# Save file: the 12-byte check value planted in the player record.
set(QLN_SAVE_CHECK_BYTES "5E19A7C3680BF2D4317C9A4E" CACHE STRING
  "Save file check value (24 hex digits)")
# Custom-sprite files: the five marker bytes of the record.
set(QLN_CUSTOM_SPRITE_MARKERS "A4376CD219" CACHE STRING
  "Custom-sprite marker bytes (10 hex digits)")

qln_hex_initializer(QLN_CIPHER_KEY_INIT QLN_CIPHER_KEY "${QLN_CIPHER_KEY}" 16 WORD32)
qln_hex_initializer(QLN_ARCHIVE_CHECK_BYTES_INIT QLN_ARCHIVE_CHECK_BYTES
  "${QLN_ARCHIVE_CHECK_BYTES}" 12)
qln_hex_initializer(QLN_SAVE_CHECK_BYTES_INIT QLN_SAVE_CHECK_BYTES "${QLN_SAVE_CHECK_BYTES}" 12)
qln_hex_initializer(QLN_CUSTOM_SPRITE_MARKERS_INIT QLN_CUSTOM_SPRITE_MARKERS
  "${QLN_CUSTOM_SPRITE_MARKERS}" 5)
foreach(set_no 1 2 3)
  qln_words_initializer(QLN_TRANSP_KEY_SET${set_no}_INIT QLN_TRANSP_KEY_SET${set_no}
    "${QLN_TRANSP_KEY_SET${set_no}}" 3 7 9)
endforeach()

# Music files: the values that replace the Ogg header regions in the stored form, and
# the plain first 50 bytes of the comment header that the restore writes back (the
# same for every song made by one encoder: "vorbis", the vendor length and the first
# 40 bytes of the vendor string).
set(QLN_MUSIC_STORED_PAGE1 "31A645CD" CACHE STRING
  "Music stored form: replaces the first page's \"OggS\" (8 hex digits, first byte not 4F)")
set(QLN_MUSIC_STORED_VORBIS "37A6B69D9371" CACHE STRING
  "Music stored form: replaces the identification header's \"vorbis\" (12 hex digits)")
set(QLN_MUSIC_STORED_PAGE2 "3D9849A5" CACHE STRING
  "Music stored form: replaces the second page's \"OggS\" (8 hex digits)")
set(QLN_MUSIC_STORED_COMMENT
  "18A6C6748EFB65EA4EEE6357DD51B56A17DBF0702EE284927CF83ABC86D4FF470D0C20893FEA8D8D6E60CFF1A1EB41C6E8E7"
  CACHE STRING "Music stored form: replaces the comment header's first 50 bytes (100 hex digits)")
set(QLN_MUSIC_PLAIN_COMMENT
  "766F7262697334000000586970682E4F7267206C6962566F72626973204920323032303037303420285265647563696E6720"
  CACHE STRING "Music plain form: the comment header's first 50 bytes as the encoder writes them (100 hex digits)")

if(QLN_MUSIC_STORED_PAGE1 MATCHES "^4[Ff]")
  message(FATAL_ERROR "QLN_MUSIC_STORED_PAGE1 must not begin with 4F: that marks a plain file")
endif()
qln_hex_initializer(QLN_MUSIC_STORED_PAGE1_INIT QLN_MUSIC_STORED_PAGE1 "${QLN_MUSIC_STORED_PAGE1}" 4)
qln_hex_initializer(QLN_MUSIC_STORED_VORBIS_INIT QLN_MUSIC_STORED_VORBIS "${QLN_MUSIC_STORED_VORBIS}" 6)
qln_hex_initializer(QLN_MUSIC_STORED_PAGE2_INIT QLN_MUSIC_STORED_PAGE2 "${QLN_MUSIC_STORED_PAGE2}" 4)
qln_hex_initializer(QLN_MUSIC_STORED_COMMENT_INIT QLN_MUSIC_STORED_COMMENT
  "${QLN_MUSIC_STORED_COMMENT}" 50)
qln_hex_initializer(QLN_MUSIC_PLAIN_COMMENT_INIT QLN_MUSIC_PLAIN_COMMENT
  "${QLN_MUSIC_PLAIN_COMMENT}" 50)

configure_file(${CMAKE_SOURCE_DIR}/src/Data/Encryption/QuillonKeys.h.in
  ${QLN_GENERATED_DIR}/QuillonKeys.h @ONLY)
