# Installs a program into bin/. A stripped install (cpack's, or cmake --install --strip) also
# drops the .comment section, as Debian's dh_strip does: it holds only the compilers' version
# strings, which the linker gathers from every object (the C run-time's start files included,
# so -fno-ident alone would not empty it), and strip keeps it.
function(tv_install_program target)
  install(TARGETS ${target})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(
        COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()
