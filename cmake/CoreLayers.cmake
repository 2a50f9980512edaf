# The core's folders are libraries, one each, in the order of the README's Layout (from the
# bottom up): each links the one below it and so may use every folder below, never one above.
# kestrune_core is all seven together, for the programs and the tests.
#
# The linker enforces the order: for every layer a small program links the whole of that
# layer's library (every object, used or not) with the layers below it and nothing else, so an
# object that calls into a higher layer leaves an undefined reference and the build stops.
# The include check in cmake/CoreBoundary.cmake reports the same arrows at configure time,
# naming the file and the header.

set(KESTRUNE_CORE_LAYERS tables inventory messages exchange charfile editing saving)

# Called from each core folder's CMakeLists.txt.
function(kestrune_core_layer folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target kestrune_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  list(FIND KESTRUNE_CORE_LAYERS ${folder} index)
  if(index LESS 0)
    message(FATAL_ERROR "${folder} is no layer of the core (${KESTRUNE_CORE_LAYERS})")
  elseif(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET KESTRUNE_CORE_LAYERS ${below} lower)
    target_link_libraries(${target} PUBLIC kestrune_${lower})
  endif()
  add_executable(kestrune_layer_check_${folder} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LayerCheck.cpp)
  target_link_libraries(kestrune_layer_check_${folder} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
endfunction()

# After the folders: the core as one target, and the check that the layers link nothing but
# the layers below them (no Qt, no file services, no dialog layer).
function(kestrune_core_target)
  add_library(kestrune_core INTERFACE)
  set(previous)
  foreach(folder IN LISTS KESTRUNE_CORE_LAYERS)
    get_target_property(links kestrune_${folder} LINK_LIBRARIES)
    get_target_property(interface_links kestrune_${folder} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link AND NOT link STREQUAL "kestrune_${previous}")
        message(FATAL_ERROR "kestrune_${folder} links ${link}: a layer of the core links only the layer below it")
      endif()
    endforeach()
    target_link_libraries(kestrune_core INTERFACE kestrune_${folder})
    set(previous ${folder})
  endforeach()
endfunction()
