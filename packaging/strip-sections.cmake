# Run by cpack on the staged files before it packs them: CPACK_STRIP_FILES strips the program
# of its symbols; this also drops the compiler's notes (.comment, .note), as Debian's own
# packaging tools do, since nothing reads them.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KRUIZEL_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "strip-sections: no program at ${program}")
endif()
execute_process(COMMAND "${CPACK_KRUIZEL_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "strip-sections: ${CPACK_KRUIZEL_STRIP} failed on ${program} (${rc})")
endif()
