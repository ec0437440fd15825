#!/bin/sh
# Start-up of the editor against the bare Qt window with the same menus, toolbar and
# labels, side by side: each run starts the program under Xvfb and ends when its window is
# mapped (zeka_firstmap). The programs take turns, so that a change in the machine's load
# falls on all; for each, the medians of the wall-clock time and of the processor time it
# used (less disturbed by other work on the machine) are printed, and the median ratios to
# the bare window.
# Usage: tools/startup/measure.sh BUILD_DIR [RUNS] [OTHER_ZEKA]
#   BUILD_DIR configured with -DZEKA_DEV_TOOLS=ON, targets zeka zeka_barewindow
#   zeka_firstmap built; OTHER_ZEKA, another build of the editor (say, before a change),
#   takes its turns too. Needs Xvfb (Debian: xvfb) and python3.
set -eu
bin=$(cd "$1/bin" && pwd)
runs=${2:-60}
other=${3:-}
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$work"' EXIT
sleep 2
cd "$work"  # the editor reads ZEKA.CFG from here: none
mkdir -m 700 "$work/runtime"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" python3 - "$bin" "$runs" $other <<'PY'
import statistics, subprocess, sys, time
bin, runs = sys.argv[1], int(sys.argv[2])
programs = {"zeka": f"{bin}/zeka", "bare window": f"{bin}/zeka_barewindow"}
if len(sys.argv) > 3:
    programs["other zeka"] = sys.argv[3]
wall = {name: [] for name in programs}
cpu = {name: [] for name in programs}
def run(name, path):
    started = time.perf_counter()
    done = subprocess.run([f"{bin}/zeka_firstmap", path], check=True, capture_output=True,
                          text=True)
    wall[name].append((time.perf_counter() - started) * 1000)
    cpu[name].append(float(done.stdout))
for name, path in programs.items():  # warm the caches, then forget
    for _ in range(3):
        run(name, path)
    wall[name].clear()
    cpu[name].clear()
for i in range(runs):
    order = list(programs.items()) if i % 2 == 0 else list(programs.items())[::-1]
    for name, path in order:
        run(name, path)
def summary(values):
    quartiles = statistics.quantiles(values, n=4)
    return f"{statistics.median(values):6.1f} ms ({quartiles[0]:.1f}-{quartiles[2]:.1f})"
print(f"{runs} runs each; median (quartiles)")
for name in programs:
    print(f"{name:12} wall {summary(wall[name])}   processor {summary(cpu[name])}")
for name in programs:
    if name != "bare window":
        for kind, table in (("wall", wall), ("processor", cpu)):
            ratios = [a / b for a, b in zip(table[name], table["bare window"])]
            print(f"{name} / bare window, {kind}: median ratio of the turns "
                  f"{statistics.median(ratios):.3f}")
PY
