# Makes the build's Debian package into OUT, as `cpack -G DEB` does in the build folder:
#   cmake -DCPACK=<cpack> -DBUILD=<build folder> -DOUT=<folder> -P BuildPackage.cmake
# Without dpkg-shlibdeps (dpkg-dev), which works out the package's Depends, it says so and
# makes nothing.
find_program(shlibdeps dpkg-shlibdeps)
if(NOT shlibdeps)
  message("dpkg-shlibdeps (package dpkg-dev) is not installed: the package is not made")
  return()
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status})")
endif()
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, not one: ${packages}")
endif()
