# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles for WebAssembly with the WASI system interface, using Debian's
# clang and lld with the wasm32 C++ library and wasi-libc. Older LLVM cannot:
# its C++ library reads no double with std::from_chars.
# CMake of Debian 12 knows no WASI platform; the generic one is all it takes.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(MEROTRON_LLVM_VERSION 22 CACHE STRING "Version of Debian's clang and lld packages")
set(CMAKE_C_COMPILER clang-${MEROTRON_LLVM_VERSION})
set(CMAKE_CXX_COMPILER clang++-${MEROTRON_LLVM_VERSION})
set(CMAKE_AR llvm-ar-${MEROTRON_LLVM_VERSION})
set(CMAKE_RANLIB llvm-ranlib-${MEROTRON_LLVM_VERSION})
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)

# Debian installs the wasm32 headers and libraries under /usr/include/wasm32-wasi
# and /usr/lib/wasm32-wasi, which clang finds with /usr as its sysroot. The
# target's new name (wasm32-wasip1) is not where Debian puts them, so the old
# one stays and its deprecation notice is silenced. The C++ library is built
# without exceptions, and the target has no threads.
set(CMAKE_SYSROOT /usr)
set(CMAKE_C_FLAGS_INIT "-Wno-deprecated")
set(CMAKE_CXX_FLAGS_INIT "-Wno-deprecated -fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -Wl,--strip-debug")

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests, and their discovery, run the programs under node's WASI.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../web/tests/wasi-run.mjs)
