# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes. For the source tarball, every file that git does not
# track is left out, as the work tree holds it at that moment.
if(CPACK_SOURCE_PACKAGE_FILE_NAME AND CPACK_PACKAGE_FILE_NAME STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
  find_program(linkfold_git git)
  if(linkfold_git)
    execute_process(
      COMMAND "${linkfold_git}" -c core.quotePath=false ls-files --others --directory
      WORKING_DIRECTORY "${CPACK_LINKFOLD_SOURCE_DIR}"
      RESULT_VARIABLE status OUTPUT_VARIABLE untracked ERROR_QUIET)
    if(status EQUAL 0)
      string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" untracked "${untracked}")
      string(REPLACE ";" "\\;" untracked "${untracked}")
      string(REGEX REPLACE "\n$" "" untracked "${untracked}")
      string(REPLACE "\n" ";" untracked "${untracked}")
      foreach(path IN LISTS untracked)
        # A folder is listed with its trailing slash and leaves out all it holds.
        if(path MATCHES "/$")
          list(APPEND CPACK_IGNORE_FILES "^${CPACK_LINKFOLD_SOURCE_PATTERN}/${path}")
        else()
          list(APPEND CPACK_IGNORE_FILES "^${CPACK_LINKFOLD_SOURCE_PATTERN}/${path}$")
        endif()
      endforeach()
    endif()
  endif()
endif()
