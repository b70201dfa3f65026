# The CHANGELOG reader and what is made from it: the Debian changelog's dates with their
# weekdays, items that hold CMake's list characters and XML's kept whole, long items
# wrapped within Debian's line length, and files in another shape refused with their
# line. Run as cmake -DSOURCE_DIR=<sources> -DWORK_DIR=<scratch folder> -P this file.
include(${SOURCE_DIR}/cmake/changelog.cmake)

# Run again with READ set, this script only reads that changelog: a refusal ends it.
if(DEFINED READ)
  zol_read_changelog(${READ})
  return()
endif()

function(expect_equal actual expected what)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}:\n  got      [${actual}]\n  expected [${expected}]")
  endif()
endfunction()

function(write_changelog name text)
  file(WRITE ${WORK_DIR}/${name} "# Changelog\n\nWhat the file is.\n\n${text}")
endfunction()

# Sakamoto's method shifts January and February into the year before: leap days, century
# years and both ends of the years a date may have.
foreach(row "2000-02-29|Tue, 29 Feb 2000" "1900-03-01|Thu, 1 Mar 1900" "2100-02-28|Sun, 28 Feb 2100"
            "2024-01-01|Mon, 1 Jan 2024" "2026-12-22|Tue, 22 Dec 2026" "0001-01-01|Mon, 1 Jan 0001"
            "9999-12-31|Fri, 31 Dec 9999")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 iso)
  list(GET row 1 expected)
  zol_rfc5322_date(${iso} written)
  expect_equal("${written}" "${expected}" "the date ${iso}")
endforeach()

# Two releases, the newest first; an item with every character CMake treats specially and
# those XML escapes, and one long enough to wrap.
set(odd [==[Reads a;b, [x] and C:\dir\ & <y>]==])
write_changelog(two "## 1.1.0 - 2027-01-05\n\n- ${odd}\n\
- A long item that goes on and on, well past the width of one line of the Debian\n\
  changelog, so that it has to be wrapped onto a second line and then a third one too,\n\
  each within the width.\n\n## 1.0.0 - 2026-12-22\n\n- First.\n")
zol_read_changelog(${WORK_DIR}/two)
expect_equal("${ZOL_RELEASES}" "1.1.0;1.0.0" "the releases")
expect_equal("${ZOL_RELEASE_1.0.0_DATE}" "2026-12-22" "the first release's date")
list(LENGTH ZOL_RELEASE_1.1.0_ITEMS items)
expect_equal("${items}" "2" "the newer release's items")

zol_debian_changelog(zol 1 "A <a@b.invalid>" debian)
string(FIND "${debian}" "  * ${odd}\n" at)
if(at EQUAL -1)
  message(SEND_ERROR "the Debian changelog does not hold the item whole:\n${debian}")
endif()
string(REPEAT "[^\n]" 81 too_long)
if(debian MATCHES "${too_long}")
  message(SEND_ERROR "a Debian changelog line is longer than 79 characters:\n${debian}")
endif()
string(REGEX MATCH "  \\* A long item[^*]*\n\n" long_item "${debian}")
string(REGEX MATCHALL "\n    [^ ]" continuations "${long_item}")
list(LENGTH continuations continued)
expect_equal("${continued}" "2" "the long item's continuation lines")
string(FIND "${debian}" "zol (1.1.0-1) unstable; urgency=medium\n" newer)
string(FIND "${debian}" " -- A <a@b.invalid>  Tue, 22 Dec 2026 00:00:00 +0000\n" older_signature)
if(NOT newer EQUAL 0 OR older_signature EQUAL -1)
  message(SEND_ERROR "the Debian changelog's entries are not as written:\n${debian}")
endif()

zol_appstream_releases(appstream)
string(FIND "${appstream}" [==[<li>Reads a;b, [x] and C:\dir\ &amp; &lt;y&gt;</li>]==] escaped)
if(escaped EQUAL -1)
  message(SEND_ERROR "the AppStream item is not escaped as XML:\n${appstream}")
endif()

# What is refused, and the words that say why.
foreach(row "older first|## 1.0.0 - 2026-12-22\n\n- One.\n\n## 1.1.0 - 2027-01-05\n\n- Two.\n|comes after 1.0.0"
            "dated after|## 1.1.0 - 2026-12-22\n\n- One.\n\n## 1.0.0 - 2027-01-05\n\n- Two.\n|is dated after"
            "stray line|## 1.0.0 - 2026-12-22\n\nA paragraph.\n|:7: neither an item"
            "no items|## 1.1.0 - 2027-01-05\n\n## 1.0.0 - 2026-12-22\n\n- One.\n|1.1.0 says nothing"
            "bad heading|## 1.0.0 - 2026-12-22\n\n- One.\n\n## Next\n|a heading that is no"
            "no release|Nothing yet.\n|names no release")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 text)
  list(GET row 2 reason)
  string(REPLACE " " "-" file "${name}")
  write_changelog(${file} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DREAD=${WORK_DIR}/${file}
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  # CMake wraps its messages to fit a width.
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  string(FIND "${errors}" "${reason}" found)
  if(status EQUAL 0 OR found EQUAL -1)
    message(SEND_ERROR "a changelog with ${name} is not refused for \"${reason}\": status ${status}\n${errors}")
  endif()
endforeach()
