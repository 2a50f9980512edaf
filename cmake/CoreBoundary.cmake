# The core (messages/, exchange/, tables/, inventory/, charfile/, editing/, saving/) is plain
# C++: no Qt, no platform adapter, nothing of the windows or the tool, and no control number:
# a core file may include the standard library and other core folders, never a template's ID
# header (resources/*Ids.h: only the windows know their controls, and hand them in). The ID
# headers themselves are checked as well: plain C++ over the standard library and the core.
#
# Configuring runs the check (include() and kestrune_check_core_boundary) and stops on a
# breach; the test core_boundary runs it again as a script on every test run:
#   cmake -DROOT=<source folder> -P cmake/CoreBoundary.cmake
# Every breach is printed as "core boundary: <file>: <included header>". A core folder may
# include only its own headers and those of the folders below it in the Layout's order
# (KESTRUNE_CORE_LAYERS); a header of a higher folder is a breach too (the linker refuses such
# a call as well, cmake/CoreLayers.cmake, but an inline one only this check sees).

include(${CMAKE_CURRENT_LIST_DIR}/CoreLayers.cmake)

# Sets `out` to the list of breaches found under `root`.
function(kestrune_core_breaches root out)
  get_filename_component(root "${root}" ABSOLUTE)
  set(files)
  foreach(folder IN LISTS KESTRUNE_CORE_LAYERS)
    file(GLOB_RECURSE found "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  file(GLOB ids "${root}/resources/*Ids.h")
  list(APPEND files ${ids})
  list(JOIN KESTRUNE_CORE_LAYERS "|" core)

  set(breaches)
  foreach(path IN LISTS files)
    file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name "${root}" "${path}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)" _ "${line}")
      set(bracket "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      set(bad FALSE)
      if(header MATCHES "^(Q|qt|platform/|app/|cli/)")
        set(bad TRUE)  # Qt, the adapters, the windows, the tool: in either form
      elseif(bracket STREQUAL "\"" AND NOT header MATCHES "^(${core})/")
        set(bad TRUE)  # a project header from outside the core, a template's control IDs too
      elseif(bracket STREQUAL "\"" AND header MATCHES "^(${core})/")
        # A header of a higher layer than the including file's own folder.
        string(REGEX MATCH "^[^/]+" own "${name}")
        string(REGEX MATCH "^[^/]+" used "${header}")
        list(FIND KESTRUNE_CORE_LAYERS "${own}" own_index)
        list(FIND KESTRUNE_CORE_LAYERS "${used}" used_index)
        if(own_index GREATER_EQUAL 0 AND used_index GREATER own_index)
          set(bad TRUE)
        endif()
      endif()
      if(bad)
        list(APPEND breaches "${name}: ${header}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${breaches}" PARENT_SCOPE)
endfunction()

function(kestrune_check_core_boundary root)
  kestrune_core_breaches("${root}" breaches)
  if(breaches)
    foreach(breach IN LISTS breaches)
      message(NOTICE "core boundary: ${breach}")
    endforeach()
    message(FATAL_ERROR "The core includes Qt, a platform adapter, a template's control IDs, another outside header or a header of a higher layer (above).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CoreBoundary.cmake")
  endif()
  kestrune_check_core_boundary("${ROOT}")
endif()
