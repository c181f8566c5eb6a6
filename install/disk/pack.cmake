# Compresses SOURCE into DISK_FILE with the program MSCOMPRESS.

# mscompress garbles anything shorter, and the installer takes a file whose name ends in "_" only
# compressed.
set(min_compressible_size 16)

# mscompress writes beside its input, so it gets a copy in the working directory.
cmake_path(GET SOURCE FILENAME copy)
file(REMOVE ${copy} ${copy}_)
file(COPY_FILE ${SOURCE} ${copy})

file(SIZE ${copy} size)
if(size LESS min_compressible_size)
    message(FATAL_ERROR "${SOURCE} is shorter than ${min_compressible_size} bytes and cannot be compressed")
endif()
execute_process(COMMAND ${MSCOMPRESS} ${copy} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${copy}_ ${DISK_FILE})
file(REMOVE ${copy})
