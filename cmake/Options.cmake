# Compiler and linker settings of every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_FIND_ROOT_PATH ${PROJECT_SOURCE_DIR}/build/deps/${ARCH} ${CMAKE_FIND_ROOT_PATH})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The enumerations of the IDL carry whatever number a caller sends, so their range is not checked.
set(CMAKE_CXX_FLAGS_CHECKED
    "-O0 -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fno-sanitize=enum -fsanitize-undefined-trap-on-error")

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>"
                    "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Checked>>:-Wa,-mbig-obj>")
# The 32-bit build must calculate as the tested one does; the x87 unit would keep hidden extra digits. Its
# callers align the stack to four bytes only.
if(ARCH STREQUAL "x86")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
endif()
add_link_options(-static $<$<CONFIG:Release>:-s>)
include_directories(${PROJECT_SOURCE_DIR})

# The C++ and resource sources in and below a directory.
function(collect_sources variable directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.rc)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
