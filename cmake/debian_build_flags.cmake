# Debian's build flags with every hardening feature (fortified functions, stack
# protection, read-only relocations bound at start), for the build that is packaged.
# dpkg-buildflags would also map the folder it runs in to "." in the file names that get
# into the program, but as one word that breaks at a blank in the folder's name; that
# mapping is given here instead, as an option of its own, and for the build folder too
# where it lies outside the sources.
function(zol_dpkg_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            dpkg-buildflags --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

zol_dpkg_buildflags(CPPFLAGS cppflags)
zol_dpkg_buildflags(CXXFLAGS cxxflags)
zol_dpkg_buildflags(LDFLAGS ldflags)
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" build_inside_sources)
if(NOT build_inside_sources)
  add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
