#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Proves the Debian package on a system that never saw a build: makes a minimal
# Debian 12 with debootstrap from the configured Debian mirror in a temporary
# folder, installs the package there with apt-get (apt resolves what it
# depends on, without recommended packages, so the dependencies alone must
# suffice; nothing is added by hand), plays the installed zuppix in that system
# as an ordinary user (installed.py on a private desktop: the X and sound
# servers run outside it, so nothing they need is added inside), then purges
# the package and checks that nothing of it is left but the user's data.
#
#   clean_system.sh PACKAGE.deb        (as root)
#
# ZUPPIX_CLEAN_SUITE picks another Debian release (default bookworm).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
user=player

# The steps inside the system run in a mount namespace of their own (below),
# so every mount made for them vanishes with it.
if [ "${1:-}" = --inside ]; then
    root=$2 deb=$3
    in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    cp /etc/resolv.conf "$root/etc/resolv.conf"

    # Every path of the system before the package, to compare after the purge.
    listing() { (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev \) -prune -o -print | sort); }
    listing >"$root.before"

    echo "clean-system: installing $(basename "$deb") with apt-get"
    cp "$deb" "$root/tmp/zuppix.deb"
    nice -n 19 chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin apt-get update -qq
    nice -n 19 chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends /tmp/zuppix.deb >"$root.apt.log" 2>&1 || { tail -n 30 "$root.apt.log"; exit 1; }
    echo "clean-system: apt-get: $(grep -E '^[0-9]+ upgraded' "$root.apt.log")"
    rm "$root/tmp/zuppix.deb"
    in_root useradd --create-home --shell /bin/bash "$user"

    # The private desktop's X socket and sound server, reached from inside.
    play() {
        mkdir -p "$root/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        touch "$root/run/zuppix-pulse.sock"
        mount --bind "${PULSE_SERVER#unix:}" "$root/run/zuppix-pulse.sock"
        python3 "$here/installed.py" --root "$root" --user "$user"
    }
    export -f play
    export root user here
    ZUPPIX_DESKTOP_LIMIT=240 "$here/../e2e/desktop.sh" bash -c play

    echo "clean-system: purging the package"
    in_root dpkg -L zuppix >"$root.files"
    in_root apt-get purge -y -q --autoremove zuppix >"$root.purge.log" 2>&1 ||
        { tail -n 30 "$root.purge.log"; exit 1; }
    umount "$root/tmp/.X11-unix" "$root/run/zuppix-pulse.sock" 2>/dev/null || true
    rm -f "$root/run/zuppix-pulse.sock"
    rmdir "$root/tmp/.X11-unix"

    status=0
    if in_root dpkg-query -W -f='${Status}\n' zuppix 2>/dev/null | grep -qv '^unknown\|not-installed'; then
        echo "clean-system: FAILED: dpkg still knows zuppix"; status=1
    fi
    while read -r path; do
        [ -d "$root$path" ] && [ ! -L "$root$path" ] && continue # shared folders like /usr/share stay
        if [ -e "$root$path" ] || [ -L "$root$path" ]; then
            echo "clean-system: FAILED: $path is left behind"; status=1
        fi
    done <"$root.files"
    for path in /usr/games/zuppix /usr/share/games/zuppix; do
        [ -e "$root$path" ] && { echo "clean-system: FAILED: $path is left behind"; status=1; }
    done
    # Anything named after the game outside the user's home is a leftover.
    leftovers=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path "./home/$user" \) \
        -prune -o -iname '*zuppix*' -print)
    if [ -n "$leftovers" ]; then
        echo "clean-system: FAILED: left behind:"; echo "$leftovers"; status=1
    fi
    data=$root/home/$user/.local/share/Zuppix
    for name in HighScores.dat filetable.dat Kept.dat; do
        [ -f "$data/$name" ] || { echo "clean-system: FAILED: the user's $name went with the package"; status=1; }
    done
    # What else changed belongs to apt, the session and the dependencies'
    # scripts; shown, not judged.
    listing >"$root.after"
    comm -3 "$root.before" "$root.after" | sed 's/^\s*//' |
        grep -vE "^\./(home/$user|var/cache/apt|var/lib/apt|var/log|run|tmp)(/|$)" >"$root.changed" || true
    echo "clean-system: other paths that differ from before the install: $(wc -l <"$root.changed")"
    head -n 20 "$root.changed"
    [ $status -eq 0 ] && echo "clean-system: purged; nothing of the package is left, the user's data stays"
    exit $status
fi

deb=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "clean-system: needs root (debootstrap, chroot)"; exit 1; }
for tool in debootstrap unshare chroot Xvfb openbox pulseaudio pactl parec xdotool xprop python3; do
    command -v "$tool" >/dev/null || { echo "clean-system: missing $tool"; exit 1; }
done

# The Debian mirror this machine's apt uses.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -oE '^\s*(URIs:|deb)\s+https?://[^ ]+/debian/?(\s|$)' | awk '{print $2}' | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
suite=${ZUPPIX_CLEAN_SUITE:-bookworm}

root=$(mktemp -d "${TMPDIR:-/var/tmp}/zuppix-clean.XXXXXX")
chmod 755 "$root" # the system's own root folder: its users and apt's _apt must pass through
cleanup() {
    # The mounts lived in the namespace of the inside steps; none reach here,
    # and rm stays on this file system whatever happens.
    rm -rf --one-file-system "$root" "$root".*
}
trap cleanup EXIT

start=$SECONDS
echo "clean-system: debootstrap --variant=minbase $suite from $mirror"
nice -n 19 debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 30 "$root.debootstrap.log"; exit 1; }
echo "clean-system: minimal system made in $((SECONDS - start)) s ($(du -sm "$root" | cut -f1) MB)"

unshare --mount --propagation private "$0" --inside "$root" "$deb"
echo "clean-system: passed in $((SECONDS - start)) s"
