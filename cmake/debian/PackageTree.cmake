# Run by cpack on the package's tree after installing into it, before the package is made: what
# Debian asks of a package beyond what `cmake --install` puts there.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
find_program(gzip gzip REQUIRED)
find_program(strip strip REQUIRED)

# The copyright file carries the licence, so the installed copy of LICENSE is left out.
file(REMOVE ${doc}/LICENSE)
file(COPY ${CPACK_KESTRUNE_DEBIAN_FILES}/copyright DESTINATION ${doc})
file(COPY_FILE ${CPACK_KESTRUNE_DEBIAN_FILES}/changelog ${doc}/changelog.Debian)
file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
file(COPY_FILE ${CPACK_KESTRUNE_DEBIAN_SOURCE}/lintian-overrides
     ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME})

# cpack has stripped the programs' symbols; the compiler's notes go too, as Debian's own
# packages have them.
file(GLOB programs ${root}/bin/*)
execute_process(COMMAND ${strip} --remove-section=.comment --remove-section=.note ${programs}
                COMMAND_ERROR_IS_FATAL ANY)

# The changelog and the manual pages compressed, with no name or time stamp in the gzip header
# (so the same build makes the same package).
file(GLOB pages ${root}/share/man/man*/*)
list(FILTER pages EXCLUDE REGEX "\\.gz$")
execute_process(COMMAND ${gzip} -9nf ${doc}/changelog.Debian ${pages} COMMAND_ERROR_IS_FATAL ANY)

# Owner-writable, readable by all; the programs executable.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${root}/*)
foreach(entry IN LISTS entries)
  file(RELATIVE_PATH relative ${root} ${entry})
  if(IS_DIRECTORY ${entry} OR relative MATCHES "^bin/")
    file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
