# SPDX-License-Identifier: MIT
# Turns the release list into the metainfo's <release> elements and the Debian changelog.

# The words of text in lines of at most width characters, the first line starting with first and
# the others with next, each line ending in a newline.
function(linkfold_wrap out text width first next)
  # A semicolon would split the word list: a control character, which no text here holds,
  # stands in for it.
  string(ASCII 1 stand_in)
  string(REPLACE ";" "${stand_in}" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" words "${text}")
  set(result "")
  set(line "")
  foreach(word IN LISTS words)
    if(word STREQUAL "")
      continue()
    endif()
    if(line STREQUAL "")
      set(line "${first}${word}")
      continue()
    endif()
    string(LENGTH "${line} ${word}" length)
    if(length GREATER width)
      string(APPEND result "${line}\n")
      set(line "${next}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  if(NOT line STREQUAL "")
    string(APPEND result "${line}\n")
  endif()
  string(REPLACE "${stand_in}" ";" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(linkfold_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# An ISO date (2026-12-22) as a changelog wants it (Tue, 22 Dec 2026 12:00:00 +0000).
function(linkfold_changelog_date out iso)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "The release date \"${iso}\" is not of the form YYYY-MM-DD.")
  endif()
  set(year "${CMAKE_MATCH_1}")
  set(month_digits "${CMAKE_MATCH_2}")
  set(day_digits "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "^0" "" month "${month_digits}")
  string(REGEX REPLACE "^0" "" day "${day_digits}")
  # Zeller's congruence, January and February counted as months 13 and 14 of the year before.
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday
    "(${day} + 13 * (${m} + 1) / 5 + ${y} % 100 + ${y} % 100 / 4 + ${y} / 400 + 5 * (${y} / 100)) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day_digits} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# linkfold_release(<version> <date> <summary> <item>...): one release of releases.cmake, appended
# to LINKFOLD_METAINFO_RELEASES and LINKFOLD_DEBIAN_CHANGELOG. The first one called is the newest
# and sets LINKFOLD_RELEASE_DATE.
function(linkfold_release version date summary)
  if(NOT DEFINED LINKFOLD_RELEASE_DATE)
    if(NOT version VERSION_EQUAL PROJECT_VERSION)
      message(FATAL_ERROR "The newest release in dist/releases.cmake is ${version}, the project's "
        "version is ${PROJECT_VERSION}: add the release notes of ${PROJECT_VERSION}.")
    endif()
    set(LINKFOLD_RELEASE_DATE "${date}" PARENT_SCOPE)
  elseif(NOT version VERSION_LESS LINKFOLD_OLDER_RELEASE)
    message(FATAL_ERROR "dist/releases.cmake lists ${version} after ${LINKFOLD_OLDER_RELEASE}: "
      "newest first.")
  endif()
  set(LINKFOLD_OLDER_RELEASE "${version}" PARENT_SCOPE)

  linkfold_xml_escape(xml_summary "${summary}")
  set(xml "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n")
  string(APPEND xml "        <p>${xml_summary}</p>\n")
  linkfold_wrap(changes "${summary}" 78 "  * " "    ")
  if(ARGN)
    string(APPEND xml "        <ul>\n")
    foreach(item IN LISTS ARGN)
      linkfold_xml_escape(xml_item "${item}")
      string(APPEND xml "          <li>${xml_item}</li>\n")
      linkfold_wrap(change "${item}" 78 "    - " "      ")
      string(APPEND changes "${change}")
    endforeach()
    string(APPEND xml "        </ul>\n")
  endif()
  string(APPEND xml "      </description>\n    </release>\n")
  linkfold_changelog_date(changelog_date "${date}")
  string(APPEND LINKFOLD_METAINFO_RELEASES "${xml}")
  string(APPEND LINKFOLD_DEBIAN_CHANGELOG
    "linkfold (${version}) unstable; urgency=medium\n\n${changes}\n"
    " -- ${LINKFOLD_MAINTAINER}  ${changelog_date}\n\n")
  set(LINKFOLD_METAINFO_RELEASES "${LINKFOLD_METAINFO_RELEASES}" PARENT_SCOPE)
  set(LINKFOLD_DEBIAN_CHANGELOG "${LINKFOLD_DEBIAN_CHANGELOG}" PARENT_SCOPE)
endfunction()
