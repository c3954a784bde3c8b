#!/usr/bin/env bash
# Runs the named rows of a test program as a user that file rights bind, also when the suite runs as root.
#
#   unprivileged.sh TEST_PROGRAM FUNCTION:ROW...
#
# Root may write a read-only file and read an unreadable one, so the rows about those skip
# themselves as root. Here root hands them to nobody: the program is copied into a fresh folder
# that user can read (the build may sit where only root can), with a home and a temporary folder
# of its own. Not being able to do so fails the check; so does any row that skips.
set -euo pipefail

program=$1
shift
[[ $# -gt 0 ]] || { echo "FAIL: no rows named" >&2; exit 1; }

run=("$program")
work=
if [[ $(id -u) -eq 0 ]]; then
    user=${RUK_UNPRIVILEGED_USER:-nobody}
    uid=$(id -u "$user") || { echo "FAIL: no user '$user' to run the rows as" >&2; exit 1; }
    gid=$(id -g "$user")
    [[ $uid -ne 0 ]] || { echo "FAIL: '$user' is root" >&2; exit 1; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/ruk-unprivileged.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    install -m 755 "$program" "$work/"
    mkdir -m 700 "$work/home" "$work/home/tmp" "$work/home/runtime"
    chown -R "$uid:$gid" "$work/home"
    # The leak checker reads its suppressions as that user too.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
        install -m 644 "${BASH_REMATCH[1]}" "$work/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$work/lsan.supp}
    fi
    export HOME=$work/home TMPDIR=$work/home/tmp XDG_RUNTIME_DIR=$work/home/runtime
    run=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --reset-env --
         env HOME="$HOME" TMPDIR="$TMPDIR" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
             ${QT_QPA_PLATFORM:+QT_QPA_PLATFORM=$QT_QPA_PLATFORM} ${LC_ALL:+LC_ALL=$LC_ALL}
             ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS}
             ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS}
             "$work/$(basename "$program")")
    cd "$work/home"
fi

who=$(id -un ${uid:-})
status=0
output=$("${run[@]}" "$@" 2>&1) || status=$?
# Marked, so that the test command can list what ran as whom.
sed "s/^/as $who: /" <<<"$output"
if [[ $status -ne 0 ]]; then
    echo "FAIL: the rows did not pass as $who (status $status)" >&2
    exit 1
fi
if grep -q '^SKIP ' <<<"$output"; then
    echo "FAIL: a row skipped instead of running" >&2
    exit 1
fi
