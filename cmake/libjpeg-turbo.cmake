# libjpeg-turbo for the Windows tree, built from Debian's source package (fetched into the
# source cache by scripts/fetch-debian-source.sh) with the same MinGW toolchain. Only the
# static library is built: no SIMD (no assembler needed), no TurboJPEG API, no tools or tests.
# Defines the interface target qf_libjpeg.
include(ExternalProject)

set(QF_SOURCE_CACHE ${PROJECT_SOURCE_DIR}/build/sources CACHE PATH
    "Where the sources of Debian packages that the Windows tree builds are unpacked")
set(libjpeg_source ${QF_SOURCE_CACHE}/libjpeg-turbo)
if(NOT EXISTS ${libjpeg_source}/.fetched)
  execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-debian-source.sh libjpeg-turbo ${QF_SOURCE_CACHE}
    RESULT_VARIABLE fetch_result)
  if(fetch_result)
    message(FATAL_ERROR "Could not fetch Debian's libjpeg-turbo source (see above)")
  endif()
endif()

set(libjpeg_binary ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(libjpeg_archive ${libjpeg_binary}/libjpeg.a)
ExternalProject_Add(libjpeg_turbo_build
  SOURCE_DIR ${libjpeg_source}
  BINARY_DIR ${libjpeg_binary}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    # Its Windows default (c:/...) is no path on this machine; nothing is installed.
    -DCMAKE_INSTALL_PREFIX=${libjpeg_binary}/unused-install
    -DENABLE_SHARED=OFF
    -DENABLE_STATIC=ON
    -DWITH_SIMD=OFF
    -DWITH_TURBOJPEG=OFF
    -DWITH_JAVA=OFF
    -Wno-dev
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${libjpeg_binary} --target jpeg-static
  BUILD_BYPRODUCTS ${libjpeg_archive}
  INSTALL_COMMAND ""
  TEST_COMMAND ""
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON)

# jconfig.h is generated into the build folder; the other public headers are sources.
add_library(qf_libjpeg INTERFACE)
target_include_directories(qf_libjpeg SYSTEM INTERFACE ${libjpeg_binary} ${libjpeg_source})
target_link_libraries(qf_libjpeg INTERFACE ${libjpeg_archive})
add_dependencies(qf_libjpeg libjpeg_turbo_build)
