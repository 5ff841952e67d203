# The two DLLs, and the compiler's run-time DLLs beside them.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_RC_FLAGS --codepage=65001)
# Every other system library is loaded on first use, to keep a host's start short.
set(CMAKE_CXX_STANDARD_LIBRARIES "-lkernel32 -luser32 -lgdi32 -ladvapi32")
target_compile_definitions(conventions INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)

kreto_glob(runtime_sources src/common src/runtime)
add_library(KRETORT SHARED ${runtime_sources})
kreto_target(KRETORT -O2)
target_link_libraries(KRETORT PUBLIC conventions)
target_link_options(KRETORT PRIVATE LINKER:--export-all-symbols)

kreto_glob(service_sources
  src/environment src/messages src/settings src/database
  src/textscreen src/documents src/dataentry src/programs src/resources)
add_library(KRETO SHARED ${service_sources} include/kreto/exports.h)
kreto_target(KRETO -O2)
set_target_properties(KRETO PROPERTIES LINKER_LANGUAGE CXX DEFINE_SYMBOL "")
target_link_libraries(KRETO PUBLIC KRETORT)
target_link_options(KRETO PRIVATE LINKER:--exclude-all-symbols)

install(TARGETS KRETO KRETORT RUNTIME DESTINATION .)

file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
foreach(name libstdc++-6.dll libwinpthread-1.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
                  OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE)
  # Each word size has only one of the two libgcc files.
  if(IS_ABSOLUTE "${library}")
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}")
    if("${library}" IS_NEWER_THAN "${copy}")
      execute_process(COMMAND "${CMAKE_STRIP}" -o "${copy}" "${library}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    install(FILES "${copy}" DESTINATION .)
  endif()
endforeach()

install(DIRECTORY include/kreto src/common src/runtime DESTINATION ../include
        FILES_MATCHING PATTERN *.h)
install(FILES "${PROJECT_BINARY_DIR}/generated/build_settings.h" DESTINATION ../include)
install(FILES src/resources/pictures.h DESTINATION ../include/resources)
