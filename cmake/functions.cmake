# What the build files share.

# A build setting: a cache variable, and a constant in "BuildSettings.h".
function(lumentide_setting variable type constant default description)
  set(${variable} "${default}" CACHE STRING "${description}")
  set_property(GLOBAL APPEND_STRING PROPERTY lumentide_settings
               "inline constexpr ${type} ${constant} = ${${variable}};\n")
endfunction()

function(lumentide_text_setting variable constant default description)
  set(${variable} "${default}" CACHE STRING "${description}")
  set_property(GLOBAL APPEND_STRING PROPERTY lumentide_settings
               "inline constexpr const char* ${constant} = R\"setting(${${variable}})setting\";\n")
endfunction()

function(lumentide_write_settings header)
  get_property(constants GLOBAL PROPERTY lumentide_settings)
  file(CONFIGURE OUTPUT ${header} CONTENT "// Generated from cmake/settings.cmake.\n#pragma once\n\n@constants@" @ONLY)
endfunction()

# The .cpp files in and under the FOLDERS, less those that match EXCEPT, and the FILES that exist.
function(lumentide_sources result)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;FILES;USES" ${ARGN})
  set(sources "")
  if(arg_FOLDERS)
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  endif()
  if(arg_FILES)
    file(GLOB files CONFIGURE_DEPENDS ${arg_FILES})
    list(APPEND sources ${files})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
  set(uses ${arg_USES} PARENT_SCOPE)
endfunction()

function(lumentide_use_precompiled_header target owner)
  if(LUMENTIDE_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# lumentide_library(name [FOLDERS ...] [FILES ...] [EXCEPT regex] [USES libraries...])
function(lumentide_library name)
  lumentide_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources} ${empty_source})
  target_link_libraries(${name} PUBLIC ${uses})
  lumentide_use_precompiled_header(${name} lumentide_standard_headers)
endfunction()

# As lumentide_library, for a program in the build folder.
function(lumentide_program name)
  lumentide_sources(sources ${ARGN})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${uses})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  lumentide_use_precompiled_header(${name} lumentide_standard_headers)
endfunction()
