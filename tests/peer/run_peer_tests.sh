#!/usr/bin/env bash
# Round trips of save files between our serialiser and the .NET BinaryFormatter (on Mono):
# our files read by BinaryFormatter, BinaryFormatter's files read by us, both giving the record the
# case's JSON holds; and the two writers' streams laid out alike, record for record.
# usage: run_peer_tests.sh NANOLINK_SAVE SAVE_VARIANT WORK_DIR
set -uo pipefail
tool=$1
variant=$2
work=$3
here="$(cd "$(dirname "$0")" && pwd)"
for program in mcs mono; do
    command -v "$program" >/dev/null || { echo "$program is missing: install mono-mcs and mono-runtime (scripts/test does)"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
# The assembly is named as the game's code library, so BinaryFormatter finds the classes our files name.
mcs -nologo -warnaserror -langversion:7 -r:System.Core.dll -out:"$work/nanolink.exe" \
    "$here/SavePeer.cs" "$here/SaveRecord.cs" || exit 1
peer() { mono "$work/nanolink.exe" "$@"; }

passed=0
failed=0
check() {  # name, command...
    local name=$1
    shift
    if "$@" >"$work/last.log" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
        sed 's/^/    /' "$work/last.log"
    fi
}
same_layout() {
    "$tool" dump "$1" --by-order >"$1.layout" && "$tool" dump "$2" --by-order >"$2.layout" &&
        cmp "$1.layout" "$2.layout"
}

for shape_case in plain:empty_lists plain:full_record before-events:before_events with-extra:with_extra; do
    shape=${shape_case%%:*}
    name=${shape_case#*:}
    json="$here/cases/$name.json"
    ours="$work/$name.ours.dat"
    theirs="$work/$name.theirs.dat"
    if [ "$shape" = plain ]; then
        check "$name: we write" "$tool" write "$json" "$ours"
        check "$name: our file read back by us" bash -c "'$tool' print '$ours' >'$ours.json' && mono '$work/nanolink.exe' compare '$json' '$ours.json'"
    else
        check "$name: we write the $shape shape" "$variant" "$json" "$ours" "$shape"
    fi
    check "$name: BinaryFormatter reads our file" peer read "$ours" "$ours.peer.json"
    check "$name: BinaryFormatter's record equals the case" peer compare "$json" "$ours.peer.json"
    check "$name: BinaryFormatter writes" peer write "$json" "$theirs" "$shape"
    check "$name: we read BinaryFormatter's file" bash -c "'$tool' print '$theirs' >'$theirs.json'"
    check "$name: our record equals the case" peer compare "$json" "$theirs.json"
    check "$name: both streams are laid out alike" same_layout "$ours" "$theirs"
done

echo "save peer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
