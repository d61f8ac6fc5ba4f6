#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds the Debian package in build-package/ with
# Debian's compiler and linker flags (dpkg-buildflags, all hardening on) and
# has lintian check it: any error or warning fails.
#
#   package.sh           build and check the package
#   package.sh --check   also install it on a new minimal Debian 12 system
#                        and play it there (tests/install/clean_system.sh)
set -euo pipefail
source "$(dirname "$0")/setup.sh"

check_clean_system=false
while [ $# -gt 0 ]; do
    case $1 in
        --check) check_clean_system=true ;;
        *) zuppix_usage "[--check]" ;;
    esac
    shift
done

zuppix_setup
zuppix_install_missing "${zuppix_package_packages[@]}"
# The release preset, but with Debian's flags in place of the build type's
# own, and stripped as dh_strip does: without the compilers' .comment notes.
cd "$ZUPPIX_ROOT"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
ZUPPIX_BUILD=$ZUPPIX_ROOT/build-package
zuppix_build release "$ZUPPIX_BUILD" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_STRIP="$ZUPPIX_ROOT/packaging/strip-debian.sh"
cd "$ZUPPIX_BUILD"
rm -f zuppix_*.deb
cpack -G DEB
package=$(ls zuppix_*.deb)

# What a distribution's checkers say; info and pedantic notes are shown but pass.
lintian --fail-on error,warning --display-info --pedantic "$package"
appstreamcli validate --no-net --pedantic packaging/*.metainfo.xml
desktop-file-validate packaging/*.desktop
echo "package: $ZUPPIX_BUILD/$package passes lintian, appstreamcli and desktop-file-validate"

if $check_clean_system; then
    zuppix_install_missing "${zuppix_clean_system_packages[@]}"
    zuppix_install_tools "${zuppix_desktop_tools[@]}"
    "$ZUPPIX_ROOT/tests/install/clean_system.sh" "$ZUPPIX_BUILD/$package"
fi
