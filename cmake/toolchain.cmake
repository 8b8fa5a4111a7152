# The language, the warnings, the sanitizers, and what makes building quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(LUMENTIDE_PRECOMPILE "Precompile the standard headers" ON)
set(LUMENTIDE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes ${PROJECT_BINARY_DIR}/generated)
# A type declared ahead with the other of class and struct is one that clang-tidy reports; GCC says so only when asked.
add_compile_options(-Wall -Wextra -Werror -Wmismatched-tags -Wno-missing-field-initializers -ffunction-sections)
add_compile_definitions(_REENTRANT)
add_link_options(-fuse-ld=mold LINKER:--gc-sections LINKER:--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises the warnings that are switched off here inside std::string and std::optional.
  add_compile_options(-Wshadow=local -fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized)
  add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()
if(LUMENTIDE_SANITIZERS)
  add_compile_options(-fsanitize=${LUMENTIDE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${LUMENTIDE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Set so that precompiled headers are cached, and every clone shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(empty_source ${PROJECT_BINARY_DIR}/generated/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
# GCC 12 fails inside itself, on -Wmismatched-tags, in a file that includes <fstream> after the others precompiled.
set(standard_headers <algorithm> <array> <cmath> <cstdint> <fstream> <functional> <map> <memory> <mutex> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <vector>)
add_library(lumentide_standard_headers OBJECT ${empty_source})
if(LUMENTIDE_PRECOMPILE)
  target_precompile_headers(lumentide_standard_headers PRIVATE ${standard_headers})
endif()
