# Manual pages made at build time by help2man from a program's --help and --version, with the
# sections of an include file (resources/man/<program>.h2m); installed into man1. Without
# help2man the page is left out, with a message.
find_program(KESTRUNE_HELP2MAN help2man)

function(kestrune_man_page target description)
  if(NOT KESTRUNE_HELP2MAN)
    message(STATUS "help2man not found: the manual page of ${target} is not made")
    return()
  endif()
  set(include ${PROJECT_SOURCE_DIR}/resources/man/${target}.h2m)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  # The programs print without a window system; a sanitizer build must not fail on leaks of
  # the toolkit at exit.
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${KESTRUNE_HELP2MAN} --no-info --section=1 --name=${description}
            --include=${include} --output=${page} $<TARGET_FILE:${target}>
    DEPENDS ${target} ${include}
    COMMENT "Manual page ${target}(1)"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
