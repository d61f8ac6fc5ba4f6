#!/usr/bin/env bash
# Sets up what is missing, builds and starts the game.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zuppix_build -DBUILD_TESTING=OFF
exec "$ZUPPIX_BUILD/bin/zuppix" "$@"
