#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# The cached static Qt for Windows: where it lives and how it is made.
# Sourced by scripts/windows.sh after scripts/setup.sh.

# The host tools (moc, rcc, uic) are Debian's, so the Windows Qt is built from
# the same Qt version's source. Bump the recipe number only when a build must
# start afresh; any other change to this recipe is built into the cache in
# place (see windows_qt_recipe_print).
windows_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
windows_qt_upstream=${windows_qt_version%%[+-]*}
windows_qt_recipe=2
ZUPPIX_QT_CACHE=${ZUPPIX_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zuppix/qt-$windows_qt_upstream-mingw-w64-static-r$windows_qt_recipe}
ZUPPIX_WINDOWS_QT=$ZUPPIX_QT_CACHE/prefix
windows_qt_done=$ZUPPIX_WINDOWS_QT/.complete
# The recipe's print: this file and the toolchain file it installs. The cache
# is ready when its stamp holds the print of the recipe that built it.
windows_qt_recipe_print=$(cat "$ZUPPIX_ROOT/packaging/windows/windows-qt.sh" \
    "$ZUPPIX_ROOT/packaging/windows/mingw-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1)

# windows_mend WHAT FILE OLD NEW SED_SCRIPT: mends one Qt source in the cache.
# OLD (a grep pattern) is what the mend takes away and NEW (a fixed string)
# what it leaves, so a source mended before is left as it is. A source that
# does not read as the mend expects, before or after, stops the build: a mend
# that no longer matches would otherwise leave a broken Qt without a word.
windows_mend() {
    local what=$1 file=$2 old=$3 new=$4 script=$5
    if [ -f "$file" ] && grep -q -- "$old" "$file"; then
        sed -i "$script" "$file"
    fi
    if [ ! -f "$file" ] || grep -q -- "$old" "$file" || ! grep -qF -- "$new" "$file"; then
        echo "Windows Qt: the mend \"$what\" did not apply to $file; packaging/windows/windows-qt.sh needs" \
             "updating for this Qt source" >&2
        return 1
    fi
}

windows_qt_ready() { [ "$(cat "$windows_qt_done" 2>/dev/null)" = "$windows_qt_recipe_print" ]; }

# Debian's source packages need a deb-src entry for the same archive as the
# binary packages; one is added beside the existing entries when missing.
windows_enable_sources() {
    local pkg=$1 version=$2
    if apt-cache showsrc "$pkg" 2>/dev/null | grep -qx "Version: $version"; then
        return 0
    fi
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    local list=/etc/apt/sources.list.d/zuppix-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list.sources" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$list.list" >/dev/null
    fi
    $sudo apt-get update -qq
}

# Fetches and unpacks one Debian source package into $ZUPPIX_QT_CACHE/src.
windows_fetch_source() {
    local pkg=$1 version=$2 dir=$3
    [ -f "$dir/.unpacked" ] && return 0
    windows_enable_sources "$pkg" "$version"
    rm -rf "$dir"
    local tmp
    tmp=$(mktemp -d "$ZUPPIX_QT_CACHE/src/fetch.XXXXXX")
    chmod 755 "$tmp" # apt fetches as its own user where it can
    (cd "$tmp" && apt-get source -qq "$pkg=$version" >/dev/null)
    mv "$tmp"/"$pkg"-*/ "$dir"
    rm -rf "$tmp"
    touch "$dir/.unpacked"
}

# Builds one Qt module with CMake and Ninja at the lowest priority, so that it
# takes only idle CPU; an interrupted build resumes where it stopped.
windows_build_module() {
    local name=$1; shift
    local src=$ZUPPIX_QT_CACHE/src/$name build=$ZUPPIX_QT_CACHE/build/$name
    local started=$SECONDS
    echo "Windows Qt: building $name (log: $build.log)"
    mkdir -p "$build"
    if ! { nice -n 19 cmake -G Ninja -S "$src" -B "$build" "$@" &&
           nice -n 19 cmake --build "$build" --parallel "$(nproc)" &&
           cmake --install "$build"; } >"$build.log" 2>&1; then
        tail -n 40 "$build.log" >&2
        echo "Windows Qt: building $name failed; the log is $build.log" >&2
        return 1
    fi
    echo "Windows Qt: $name built in $((SECONDS - started)) s"
}

windows_prepare_qt() {
    zuppix_install_missing "${zuppix_windows_build_packages[@]}"
    mkdir -p "$ZUPPIX_QT_CACHE/src"
    # One preparation at a time per cache: another run waits, then reuses it.
    exec {windows_lock}>"$ZUPPIX_QT_CACHE/.lock"
    flock "$windows_lock"
    if windows_qt_ready; then
        flock -u "$windows_lock"
        return 0
    fi
    local started=$SECONDS
    windows_fetch_source qt6-base "$windows_qt_version" "$ZUPPIX_QT_CACHE/src/qtbase"

    # The toolchain file is copied into the cache: Qt's installed toolchain
    # file refers to it, and the cache must outlive any checkout.
    local toolchain=$ZUPPIX_QT_CACHE/mingw-w64-x86_64.cmake
    cp "$ZUPPIX_ROOT/packaging/windows/mingw-w64-x86_64.cmake" "$toolchain"

    # Without Direct2D, Qt's Gui leaves out the DirectWrite font database, but
    # the Windows platform plugin still asks for it: it is told the same.
    windows_mend "DirectWrite fonts only with Direct2D" \
        "$ZUPPIX_QT_CACHE/src/qtbase/src/plugins/platforms/windows/qwindowsintegration.cpp" \
        '^#if QT_CONFIG(directwrite3)$' '#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' \
        's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/'

    # Static, release; only what the game and its tests use: Core, Gui,
    # Widgets and Test (no network, D-Bus, SQL, printing, XML, concurrency,
    # Vulkan, GIF or JPEG, nor the Direct2D platform). Debian's source lacks
    # wintab.h, so no tablet events; OpenGL stays on (dynamic, the Windows
    # default) because the Windows platform plugin needs it.
    windows_build_module qtbase \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$ZUPPIX_WINDOWS_QT" \
        -DQT_HOST_PATH=/usr \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_opengl_dynamic=ON
    echo "$windows_qt_recipe_print" >"$windows_qt_done"
    echo "Windows Qt: ready in $ZUPPIX_WINDOWS_QT after $((SECONDS - started)) s"
    flock -u "$windows_lock"
}
