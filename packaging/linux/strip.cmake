# Run by CPack on the staged installation, after its own strip: drops the sections that Debian's
# tools also drop from a packaged program (compiler identification and old-style notes).
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_MIMBLE_STRIP} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
