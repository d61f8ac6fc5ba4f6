#!/usr/bin/env bash
# Sets up what is missing, builds and makes the Debian package in the build folder.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zuppix_install_missing dpkg-dev file
zuppix_build -DBUILD_TESTING=OFF
cd "$ZUPPIX_BUILD"
cpack -G DEB
