# SPDX-License-Identifier: MIT
# The Debian package (cpack -G DEB) and the source tarball
# (cpack -G TGZ --config CPackSourceConfig.cmake). Included last, after every install rule.

include("${CMAKE_CURRENT_LIST_DIR}/releasenotes.cmake")

function(linkfold_xml_unescape out text)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The metainfo's summary and description, in its own language (the elements without xml:lang),
# as a Debian package's synopsis and long description: paragraphs wrapped, list items as lines
# of their own.
function(linkfold_debian_description metainfo summary_out description_out)
  file(READ "${metainfo}" xml)
  if(NOT xml MATCHES "<summary>([^<]*)</summary>")
    message(FATAL_ERROR "${metainfo} has no summary.")
  endif()
  linkfold_xml_unescape(summary "${CMAKE_MATCH_1}")
  string(FIND "${xml}" "<description>" start)
  string(FIND "${xml}" "</description>" end)
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${xml}" ${start} ${length} block)
  string(REGEX MATCHALL "<(p|li)>[^<]*</" parts "${block}")
  set(description "")
  set(previous "")
  foreach(part IN LISTS parts)
    string(REGEX MATCH "^<(p|li)>([^<]*)</$" _ "${part}")
    set(kind "${CMAKE_MATCH_1}")
    linkfold_xml_unescape(text "${CMAKE_MATCH_2}")
    # Lines of at most 78 characters: CPack puts a blank before each.
    if(kind STREQUAL "p")
      linkfold_wrap(lines "${text}" 78 "" "")
    else()
      linkfold_wrap(lines "${text}" 78 " * " "   ")
    endif()
    if(NOT previous STREQUAL "" AND NOT (kind STREQUAL "li" AND previous STREQUAL "li"))
      string(APPEND description "\n")
    endif()
    string(APPEND description "${lines}")
    set(previous "${kind}")
  endforeach()
  string(STRIP "${summary}" summary)
  set(${summary_out} "${summary}" PARENT_SCOPE)
  set(${description_out} "${description}" PARENT_SCOPE)
endfunction()

linkfold_debian_description("${LINKFOLD_METAINFO}" summary description)
set(CPACK_PACKAGE_NAME linkfold)
set(CPACK_PACKAGE_CONTACT "${LINKFOLD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The source tarball holds what git tracks: build folders, .git and anything else the work tree
# gathered are left out (the untracked files are asked of git when cpack runs, see
# cpackproject.cmake); from a tree that is not a git checkout, the usual leftovers.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "linkfold-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES
  "^${source_pattern}/\\.git(/|$)"
  "^${source_pattern}/build[^/]*/"
  "^${source_pattern}/_CPack_Packages/"
  "^${source_pattern}/fuzz/crashes/"
  "\\.lf(\\.bak)?$"
  "\\.user$")
set(CPACK_LINKFOLD_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_LINKFOLD_SOURCE_PATTERN "${source_pattern}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpackproject.cmake")

# The last install rule: what the install wrote and where (DESTDIR included), for the uninstall
# target, which install_manifest.txt cannot serve: it lacks the stage, and cpack overwrites it
# with the files of the package it makes. Making a package is no install and leaves this alone.
install(CODE "set(linkfold_record \"${CMAKE_BINARY_DIR}/linkfold-installed.cmake\")")
install(CODE [[
  if(NOT "$ENV{DESTDIR}" MATCHES "/_CPack_Packages/")
    set(linkfold_stage "$ENV{DESTDIR}")
    list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "${linkfold_stage}"
      OUTPUT_VARIABLE linkfold_paths)
    file(WRITE "${linkfold_record}"
      "set(LINKFOLD_INSTALL_STAGE [==[${linkfold_stage}]==])\n"
      "set(LINKFOLD_INSTALLED_FILES [==[${linkfold_paths}]==])\n")
  endif()
]])

set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
