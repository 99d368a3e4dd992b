# cmake -DZIP=<file> -DOUT=<folder> -P unpack.cmake: a clean unpacking of the ZIP.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${OUT})
