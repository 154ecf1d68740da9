# Cross-compiles the Qt-free core and its tests for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix). scripts/test uses it for build/win and runs the tests under Wine:
#   cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVELMAR_GUI=OFF
#   cmake --build build/win --target core_tests
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(velmar_mingw x86_64-w64-mingw32)
# The posix flavour: std::thread and std::mutex need its threads.
set(CMAKE_C_COMPILER ${velmar_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${velmar_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${velmar_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${velmar_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in, so the programs start without MinGW's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
