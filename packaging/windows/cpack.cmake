# The Windows packages: an NSIS installer and a portable .zip.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ZOL)
set(CPACK_PACKAGE_FILE_NAME zol-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_PACKAGE_NAME ZOL)
set(CPACK_NSIS_DISPLAY_NAME ZOL)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/window/icons/zol.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/window/icons/zol.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME zol.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start-menu shortcut passes one quoted blank: the window opens with its own example
# date, ready for one to be typed, where no arguments would show only how to use it.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\ZOL.lnk' '$INSTDIR\\\\zol.exe' '\\\" \\\"' '$INSTDIR\\\\zol.exe' 0")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\ZOL.lnk'")
# Our template asks for the highest rights the user has: an administrator installs for
# every user, anyone else for himself alone, under his own programs folder.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
