# Read by libical's own build after its project(): its file names are kept out of the
# objects, so that two builds in two folders give the same program. Given here rather
# than in its flags, where a folder's name with a blank would be split.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=libical"
                    "-ffile-prefix-map=${CMAKE_BINARY_DIR}=libical-build")
