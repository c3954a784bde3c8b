#!/usr/bin/env bash
# Runs the README's test command, then the install check of the Debian package, in a freshly
# bootstrapped Debian root of the release given (bookworm or 12, trixie or 13) with this clone
# copied in, so that a package the scripts forget to install fails here even where this machine
# has it, and the package is made, installed and started on the release it is for. The install
# check runs also when a test failed, so that one run shows both.
# Usage: tests/fresh_root.sh bookworm|trixie|12|13
#
# Runs as root. Everything happens in private mount and process namespaces: the mounts and every
# process started inside end with it, and the root itself (under /var/tmp, outside the clone) is
# removed afterwards, also on failure. RUK_FRESH_SANITIZERS=1 runs the sanitizer pass too.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-}" in
    bookworm | 12) suite=bookworm release=12 ;;
    trixie | 13) suite=trixie release=13 ;;
    *) echo "usage: $0 bookworm|trixie|12|13" >&2; exit 2 ;;
esac
[[ $(id -u) -eq 0 ]] || { echo "fresh_root.sh bootstraps a system: run it as root" >&2; exit 1; }

export DEBIAN_FRONTEND=noninteractive
if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The archive this machine installs from, and how it judges the archive's dates.
mirror=${RUK_DEBIAN_MIRROR:-}
if [[ -z $mirror ]]; then
    mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 '/debian/*$' || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}

root=$(mktemp -d "${RUK_FRESH_ROOT_PARENT:-/var/tmp}/ruk-fresh-root.XXXXXX")
started=$SECONDS
cleanup() {
    local status=$?
    # The namespaces took their mounts with them; refuse to delete through one that is left.
    if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
        echo "FAIL: something is still mounted under $root; it is left in place" >&2
        findmnt -rn -o TARGET | grep "^$root\(/\|$\)" >&2
        status=1
    else
        rm -rf --one-file-system "$root"
    fi
    echo "fresh Debian $release root: $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
    exit "$status"
}
trap cleanup EXIT
chmod 755 "$root"

# The clone as committed plus any local changes, without build folders or other leftovers.
mkdir -p "$root/root/ruk"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
    | (cd "$source_dir" && tar --null --no-recursion -cf - -T - 2>/dev/null) \
    | tar -xf - -C "$root/root/ruk"

apt_dates=$(apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy) ' || true)
sanitizers=1
[[ ${RUK_FRESH_SANITIZERS:-} == 1 ]] && sanitizers=

echo "Bootstrapping Debian $release (minbase) from $mirror into $root"
status=0
inside=$(cat <<'INSIDE'
root=$1 mirror=$2 apt_dates=$3 sanitizers=$4 ci=$5 suite=$6
mount -t proc proc /proc          # this namespace's processes only
log=$(mktemp)
if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$log" 2>&1; then
    tail -n 40 "$log"
    [[ -f $root/debootstrap/debootstrap.log ]] && tail -n 40 "$root/debootstrap/debootstrap.log"
    echo "FAIL: debootstrap did not make the root" >&2
    exit 1
fi
rm -f "$log"
# debootstrap leaves its own mounts for the install; ours replace them.
for m in "$root/proc" "$root/sys"; do
    if mountpoint -q "$m"; then umount -l "$m"; fi
done

# A fresh machine's sources: the release, its updates and its security fixes.
security=${mirror%/debian*}/debian-security
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security $suite-security main
SOURCES
if [[ -n $apt_dates ]]; then
    printf '%s\n' "$apt_dates" >"$root/etc/apt/apt.conf.d/50archive-dates"
fi
# D-Bus refuses to start a session without a machine id; a booted system has one.
tr -d - </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --bind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
chmod 1777 "$root/tmp"

chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="$ci" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    RUK_WERROR=ON RUK_SKIP_SANITIZERS="$sanitizers" \
    /bin/bash -c 'cd /root/ruk && { ./scripts/test.sh; tests=$?; ./tests/install_check.sh && exit "$tests"; }'
INSIDE
)
unshare --mount --pid --fork --kill-child --propagation private -- \
    /bin/bash -euo pipefail -c "$inside" inside "$root" "$mirror" "$apt_dates" "$sanitizers" "${CI:-}" "$suite" \
    </dev/null &
namespaces=$!
# Stopped from outside, end everything inside first, then remove the root. unshare hands a
# TERM on to the namespace's first process, which ignores it; killed, it takes them all along.
trap 'kill -KILL "$namespaces" 2>/dev/null; wait "$namespaces"; exit 143' TERM INT
wait "$namespaces" || status=$?

if [[ $status -ne 0 ]]; then
    echo "FAIL: the test command or the install check failed in a fresh Debian $release root (status $status)" >&2
    exit "$status"
fi
echo "fresh Debian $release root: the test command and the install check passed"
