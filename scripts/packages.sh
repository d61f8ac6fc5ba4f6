# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Every Debian package the scripts and tests need, each list written once.
# Sourced by scripts/setup.sh and tests/e2e/need_tools.sh; defines lists only.
#
# A tool list pairs a package with what shows it is installed, PACKAGE:TOOL
# (tests/e2e/need_tools.sh checks the tools, zuppix_install_tools installs
# the packages): TOOL is a command, a path (a shell pattern) or py:MODULE.

# The build. qt6-l10n-tools and qt6-tools-dev build the translations;
# qt6-translations-l10n holds Qt's own dialog texts in the player's language.
# libpulse-dev gives the sound server's headers only: the library is loaded at
# run time. The display's frame reports take X's Present extension, Wayland's
# client library with the presentation-time protocol, and Qt's platform
# interface from its private headers.
zuppix_build_packages=(cmake g++ make pkgconf qt6-base-dev libpulse-dev libgl-dev fonts-liberation2
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libxcb-present-dev libwayland-dev wayland-protocols qt6-base-private-dev)

# The private desktop (tests/e2e/desktop.sh): X server, window manager and
# sound server, and the tools the players look, click and listen with.
zuppix_desktop_tools=(xvfb:Xvfb openbox:openbox pulseaudio:pulseaudio pulseaudio-utils:pactl
    pulseaudio-utils:parec xdotool:xdotool x11-utils:xprop x11-utils:xmessage python3:python3
    coreutils:timeout)

# The Wayland test: a headless compositor, Qt's Wayland platform, and the
# accessibility bus and Python modules it presses buttons and reads
# screenshots with (Debian's Python's modules).
zuppix_wayland_tools=(weston:weston weston:weston-screenshooter weston:weston-debug dbus-daemon:dbus-run-session
    at-spi2-core:/usr/libexec/at-spi-bus-launcher coreutils:timeout
    python3-pyatspi:py:pyatspi python3-pil:py:PIL
    qt6-wayland:/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so)

# Every file's copyright and licence (reuse lint), git telling it which files
# are the repository's.
zuppix_licence_tools=(reuse:reuse git:git)

# The benchmarks add instruction counts; the package check and the clean
# system it installs into add their own tools.
zuppix_bench_packages=(valgrind)
# The players the game's sound is measured against (./scripts/bench.sh --sound).
zuppix_bench_sound_packages=(libopenal-dev)
zuppix_package_packages=(dpkg-dev file lintian appstream desktop-file-utils)
zuppix_clean_system_packages=(debootstrap util-linux)
zuppix_fuzz_packages=(clang libclang-rt-14-dev)

# The Windows program: the cross compiler and the installer's builder; its
# tests run under Wine on the private desktop.
zuppix_windows_build_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis)
zuppix_windows_test_packages=(wine wine64)
