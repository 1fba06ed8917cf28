# SPDX-License-Identifier: MIT
# Brings the desktop database of the menu entries and the icon theme's cache up to date after an
# install or an uninstall, where the tools exist. An icon cache is only renewed, never made: where
# there is none, the desktop reads the icon folders themselves.
function(linkfold_refresh_desktop_caches applications_dir hicolor_dir)
  find_program(linkfold_update_desktop_database update-desktop-database)
  if(linkfold_update_desktop_database AND IS_DIRECTORY "${applications_dir}")
    execute_process(COMMAND "${linkfold_update_desktop_database}" -q "${applications_dir}")
  endif()
  find_program(linkfold_update_icon_cache gtk-update-icon-cache)
  if(linkfold_update_icon_cache AND EXISTS "${hicolor_dir}/icon-theme.cache")
    execute_process(COMMAND "${linkfold_update_icon_cache}" -q -t -f "${hicolor_dir}")
  endif()
endfunction()
