# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# The Windows cross build's toolchain (CMakePresets.json, preset "windows"):
# Qt's toolchain file from the static Qt for Windows, which in turn loads
# mingw-w64-x86_64.cmake. That Qt is $ZUPPIX_WINDOWS_QT when set (as
# scripts/windows.sh sets it), or else the newest ready one in the cache that
# scripts/windows.sh --qt-only prepares.
set(zuppix_windows_qt "$ENV{ZUPPIX_WINDOWS_QT}")
if(NOT zuppix_windows_qt)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(zuppix_cache "$ENV{XDG_CACHE_HOME}")
    else()
        set(zuppix_cache "$ENV{HOME}/.cache")
    endif()
    file(GLOB zuppix_ready LIST_DIRECTORIES false
        "${zuppix_cache}/zuppix/qt-*-mingw-w64-static-r*/prefix/.complete")
    if(NOT zuppix_ready)
        message(FATAL_ERROR "No static Qt for Windows in ${zuppix_cache}/zuppix: "
            "run scripts/windows.sh --qt-only, or set ZUPPIX_WINDOWS_QT to a Qt prefix.")
    endif()
    list(SORT zuppix_ready COMPARE NATURAL ORDER DESCENDING)
    list(GET zuppix_ready 0 zuppix_newest)
    get_filename_component(zuppix_windows_qt "${zuppix_newest}" DIRECTORY)
    # Later configure steps (try_compile) see the same Qt.
    set(ENV{ZUPPIX_WINDOWS_QT} "${zuppix_windows_qt}")
endif()
include("${zuppix_windows_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
