# Run by CPack after it has installed the files to pack and before it packs them: every
# staged file and folder takes the time in SOURCE_DATE_EPOCH (the release sets it to the
# last commit's), so that an archive or installer that stores file times comes out the
# same from every build of one commit. Without it, the times stay as installed.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
