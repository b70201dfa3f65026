# zol_header_only_library(TARGET HEADER): an interface target for a header-only library
# that a Debian package installs under /usr/include, found by one of its headers
# ("nlohmann/json.hpp"). A cross build must not search the build machine's /usr/include,
# so it sees the library's own folder alone, through a link.
function(zol_header_only_library target header)
  find_path(${target}_INCLUDE_DIR ${header} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(${target} INTERFACE)
  if(CMAKE_CROSSCOMPILING)
    string(REGEX REPLACE "/.*" "" folder "${header}")
    set(only ${CMAKE_CURRENT_BINARY_DIR}/${target}_include)
    file(MAKE_DIRECTORY ${only})
    file(CREATE_LINK ${${target}_INCLUDE_DIR}/${folder} ${only}/${folder} SYMBOLIC)
    target_include_directories(${target} SYSTEM INTERFACE ${only})
  else()
    target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIR})
  endif()
endfunction()
