#!/bin/sh
# Instructions a program runs until it first shows a widget (callgrind, repeatable on a
# loaded machine, unlike times): runs it under Xvfb and valgrind, dumps the counts when
# QWidgetPrivate::show_sys is first called, then ends it. Prints the first dump's total.
# Usage: tools/startup/instructions.sh PROGRAM [OUTPUT_PREFIX] [UNTIL]
#   e.g. for the editor and the bare window of a tree built with -DZEKA_DEV_TOOLS=ON.
#   The dump (OUTPUT_PREFIX.PID.1, default in a temporary folder; "" for that default)
#   opens in callgrind_annotate. UNTIL "frame" counts instead until the first painted
#   frame is handed to the window system (QBackingStore::flush), so that work moved from
#   before the window appears to before its first picture is not missed.
#   Needs Xvfb and valgrind.
set -u
program=$1
work=$(mktemp -d)
out=${2:-$work/callgrind}
until_function='QWidgetPrivate::show_sys*'
[ "${3:-}" = frame ] && until_function='QBackingStore::flush*'
display=:$((150 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
mkdir -m 700 "$work/runtime"
sleep 2
(cd "$work" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    exec valgrind --tool=callgrind --dump-before="$until_function" \
    --callgrind-out-file="$out.%p" "$program" >/dev/null 2>"$work/valgrind.log") &
valgrind=$!
dump=
for _ in $(seq 1 1200); do
    dump=$(ls "$out".*.1 2>/dev/null | head -1)
    [ -n "$dump" ] && break
    sleep 0.5
done
sleep 2  # the dump is written out
kill "$valgrind" 2>/dev/null
wait "$valgrind" 2>/dev/null
kill "$xvfb"
if [ -z "$dump" ]; then
    echo "instructions.sh: no widget shown" >&2
    exit 1
fi
sed -n 's/^summary: //p' "$dump"
[ -n "${2:-}" ] || rm -rf "$work"
