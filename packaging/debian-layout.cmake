# Run by CPack on the staged Debian package: Debian keeps the programs of games in /usr/games,
# and drops from them the sections that are of no use at run time, as dh_strip does.
set(prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(RENAME ${prefix}/${CPACK_LEXORINO_BINDIR} ${prefix}/games)
execute_process(
    COMMAND ${CPACK_OBJCOPY_EXECUTABLE} --remove-section=.comment --remove-section=.note ${prefix}/games/lexorino
    COMMAND_ERROR_IS_FATAL ANY)
