# The Debian package: `cpack -G DEB` in the build folder makes kestrune_<version>-1_<arch>.deb of
# what `cmake --install` installs, under /usr, with stripped programs, gzipped manual pages, the
# licence as a Debian copyright file, a Debian changelog and lintian's overrides
# (cmake/debian/PackageTree.cmake puts those into the package's tree). The version comes from
# project(); the description from the AppStream data, so the software centre and apt say the same.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kestrune developers <kestrune@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open opens the help page and the links; without it they say they cannot be opened.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The summary and the paragraphs of the AppStream description, each paragraph wrapped to the
# width of a Debian description line (cpack puts the summary first).
file(READ ${PROJECT_SOURCE_DIR}/resources/kestrune.metainfo.xml metainfo)
string(REGEX MATCH "<summary>([^<]*)</summary>" _ "${metainfo}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${metainfo}")
set(description "")
foreach(paragraph IN LISTS paragraphs)
  string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
  string(REGEX REPLACE "[ \t\n]+" " " paragraph "${paragraph}")
  string(STRIP "${paragraph}" paragraph)
  string(REGEX MATCHALL "[^ ]+" words "${paragraph}")
  if(description)
    string(APPEND description "\n\n")
  endif()
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" width)
    if(line AND width GREATER 78)
      string(APPEND description "${line}\n")
      set(line "${word}")
    elseif(line)
      string(APPEND line " ${word}")
    else()
      set(line "${word}")
    endif()
  endforeach()
  string(APPEND description "${line}")
endforeach()
set(CPACK_PACKAGE_DESCRIPTION "${description}")

# The copyright file in Debian's machine-readable form, made from LICENSE: its copyright line,
# and its text as the licence's body (Expat is Debian's name for this MIT licence).
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(license_body "")
set(copyright "")
foreach(line IN LISTS license_lines)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(copyright "${CMAKE_MATCH_1}")
  elseif(copyright)
    if(line STREQUAL "")
      string(APPEND license_body "\n .")
    else()
      string(APPEND license_body "\n ${line}")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "^\n \\." "" license_body "${license_body}")
set(debian_files ${PROJECT_BINARY_DIR}/debian)
file(WRITE ${debian_files}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}

Files: *
Copyright: ${copyright}
License: Expat${license_body}
")

# The changelog of the package, dated when the build is configured (or SOURCE_DATE_EPOCH).
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_files}/changelog @ONLY)

set(CPACK_KESTRUNE_DEBIAN_FILES ${debian_files})
set(CPACK_KESTRUNE_DEBIAN_SOURCE ${CMAKE_CURRENT_LIST_DIR}/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/PackageTree.cmake)
include(CPack)
