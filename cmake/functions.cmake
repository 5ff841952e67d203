# kreto_setting(NAME DEFAULT DESCRIPTION): a line of build_settings.cmake. A value that nobody has
# overridden follows its default when that is edited.
function(kreto_setting name default description)
  if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "${${name}_DEFAULT}")
    set(${name} "${default}" CACHE STRING "${description}" FORCE)
  endif()
  set(${name}_DEFAULT "${default}" CACHE INTERNAL "")
  string(REGEX REPLACE "([\\\"])" "\\\\\\1" literal "${${name}}")
  set(KRETO_SETTING_MACROS "${KRETO_SETTING_MACROS}#define ${name} \"${literal}\"\n" PARENT_SCOPE)
endfunction()

# kreto_glob(VARIABLE FOLDER...): the C++ sources and resource scripts under folders of the project.
function(kreto_glob variable)
  set(masks "")
  foreach(folder IN LISTS ARGN)
    list(APPEND masks "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.rc")
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${masks})
  set(${variable} "${sources}" PARENT_SCOPE)
endfunction()

# kreto_target(TARGET OPTIMISATION): the project's warnings and naming. A resource script is
# compiled again when a file beside it changes.
function(kreto_target target optimisation)
  set(options ${optimisation} -Wall -Wextra -Werror -Wno-missing-field-initializers
              "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${options}>")
  if(NOT WIN32)
    return()
  endif()

  string(TOUPPER ${target} name)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL EXECUTABLE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .EXE)
  elseif(type STREQUAL SHARED_LIBRARY)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX "" SUFFIX .DLL)
  endif()

  get_target_property(scripts ${target} SOURCES)
  list(FILTER scripts INCLUDE REGEX "\\.rc$")
  foreach(script IN LISTS scripts)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE neighbours CONFIGURE_DEPENDS "${folder}/*")
    set_source_files_properties("${script}" PROPERTIES
      INCLUDE_DIRECTORIES "${folder}" OBJECT_DEPENDS "${neighbours}")
  endforeach()
endfunction()

function(kreto_example target)
  kreto_target(${target} -O2)
  target_link_libraries(${target} PRIVATE KRETO)
  add_dependencies(examples ${target})
  install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()

# kreto_program(NAME [GUI] SOURCE...): the host program NAME.EXE. It starts at main() or wmain();
# with GUI it gets no console.
function(kreto_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program GUI "" "")
  add_executable(${name} ${program_UNPARSED_ARGUMENTS})
  if(program_GUI)
    target_link_options(${name} PRIVATE LINKER:--subsystem,windows)
  endif()
  foreach(source IN LISTS program_UNPARSED_ARGUMENTS)
    file(STRINGS "${source}" wide_main REGEX "int wmain\\(")
    if(wide_main)
      target_link_options(${name} PRIVATE -municode)
    endif()
  endforeach()
  kreto_example(${name})
endfunction()

# kreto_library(NAME SOURCE...): NAME.DLL, a host's own library.
function(kreto_library name)
  add_library(${name} SHARED ${ARGN})
  kreto_example(${name})
endfunction()
