# What a Debian system expects beside the programs: the manual pages gridlark(6) and
# gridlark-gen(6), in English and French, the machine-readable copyright file and the
# changelog, the compressed ones compressed as Debian's tools do it (gzip -9n: the best
# compression, no file name or time stamp inside, so the same sources give the same bytes).

find_program(GZIP_PROGRAM gzip REQUIRED)

set(_doc_dir ${CMAKE_BINARY_DIR}/doc)
set(_compressed)
# gridlark_compress(SOURCE OUTPUT): OUTPUT (under the build's doc/) is SOURCE gzipped.
function(gridlark_compress source output)
  set(out ${_doc_dir}/${output})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${GZIP_PROGRAM} ${source} ${out}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM)
  set(_compressed ${_compressed} ${out} PARENT_SCOPE)
endfunction()

foreach(page gridlark gridlark-gen)
  gridlark_compress(${PROJECT_SOURCE_DIR}/man/${page}.6 man/man6/${page}.6.gz)
  gridlark_compress(${PROJECT_SOURCE_DIR}/man/fr/${page}.6 man/fr/man6/${page}.6.gz)
endforeach()
gridlark_compress(${PROJECT_SOURCE_DIR}/packaging/changelog changelog.gz)
add_custom_target(gridlark_documentation ALL DEPENDS ${_compressed})

install(DIRECTORY ${_doc_dir}/man/ DESTINATION ${CMAKE_INSTALL_MANDIR})
install(FILES packaging/copyright ${_doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gridlark)
