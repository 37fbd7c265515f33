add_executable(tamo_embed ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cpp)
set_target_properties(tamo_embed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
target_link_libraries(tamo_embed PRIVATE ZLIB::ZLIB)

# tamo_embed(<target> <file> <qualified name> [<marker>])
#
# Compresses the file, byte for byte as it is, and defines that name in the target as a tamo::oxa2::EmbeddedFile.
# With a marker, "@(#)<marker>|<compressed size>|<size>|<file name>" and a NUL follow the compressed bytes.
function(tamo_embed target file name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${file}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND tamo_embed ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${source} ${name} ${ARGN}
    DEPENDS tamo_embed ${file}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
