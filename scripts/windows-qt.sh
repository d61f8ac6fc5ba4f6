#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# The cached static Qt for Windows: where it lives and how it is made.
# Sourced by windows.sh after setup.sh.

# The host tools (moc, rcc, uic) are Debian's, so the Windows Qt is built from
# the same Qt version's source. Bump the recipe number only when a build must
# start afresh; any other change to this recipe is built into the cache in
# place (see windows_qt_recipe_print).
windows_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
windows_qt_upstream=${windows_qt_version%%[+-]*}
windows_qt_recipe=1
ZUPPIX_QT_CACHE=${ZUPPIX_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zuppix/qt-$windows_qt_upstream-mingw-w64-static-r$windows_qt_recipe}
ZUPPIX_WINDOWS_QT=$ZUPPIX_QT_CACHE/prefix
windows_qt_done=$ZUPPIX_WINDOWS_QT/.complete
# The recipe's print: this file and the toolchain file it installs. The cache
# is ready when its stamp holds the print of the recipe that built it.
windows_qt_recipe_print=$(cat "$ZUPPIX_ROOT/scripts/windows-qt.sh" \
    "$ZUPPIX_ROOT/packaging/windows/mingw-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1)

# What building the Windows Qt and zuppix.exe needs beyond the Linux build.
windows_build_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis qt6-shadertools-dev qt6-shader-baker)

# What running the Windows tests needs: Wine (whose Media Foundation converts
# sound formats through GStreamer's base plug-ins), and the private desktop's
# servers and tools (tests/e2e/desktop.sh).
windows_test_packages=(wine wine64 gstreamer1.0-plugins-base xvfb openbox pulseaudio pulseaudio-utils xdotool x11-utils python3)

# Media Foundation's import libraries are looked up with Windows' spelling
# (Mf, Mfplat) by Qt Multimedia's build and again by every program that links
# it statically; MinGW's are lower case, so both are told where they are (the
# program through CMakePresets.json's "windows" preset).
windows_wmf_libraries=()
for windows_lib in mf mfuuid mfplat mfcore propsys; do
    windows_wmf_libraries+=("-DWMF_${windows_lib^^}_LIBRARY=/usr/x86_64-w64-mingw32/lib/lib$windows_lib.a")
done
unset windows_lib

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
        echo "Windows Qt: the mend \"$what\" did not apply to $file; scripts/windows-qt.sh needs" \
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
    zuppix_install_missing "${windows_build_packages[@]}"
    mkdir -p "$ZUPPIX_QT_CACHE/src"
    # One preparation at a time per cache: another run waits, then reuses it.
    exec {windows_lock}>"$ZUPPIX_QT_CACHE/.lock"
    flock "$windows_lock"
    if windows_qt_ready; then
        flock -u "$windows_lock"
        return 0
    fi
    local started=$SECONDS
    local multimedia_version
    multimedia_version=$(dpkg-query -W -f='${Version}' qt6-multimedia-dev)
    windows_fetch_source qt6-base "$windows_qt_version" "$ZUPPIX_QT_CACHE/src/qtbase"
    windows_fetch_source qt6-multimedia "$multimedia_version" "$ZUPPIX_QT_CACHE/src/qtmultimedia"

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

    # Static, release; only what the game and its tests use (no D-Bus, SQL,
    # printing, XML or the Direct2D platform). Concurrent stays: Qt
    # Multimedia's Windows plug-in uses it. Debian's source
    # lacks wintab.h, so no tablet events; OpenGL stays on (dynamic, the
    # Windows default) because the Windows platform plugin needs it.
    windows_build_module qtbase \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$ZUPPIX_WINDOWS_QT" \
        -DQT_HOST_PATH=/usr \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_concurrent=ON \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_opengl_dynamic=ON

    # Qt Multimedia compiles its video shaders with the host's shader baker
    # only; this stands in for the Windows shader library it never links.
    local shadertools=$ZUPPIX_QT_CACHE/host-shadertools
    mkdir -p "$shadertools"
    cat >"$shadertools/Qt6ShaderToolsConfig.cmake" <<CMAKE
find_package(Qt6ShaderToolsTools $windows_qt_upstream CONFIG REQUIRED
    PATHS /usr/lib/x86_64-linux-gnu/cmake NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(Qt6ShaderTools_FOUND TRUE)
CMAKE
    # No spatial audio: its bundled Resonance Audio would be built for nothing.
    windows_mend "Resonance Audio only with spatial audio" \
        "$ZUPPIX_QT_CACHE/src/qtmultimedia/src/CMakeLists.txt" \
        '^add_subdirectory(resonance-audio)$' '    add_subdirectory(resonance-audio)' \
        '/^add_subdirectory(resonance-audio)$/d; s/^    add_subdirectory(spatialaudio)$/    add_subdirectory(resonance-audio)\n&/'
    # Qt adds ".dll" to the name of a system library it loads, so Media
    # Foundation's was looked for as Mfplat.dll.dll: without it the sound
    # output cannot convert a clip to the device's format and stays silent.
    windows_mend "Media Foundation loaded as Mfplat" \
        "$ZUPPIX_QT_CACHE/src/qtmultimedia/src/multimedia/windows/qwindowsmediafoundation_p.h" \
        'QStringLiteral("Mfplat.dll")' 'm_mfplat(QStringLiteral("Mfplat"))' \
        's/m_mfplat(QStringLiteral("Mfplat.dll"))/m_mfplat(QStringLiteral("Mfplat"))/'
    # Qt Multimedia's Windows sources spell some headers as a Windows file
    # system allows (Mferror.h, QUrl.h); MinGW's and Qt's are lower case. A
    # folder of one-line headers with those spellings stands between.
    local spelling=$ZUPPIX_QT_CACHE/header-spelling header lower folder
    mkdir -p "$spelling"
    for header in $(grep -rhoE '#include [<"][A-Za-z0-9_]+\.h[>"]' "$ZUPPIX_QT_CACHE/src/qtmultimedia/src" |
                    sed 's/^#include [<"]//; s/[>"]$//' | sort -u); do
        lower=${header,,}
        [ "$lower" = "$header" ] && continue
        for folder in /usr/x86_64-w64-mingw32/include "$ZUPPIX_WINDOWS_QT"/include/Qt*; do
            if [ ! -e "$folder/$header" ] && [ -e "$folder/$lower" ]; then
                echo "#include <$lower>" >"$spelling/$header"
                break
            fi
        done
    done
    windows_build_module qtmultimedia \
        -DCMAKE_TOOLCHAIN_FILE="$ZUPPIX_WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="-I$spelling" \
        -DQt6ShaderTools_DIR="$shadertools" \
        "${windows_wmf_libraries[@]}" \
        -DFEATURE_spatialaudio=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    echo "$windows_qt_recipe_print" >"$windows_qt_done"
    echo "Windows Qt: ready in $ZUPPIX_WINDOWS_QT after $((SECONDS - started)) s"
    flock -u "$windows_lock"
}
