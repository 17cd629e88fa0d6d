#!/usr/bin/env bash
# Round trips of save files between the game and the .NET BinaryFormatter (on Mono): the file the game's
# SaveUser writes is read by BinaryFormatter, and the file BinaryFormatter writes from the C# mirror
# classes is loaded by the game's LoadUser, both giving the record the case's JSON holds (or, for files
# the game repairs on loading, the case's .loaded.json); the maintainers' tool writes the game's bytes
# and prints BinaryFormatter's file; and the two writers' streams are laid out alike, record for record.
# usage: run_peer_tests.sh NANOLINK_SAVE SAVE_VARIANT GAME_SAVE WORK_DIR
set -uo pipefail
tool=$1
variant=$2
game=$3
work=$4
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
game_loads() {  # file, base folder, json out, "mended" when the game mends the file (a copy kept aside)
    mkdir -p "$2/nanolink" && cp "$1" "$2/nanolink/user.dat" && "$game" load "$2" "$3" &&
        if [ "${4:-}" = mended ]; then cmp "$1" "$2/nanolink/user.dat.bad"; else [ ! -e "$2/nanolink/user.dat.bad" ]; fi
}
# A file whose records hold members the game does not know is damaged to the game: kept aside as it was,
# the game going on with a fresh record (which the tool, having no content, cannot start).
game_refuses() {  # file, base folder, json out
    mkdir -p "$2/nanolink" && cp "$1" "$2/nanolink/user.dat" && { "$game" load "$2" "$3" || true; } &&
        cmp "$1" "$2/nanolink/user.dat.bad"
}

# shape:name; "damaged" cases are only written by BinaryFormatter and loaded by the game.
for shape_case in plain:empty_lists plain:full_record before-events:before_events with-extra:with_extra \
                  damaged:null_members; do
    shape=${shape_case%%:*}
    name=${shape_case#*:}
    json="$here/cases/$name.json"
    loaded="$here/cases/$name.loaded.json"
    [ -e "$loaded" ] || loaded=$json
    ours="$work/$name.ours.dat"
    theirs="$work/$name.theirs.dat"
    if [ "$shape" != damaged ]; then
        if [ "$shape" = plain ]; then
            check "$name: the game saves" bash -c "'$game' save '$json' '$work/$name.ours' && cp '$work/$name.ours/nanolink/user.dat' '$ours'"
            check "$name: the tool writes the game's bytes" bash -c "'$tool' write '$json' '$ours.tool' && cmp '$ours' '$ours.tool'"
        else
            check "$name: we write the $shape shape" "$variant" "$json" "$ours" "$shape"
        fi
        check "$name: BinaryFormatter reads our file" peer read "$ours" "$ours.peer.json"
        check "$name: BinaryFormatter's record equals the case" peer compare "$json" "$ours.peer.json"
    fi
    bf_shape=$shape
    [ "$shape" = damaged ] && bf_shape=plain
    check "$name: BinaryFormatter writes" peer write "$json" "$theirs" "$bf_shape"
    if [ "$shape" = with-extra ]; then
        check "$name: the game keeps BinaryFormatter's file aside" game_refuses "$theirs" "$work/$name.theirs" "$theirs.json"
        continue
    fi
    mended=""
    [ "$shape" = damaged ] && mended=mended
    check "$name: the game loads BinaryFormatter's file" game_loads "$theirs" "$work/$name.theirs" "$theirs.json" $mended
    check "$name: the loaded record equals the case" peer compare "$loaded" "$theirs.json"
    if [ "$shape" = plain ]; then
        check "$name: the tool prints BinaryFormatter's file" bash -c "'$tool' print '$theirs' >'$theirs.tool.json'"
        check "$name: the printed record equals the case" peer compare "$json" "$theirs.tool.json"
        check "$name: both streams are laid out alike" same_layout "$ours" "$theirs"
    fi
done

# The tool writes only a whole save record: JSON of another shape is refused, with nothing written.
refuses() {  # json
    rm -f "$work/refused.dat"
    ! "$tool" write "$1" "$work/refused.dat" 2>"$work/refused.log" && [ ! -e "$work/refused.dat" ] &&
        grep -q "^nanolink-save: " "$work/refused.log"
}
"$tool" dump "$work/full_record.ours.dat" >"$work/dump.json"
check "the tool refuses the output of dump" refuses "$work/dump.json"
sed '/"xp":/d' "$here/cases/full_record.json" >"$work/no_xp.json"
check "the tool refuses a record with a member missing" refuses "$work/no_xp.json"
sed 's/"xp": [0-9]*/"xp": "lots"/' "$here/cases/full_record.json" >"$work/text_xp.json"
check "the tool refuses a member of the wrong type" refuses "$work/text_xp.json"

echo "save peer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
