# Manual pages made at build time by help2man from a program's --help and --version, with the
# sections of an include file (resources/man/<program>.h2m); installed into man1. A program
# with COMMANDS also gets a section for each of its commands, its "COMMAND --help" in full
# (cmake/CommandHelpPage.sh). Without help2man the page is left out, with a message.
find_program(KESTRUNE_HELP2MAN help2man)

function(kestrune_man_page target description)
  cmake_parse_arguments(PARSE_ARGV 2 page "COMMANDS" "" "")
  if(NOT KESTRUNE_HELP2MAN)
    message(STATUS "help2man not found: the manual page of ${target} is not made")
    return()
  endif()
  set(include ${PROJECT_SOURCE_DIR}/resources/man/${target}.h2m)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  set(includes --include=${include})
  set(depends ${target} ${include})
  if(page_COMMANDS)
    set(commands ${CMAKE_CURRENT_BINARY_DIR}/${target}-commands.h2m)
    add_custom_command(OUTPUT ${commands}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              sh ${PROJECT_SOURCE_DIR}/cmake/CommandHelpPage.sh $<TARGET_FILE:${target}> ${commands}
      DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/CommandHelpPage.sh
      COMMENT "The commands of ${target} for its manual page"
      VERBATIM)
    list(APPEND includes --include=${commands})
    list(APPEND depends ${commands})
  endif()
  # The programs print without a window system; a sanitizer build must not fail on leaks of
  # the toolkit at exit.
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${KESTRUNE_HELP2MAN} --no-info --section=1 --name=${description}
            ${includes} --output=${page} $<TARGET_FILE:${target}>
    DEPENDS ${depends}
    COMMENT "Manual page ${target}(1)"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
