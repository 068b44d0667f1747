# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build has no GoogleTest for its target: it is built from
# Debian's sources (package googletest) by the same compiler, without threads
# and exceptions, which the target's libraries do not have.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# WASI has neither dup nor temporary files: no capture of the standard streams.
target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0 GTEST_HAS_EXCEPTIONS=0)
# GoogleTest's own build asks for exceptions; the last flag wins.
target_compile_options(gtest PRIVATE -fno-exceptions -Wno-character-conversion)
