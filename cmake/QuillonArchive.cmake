# qln_pack_archive(MANIFEST <manifest.tsv> ROOT <dir> ARCHIVE <out.eplib> HEADER <PLIB.h>
#                  [DEPENDS <targets or files>...] [TARGET <name>])
#
# Builds the archive from the manifest's rows (entry `path` read from ROOT/path) and
# generates the PLIB_ header from the manifest alone, so the header changes only when
# the table does. The archive is rebuilt when the manifest or anything in DEPENDS (the
# files or stamps of the steps that make the entries, or their targets) changes; the
# game's library is built after the header. Targets: TARGET (default quillon_archive)
# and TARGET_header.
function(qln_pack_archive)
  cmake_parse_arguments(ARG "" "MANIFEST;ROOT;ARCHIVE;HEADER;TARGET" "DEPENDS" ${ARGN})
  foreach(required MANIFEST ROOT ARCHIVE HEADER)
    if(NOT ARG_${required})
      message(FATAL_ERROR "qln_pack_archive: ${required} is required")
    endif()
  endforeach()
  if(NOT ARG_TARGET)
    set(ARG_TARGET quillon_archive)
  endif()

  set(dep_targets "")
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET ${dep})
      list(APPEND dep_targets ${dep})
    endif()
  endforeach()

  get_filename_component(archive_dir ${ARG_ARCHIVE} DIRECTORY)
  add_custom_command(OUTPUT ${ARG_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${archive_dir}
    COMMAND qln_pack ${ARG_MANIFEST} ${ARG_ROOT} ${ARG_ARCHIVE}
    DEPENDS qln_pack ${ARG_MANIFEST} ${ARG_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Packing the resource archive ${ARG_ARCHIVE}"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${ARG_ARCHIVE})
  if(dep_targets)
    add_dependencies(${ARG_TARGET} ${dep_targets})
  endif()

  # The tool leaves an unchanged header untouched; the stamp records the run.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_header.stamp)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${ARG_HEADER}
    COMMAND qln_plib ${ARG_MANIFEST} ${ARG_HEADER}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS qln_plib ${ARG_MANIFEST}
    COMMENT "Generating the archive's table constants ${ARG_HEADER}"
    VERBATIM)
  add_custom_target(${ARG_TARGET}_header ALL DEPENDS ${stamp})
  foreach(library quillon_rules quillon_core)
    if(TARGET ${library})
      add_dependencies(${library} ${ARG_TARGET}_header)
    endif()
  endforeach()
endfunction()
