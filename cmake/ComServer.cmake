# IDL files, type libraries and in-process COM servers.
find_program(WIDL ${TRIPLE}-widl REQUIRED)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(GLOB STDOLE_DIR /usr/lib/*/wine/*-windows)
list(TRANSFORM STDOLE_DIR PREPEND -L)
set(WIDL_FLAGS -I/usr/include/wine/wine/windows -I${PROJECT_SOURCE_DIR}/interfaces ${STDOLE_DIR})
file(GLOB SHARED_IDL CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/interfaces/*.idl)
file(GLOB_RECURSE ARTWORK CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.bmp ${PROJECT_SOURCE_DIR}/art/*.cur)

add_custom_target(interface_headers)
add_custom_target(servers)

# add_idl_headers(TARGET IDL...): "some/dir/Name.idl" is then included as "some/dir/Name.h".
function(add_idl_headers target)
  foreach(idl ${ARGN})
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(RELATIVE_PATH idl BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
    cmake_path(REPLACE_EXTENSION name .h)
    cmake_path(GET name PARENT_PATH directory)
    file(MAKE_DIRECTORY ${GENERATED_DIR}/${directory})
    # Relative paths keep the header the same in every checkout, for the compiler cache.
    cmake_path(RELATIVE_PATH idl BASE_DIRECTORY ${GENERATED_DIR} OUTPUT_VARIABLE input)
    add_custom_command(OUTPUT ${GENERATED_DIR}/${name} DEPENDS ${idl} WORKING_DIRECTORY ${GENERATED_DIR}
                       COMMAND ${WIDL} ${WIDL_FLAGS} -h -o ${name} ${input})
    list(APPEND headers ${GENERATED_DIR}/${name})
  endforeach()
  add_custom_target(${target} DEPENDS ${headers})
  add_dependencies(interface_headers ${target})
endfunction()

# embed_type_libraries(TARGET [IDL...]): the target's own libraries, then the shared and the outside
# interfaces, as TYPELIB resources 1, 2, ... A program needs them when it implements a dual interface.
function(embed_type_libraries target)
  set(shared ${PROJECT_SOURCE_DIR}/interfaces)
  set(libraries ${ARGN} ${shared}/DisplayBase.idl ${shared}/Outside.idl)
  list(REMOVE_DUPLICATES libraries)
  set(script "101 BITMAP \"art/toolbox.bmp\"\n")
  foreach(idl ${libraries})
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(GET idl STEM name)
    set(tlb ${CMAKE_CURRENT_BINARY_DIR}/${target}.${name}.tlb)
    add_custom_command(OUTPUT ${tlb} DEPENDS ${idl} ${SHARED_IDL}
                       COMMAND ${WIDL} ${WIDL_FLAGS} -DTYPE_LIBRARY -t -o ${tlb} ${idl})
    list(APPEND tlbs ${tlb})
    list(LENGTH tlbs number)
    string(APPEND script "${number} TYPELIB \"${tlb}\"\n")
  endforeach()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.typelibs.rc)
  file(CONFIGURE OUTPUT ${rc} CONTENT "${script}")
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${tlbs}")
  target_sources(${target} PRIVATE ${rc})
endfunction()

# add_com_server(NAME IDL file [DIRECTORY dir] [LIBRARIES lib...])
# Builds NAME.dll from the sources in and below the directory, by default the current one. Server.cpp, which
# holds the table of classes, and the resource scripts go into the DLL alone; all else is also the static
# library NAME_core, which the tests of the server's plain rules link.
function(add_com_server name)
  cmake_parse_arguments(arg "" "IDL;DIRECTORY" "LIBRARIES" ${ARGN})
  collect_sources(core ${CMAKE_CURRENT_SOURCE_DIR}/${arg_DIRECTORY})
  set(shell ${core})
  list(FILTER shell INCLUDE REGEX "(/Server\\.cpp|\\.rc)$")
  list(REMOVE_ITEM core ${shell})

  add_library(${name} SHARED ${shell} ${PROJECT_SOURCE_DIR}/platform/com/server/Exports.def)
  target_link_libraries(${name} PRIVATE com_exports)
  target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
  if(core)
    add_library(${name}_core STATIC ${core})
    target_link_libraries(${name}_core PUBLIC platform interfaces ${arg_LIBRARIES})
    target_link_libraries(${name} PRIVATE ${name}_core)
  else()
    target_link_libraries(${name} PRIVATE interfaces ${arg_LIBRARIES})
  endif()

  list(FILTER shell INCLUDE REGEX "\\.rc$")
  set_source_files_properties(${shell} PROPERTIES OBJECT_DEPENDS "${ARTWORK}")
  embed_type_libraries(${name} ${arg_IDL})
  add_dependencies(servers ${name})
  set_property(GLOBAL APPEND PROPERTY COM_SERVERS ${name}.dll)
endfunction()

# servers.txt tells ./dev what to register.
function(write_server_list)
  get_property(servers GLOBAL PROPERTY COM_SERVERS)
  list(JOIN servers "\n" lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/servers.txt CONTENT "${lines}\n")
endfunction()
