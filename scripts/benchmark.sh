#!/usr/bin/env bash
# Measures the app beside references, on a virtual display with a tray host and a private
# cupsd (run by hand, not by CI), and says PASS or MISS for each goal. A goal passes only
# when every run it needs was measured in full: a missing figure, an aborted run or a
# configuration shorter than the goal's is a MISS. A and B runs are interleaved on the one
# machine, and each ratio is taken per pair of runs; min / median / max are printed and a
# ratio goal is held against the median.
#   start       process start to the tray icon's window being mapped by the tray host,
#               watched on the display the same way for the app and for the bare tray app
#               of scripts/bench/BareTray.cpp (same SVG, a QMenu), with an empty profile
#               and with a 100,000-record log; the probe watches before the app starts
#   memory      RSS and PSS 1 s after start-up is over (the map for the bare app, the
#               launch sequence's last console line for the app), same runs
#   open        the first right click on the tray icon to the map of the popup it opens: the
#               app's popover against the bare tray app's menu, from 1 s after start-up is
#               over; RSS and PSS 1 s after that map
#   idle        wake-ups of the app and the bare app, side by side in one window that opens
#               after the first minute: every voluntary context switch of every thread
#               (each wake of a thread ends in one when it sleeps again), threads sampled
#               twice a second so that one born or ended in the window still counts
#   print       the schedule timer's firing in the real app (its console line) to cupsd
#               accepting the job (cupsd's own log line), beside `lp` submitting the same
#               file to the same marker
#   printnow    a click on the popover's Print Now to cupsd accepting the job, beside `lp`;
#               RSS 1 s after the first print's outcome, then after the 100th print of one
#               process, its prints 1.5 s apart
#   stalls      _NET_WM_PING round trips to the tray icon's window (each answer needs the
#               GUI thread), sent by the probe that saw the map from the map event on: the
#               app with a 100,000-record log through its start and a print logged into it,
#               and through a print against a stopped cupsd; the bare app pinged the same
#               way in the same runs
#   log         the print log's GUI-thread share of an addition, time to disk, load,
#               beside a JSON Lines append (scripts/bench/LogBench.cpp)
#   views       the log sheet with 10,000 records and the next-print date chain
#               (scripts/bench/ViewBench.cpp)
# Usage: scripts/benchmark.sh [build-folder]
#   The build folder must be outside the checkout (default: $TMPDIR/inkovara-bench-build,
#   Release). Shorter settings make a smoke check whose goals all read MISS: RUNS (11) runs
#   of each side, IDLE_SECONDS (180) counted from SETTLE_SECONDS (65) after start, PRINTS
#   (100) Print Now prints of one process. JOBS (3) compile jobs; ONLY picks sections
#   (comma-separated: start, open, idle, print, printnow, stalls, log, views; all by default).
#   The exit status is 0 only when every goal of the sections run passed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/inkovara-bench-build}
build=$(mkdir -p "$build" && cd "$build" && pwd)
case "$build/" in
"$repo"/*) echo "the build folder must be outside the checkout: $build" >&2; exit 1 ;;
esac
# The goals' own figures; less is allowed for a smoke check, and then no goal passes.
min_runs=11 min_idle_seconds=180 min_settle_seconds=60 min_prints=100
runs=${RUNS:-$min_runs}
idle_seconds=${IDLE_SECONDS:-$min_idle_seconds}
# Once-only events come first: Qt's pixmap cache checks itself 30 s after the icon was
# painted, and a location request with no fix gives up 60 s after start. Count later.
settle_seconds=${SETTLE_SECONDS:-65}
prints=${PRINTS:-$min_prints}
[ "$runs" -ge 1 ] && [ "$idle_seconds" -ge 1 ] && [ "$prints" -ge 2 ] || {
  echo "RUNS and IDLE_SECONDS must be at least 1, PRINTS at least 2" >&2
  exit 1
}

for tool in Xvfb trayer xdotool cupsd lpadmin lpstat lp python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
# The system's own interpreter where there is one: a python3 earlier on PATH may be a slow shim.
py=/usr/bin/python3
[ -x "$py" ] || py=python3

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-3}" --target inkovara inkovara_baretray inkovara_xprobe inkovara_logbench \
  inkovara_viewbench inkovara_resources >/dev/null
app="$build/src/inkovara"
bare="$build/src/inkovara_baretray"
probe="$build/src/inkovara_xprobe"
icon="$build/share/inkovara/MenuStatusIcon.svg"
testpage="$build/share/inkovara/testpage.pdf"
[ -f "$icon" ] || icon="$repo/resources/images/MenuStatusIcon.svg"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/inkovara-bench.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }
want() { [[ ",${ONLY:-start,open,idle,print,printnow,stalls,log,views}," == *",$1,"* ]]; }

# --- virtual display, tray host, private cupsd -------------------------------------------
mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do grep -q . "$tmp/display" 2>/dev/null && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=disabled: LANG=C.UTF-8
unset WAYLAND_DISPLAY

trayer --edge top --align right --widthtype request --height 32 --SetDockType false \
  --SetPartialStrut false --transparent false --tint 0x333333 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do xdotool search --onlyvisible --class '^trayer$' >/dev/null 2>&1 && break; sleep 0.05; done

cups="$tmp/cups"
mkdir -p "$cups"/{spool,cache,state,log,tmp}
chmod 1777 "$cups/tmp" "$cups/spool"
cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice Yes
User lp
Group lp
EOF
cat >"$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing No
WebInterface No
LogLevel info
LogTimeFormat usecs
<Location />
  Order allow,deny
  Allow localhost
</Location>
EOF
# The queue writes its output as cupsd's user (lp when run as root): give it a folder of
# its own and let lp only pass through the working folder, which stays private otherwise.
queue_out="$tmp/queue-out"
mkdir -p "$queue_out"
if [ "$(id -u)" -eq 0 ]; then
  chown lp:lp "$queue_out"
  chmod 711 "$tmp"
fi
chmod 700 "$queue_out"
cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
cupsd_pid=$!
pids+=($cupsd_pid)
export CUPS_SERVER="$cups/cups.sock"
for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.05; done
lpadmin -p Bench_Inkjet -v "file://$queue_out/out.pdf" -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd -E
lpadmin -d Bench_Inkjet

# --- helpers -------------------------------------------------------------------------------
# The settings file as Qt writes it: a date is "@DateTime(" and the QDataStream bytes of a
# QVariant holding it (type 16, not null, Julian day as qint64, msecs of the day as
# quint32, then 1 for UTC).
write_defaults() { # home, enabled, next print date (anything `date -d` reads) or empty
  mkdir -p "$1/config/morvane" "$1/data"
  {
    echo "[General]"
    echo "PrintScheduleEnabled=$2"
    if [ -n "$3" ]; then echo "NextPrintDate=@DateTime($(date_bytes "$3"))"; fi
    echo 'ScheduleOption="@ByteArray({\"type\":\"daily\",\"hour\":14,\"minute\":0})"'
  } >"$1/config/morvane/Inkovara.conf"
}
date_bytes() {
  local epoch_ms
  epoch_ms=$(date -u -d "$1" +%s%3N)
  printf '\\0\\0\\0\\x10\\0%s%s\\x1' "$(escaped_bytes $((epoch_ms / 86400000 + 2440588)) 8)" "$(escaped_bytes $((epoch_ms % 86400000)) 4)"
}
escaped_bytes() { # value, byte count -> big-endian bytes in the settings file's escapes
  local value=$1 i byte
  for ((i = $2 - 1; i >= 0; i--)); do
    byte=$(((value >> (8 * i)) & 0xff))
    if [ $byte -eq 0 ]; then printf '\\0'; else printf '\\x%x' "$byte"; fi
  done
}

# A 100,000-record log, newest first, as the app writes it.
big_log="$tmp/print_logs.100k.json"
"$py" - "$big_log" <<'EOF'
import sys
import time
n = 100000
# Hourly records up to an hour ago: none may lie ahead of the clock, or the app would take
# the clock for behind and plan nothing from it.
newest = int(time.time()) - 3600
with open(sys.argv[1], "w") as f:
    f.write("[" + ",".join('{"id":%d,"timestamp":%d.5,"message":"Success printed: default file"}'
                           % (i, newest - (n - i) * 3600) for i in range(n, 0, -1)) + "]")
EOF

# The probe runs ahead of the apps where it may (as root): it has to follow each new window
# before the tray host maps it, and a ping has to go out when it is due, on either side.
probe_cmd=("$probe")
[ "$(id -u)" -eq 0 ] && probe_cmd=(nice -n -10 "$probe")
start_probe() { # ping seconds (0: none) -> probe_out, probe_pid; waits until the probe watches
  probe_out="$tmp/probe.$RANDOM$RANDOM"
  "${probe_cmd[@]}" watch "$1" >"$probe_out" 2>&1 &
  probe_pid=$!
  for _ in $(seq 2000); do grep -q ready "$probe_out" 2>/dev/null && return 0; sleep 0.005; done
  echo "the display probe did not start" >&2
  return 1
}
wait_probe() { # -> mapped_us, window; returns 1 (after a line saying why) without a map
  local deadline=$((SECONDS + 60)) line
  while :; do
    line=$(sed -n 2p "$probe_out")
    case "$line" in
    [0-9]*" "*) break ;;
    missed | "display gone")
      echo "  the probe saw no map: $line" >&2
      return 1
      ;;
    esac
    if [ $SECONDS -gt $deadline ] || { ! kill -0 "$probe_pid" 2>/dev/null && [ -z "$(sed -n 2p "$probe_out")" ]; }; then
      echo "  no tray icon was mapped" >&2
      kill "$probe_pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.005
  done
  read -r mapped_us window _ <<<"$line"
}
memory_of() { # pid -> "rss_kb pss_kb"
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$1/smaps_rollup"
}
# Runs one start: kind (bare | app | app100k), home -> "start_us rss_kb pss_kb", or nothing
# when the run was not measured in full.
one_start() {
  local kind=$1 home=$2 pid t0 ok=1
  rm -rf "$home"
  write_defaults "$home" false ""
  if [ "$kind" = app100k ]; then
    mkdir -p "$home/data/Inkovara" && chmod 700 "$home/data/Inkovara"
    cp "$big_log" "$home/data/Inkovara/print_logs.json"
  fi
  start_probe 0 || return 0
  t0=$(now_us)
  if [ "$kind" = bare ]; then
    "$bare" "$icon" >/dev/null 2>&1 &
  else
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >"$home/app.log" 2>&1 &
  fi
  pid=$!
  wait_probe || ok=0
  wait "$probe_pid" 2>/dev/null || true
  # Memory once start-up is over: the bare app is done at its map, the app once its launch
  # sequence has printed its last line.
  if [ $ok = 1 ] && [ "$kind" != bare ] && ! wait_for_line "$home/app.log" "status item shown" 60; then
    echo "  $kind: the launch sequence never ended" >&2
    ok=0
  fi
  if [ $ok = 1 ]; then
    sleep 1
    echo "$((mapped_us - t0)) $(memory_of "$pid" 2>/dev/null)"
  fi
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
wait_for_line() { # file, pattern, timeout (s)
  local deadline=$((SECONDS + $3))
  until grep -q -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -le $deadline ] || return 1
    sleep 0.05
  done
}

# --- goals -----------------------------------------------------------------------------------
verdicts=()
# goal name, met (1/0), figures, reason for a MISS beyond the figures ("" if none); a run
# shorter than the goal's own figures never passes.
goal() {
  local state=PASS why=$4
  [ "$2" = 1 ] || state=MISS
  if [ "$state" = PASS ] && [ -n "$why" ]; then state=MISS; fi
  [ -z "$why" ] || why="   [$why]"
  verdicts+=("$(printf '%-4s  %-46s %s%s' "$state" "$1" "$3" "$why")")
  printf '  => %s: %s%s\n' "$state" "$1" "$why"
}
short_runs() { # runs measured -> a reason, or nothing
  if [ "$1" -lt "$runs" ]; then
    echo "$((runs - $1)) of $runs runs not measured"
  elif [ "$runs" -lt $min_runs ]; then
    echo "short run: $runs runs, the goal needs $min_runs"
  fi
}
# median <= limit, on a list of numbers
# (of an even count, the upper of the two middle values)
median_within() { printf '%s\n' $1 | sort -g | awk -v limit="$2" '{ v[NR] = $1 } END { exit !(NR > 0 && v[int(NR / 2) + 1] <= limit) }'; }
count_of() { wc -w <<<"$1"; }
ratio_goal() { # label, a-list, b-list, limit
  local list figures met=0
  list=$(ratios "$2" "$3")
  if [ -n "$list" ]; then
    figures="$(summary $list) (min / median / max), goal median <= $4"
    median_within "$list" "$4" && met=1
  else
    figures="no figure"
  fi
  printf '  %-40s %s\n' "$1" "$figures"
  goal "$1" $met "$figures" "$(short_runs "$(count_of "$list")")"
}

# min / median / max of a list of numbers, to 2 decimals
summary() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.2f / %.2f / %.2f", v[1], v[int(NR / 2) + 1], v[NR] }'; }
ratios() { # a-list b-list (space separated, same length) -> a/b per pair
  paste -d' ' <(xargs -n1 <<<"$1") <(xargs -n1 <<<"$2") | awk 'NF == 2 && $2 != 0 { printf "%.4f\n", $1 / $2 }'
}

error_log="$cups/log/error_log"
# The µs time of cupsd's line that accepts job $1's document ("... queued by ...").
accepted_us() {
  local job=$1 deadline=$((SECONDS + 30)) line
  while [ $SECONDS -le $deadline ]; do
    line=$(grep -m1 -E "\[Job $job\] File of type .* queued by" "$error_log" || true)
    if [ -n "$line" ]; then
      "$py" -c '
import sys, datetime
stamp = sys.argv[1].split("[", 2)[1].split("]")[0]
print(int(datetime.datetime.strptime(stamp, "%d/%b/%Y:%H:%M:%S.%f %z").timestamp() * 1000000))' "$line"
      return 0
    fi
    sleep 0.02
  done
  echo "job $job was never accepted" >&2
  return 1
}
last_job() { lpstat -W all -o 2>/dev/null | awk '{ sub(/.*-/, "", $1); if ($1 + 0 > m) m = $1 + 0 } END { print m + 0 }'; }
# Console lines of the app, each stamped "<µs> <line>" as it arrives.
start_stamped() { # home
  XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" "$app" \
    > >(while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done >"$1/app.log") 2>&1 &
  app_pid=$!
}
wait_line() { # home, pattern, timeout (s) -> the line's µs stamp
  local deadline=$((SECONDS + $3))
  while [ $SECONDS -le $deadline ]; do
    if grep -q -- "$2" "$1/app.log" 2>/dev/null; then grep -m1 -- "$2" "$1/app.log" | cut -d' ' -f1; return 0; fi
    sleep 0.005
  done
  echo "timed out waiting for: $2" >&2
  return 1
}

echo "Inkovara benchmark ($(date -u '+%Y-%m-%d %H:%M:%S UTC'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg), build: $build)"
echo

if want start; then
# --- start and memory: bare tray app, app with an empty profile, app with a 100k log -------
# Only runs where all three sides were measured make pairs.
declare -A start rss pss
kinds=(bare app app100k)
measured=0
for run in $(seq "$runs"); do
  declare -A got=()
  # A different order each run, so drift on the machine falls on every side alike.
  for k in 0 1 2; do
    kind=${kinds[$(((run + k) % 3))]}
    got[$kind]=$(one_start "$kind" "$tmp/home-$kind")
    [ "$(wc -w <<<"${got[$kind]}")" = 3 ] || { echo "  run $run: $kind not measured"; continue 2; }
  done
  for kind in bare app app100k; do
    read -r s r p <<<"${got[$kind]}"
    start[$kind]+="$s "
    rss[$kind]+="$r "
    pss[$kind]+="$p "
  done
  measured=$((measured + 1))
done
if [ $measured -gt 0 ]; then
  for kind in bare app app100k; do
    printf '%-34s start %s ms   RSS %s MiB   PSS %s MiB   (min / median / max of %d)\n' "$kind" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"${start[$kind]}"))" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${rss[$kind]}"))" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${pss[$kind]}"))" "$measured"
  done
  echo
  echo "ratios to the bare tray app, per run (min / median / max):"
fi
ratio_goal "start, empty profile" "${start[app]:-}" "${start[bare]:-}" 1.3
ratio_goal "start, 100,000-record log" "${start[app100k]:-}" "${start[bare]:-}" 1.5
ratio_goal "RSS, empty profile" "${rss[app]:-}" "${rss[bare]:-}" 1.3
if [ $measured -gt 0 ]; then
  printf '  %-40s %s\n' "PSS, empty profile" "$(summary $(ratios "${pss[app]}" "${pss[bare]}"))"
  printf '  %-40s %s\n' "RSS, 100,000-record log" "$(summary $(ratios "${rss[app100k]}" "${rss[bare]}"))"
fi
echo
fi

if want open; then
# --- first open: the app's popover against the bare tray app's menu ------------------------
# Runs one first open: kind (bare | app), home -> open_us, open_rss, open_pss; returns 1
# (after a line saying why) when no popup was seen.
one_open() {
  local kind=$1 home=$2 pid result popup_pid ok=1
  rm -rf "$home"
  write_defaults "$home" false ""
  start_probe 0 || return 1
  if [ "$kind" = bare ]; then
    "$bare" "$icon" >/dev/null 2>&1 &
  else
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >"$home/app.log" 2>&1 &
  fi
  pid=$!
  if ! wait_probe; then
    ok=0
  elif [ "$kind" != bare ] && ! wait_for_line "$home/app.log" "status item shown" 60; then
    echo "  $kind: the launch sequence never ended (no \"status item shown\")"
    ok=0
  fi
  wait "$probe_pid" 2>/dev/null || true
  if [ $ok = 1 ]; then
    # Clicks on an app at rest: start-up and whatever it leaves for just after are over.
    sleep 1
    open_rss="" open_pss=""
    result=$("${probe_cmd[@]}" popup "$window" "$pid" 10 2>&1 || true)
    read -r open_us _ popup_pid <<<"$result"
    if [ "${popup_pid:-}" != "$pid" ]; then
      echo "  $kind: no popup was mapped after the right click on window $window ($result)"
      ok=0
    else
      sleep 1
      read -r open_rss open_pss < <(memory_of "$pid" 2>/dev/null)
      if [ -z "${open_pss:-}" ]; then
        echo "  $kind: the process was gone 1 s after its popup opened"
        ok=0
      fi
    fi
  fi
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Off the tray, so the next icon does not appear under the pointer.
  xdotool mousemove 0 767 >/dev/null 2>&1 || true
  [ $ok = 1 ]
}
declare -A open_time open_rss_kb open_pss_kb
pairs=0
for run in $(seq "$runs"); do
  declare -A got=()
  for kind in $( ((run % 2)) && echo "bare app" || echo "app bare"); do
    one_open "$kind" "$tmp/open-$kind" || { echo "  run $run skipped"; continue 2; }
    got[$kind]="$open_us $open_rss $open_pss"
  done
  for kind in bare app; do
    read -r o r p <<<"${got[$kind]}"
    open_time[$kind]+="$o "
    open_rss_kb[$kind]+="$r "
    open_pss_kb[$kind]+="$p "
  done
  pairs=$((pairs + 1))
done
if [ $pairs -eq 0 ]; then
  echo "first open: no run opened both popups"
else
  echo "first open (right click on the tray icon to the popup's map; memory 1 s after the map):"
  for kind in bare app; do
    label=$([ $kind = bare ] && echo "bare tray app, its menu" || echo "app, its popover")
    printf '  %-32s open %s ms   RSS %s MiB   PSS %s MiB   (min / median / max of %d)\n' "$label" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"${open_time[$kind]}"))" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${open_rss_kb[$kind]}"))" \
      "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${open_pss_kb[$kind]}"))" "$pairs"
  done
  echo "  ratios app / bare, per pair (min / median / max):"
  printf '    %-38s %s\n' "first open" "$(summary $(ratios "${open_time[app]}" "${open_time[bare]}"))"
  printf '    %-38s %s\n' "RSS after the open" "$(summary $(ratios "${open_rss_kb[app]}" "${open_rss_kb[bare]}"))"
  printf '    %-38s %s\n' "PSS after the open" "$(summary $(ratios "${open_pss_kb[app]}" "${open_pss_kb[bare]}"))"
fi
echo
fi

if want idle; then
# --- idle wake-ups, side by side -----------------------------------------------------------
# "<tid> <voluntary switches>" of every thread of a process, or nothing once it is gone.
thread_switches() {
  awk '/^Pid:/ { t = $2 } /^voluntary_ctxt_switches:/ { print t, $2 }' /proc/"$1"/task/*/status 2>/dev/null || true
}
# Wakes of process $1 in the next $2 seconds, on stdout when they are over: the switches
# each thread made from the start (from its birth, if born later) to the last sample that
# saw it. "gone" if the process ended in the window.
count_wakes() {
  local pid=$1 end=$((SECONDS + $2)) tid n total=0
  declare -A base=() last=()
  while read -r tid n; do base[$tid]=$n; last[$tid]=$n; done < <(thread_switches "$pid")
  [ ${#base[@]} -gt 0 ] || { echo gone; return; }
  while [ $SECONDS -lt $end ]; do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo gone; return; }
    while read -r tid n; do last[$tid]=$n; done < <(thread_switches "$pid")
  done
  for tid in "${!last[@]}"; do total=$((total + ${last[$tid]} - ${base[$tid]:-0})); done
  echo "$total"
}
home="$tmp/idle"
rm -rf "$home"
write_defaults "$home" true "$(date -u -d 'tomorrow 14:00' '+%Y-%m-%d %H:%M:%S')"
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >/dev/null 2>&1 &
idle_app=$!
"$bare" "$icon" >/dev/null 2>&1 &
idle_bare=$!
sleep "$settle_seconds"
count_wakes $idle_app "$idle_seconds" >"$tmp/wakes.app" &
count_app=$!
count_wakes $idle_bare "$idle_seconds" >"$tmp/wakes.bare" &
count_bare=$!
wait $count_app $count_bare || true
wakes_app=$(cat "$tmp/wakes.app")
wakes_bare=$(cat "$tmp/wakes.bare")
kill -TERM $idle_app $idle_bare 2>/dev/null || true
wait $idle_app $idle_bare 2>/dev/null || true
per_minute() { [[ $1 =~ ^[0-9]+$ ]] && awk -v d="$1" -v s="$idle_seconds" 'BEGIN { printf "%.1f /min (%d)", d * 60 / s, d }' || echo "no figure ($1)"; }
figures="app $(per_minute "$wakes_app"), bare tray app $(per_minute "$wakes_bare"), over $idle_seconds s from $settle_seconds s after start"
printf '%-42s %s\n' "idle wake-ups (voluntary switches, all threads)" "$figures"
why=""
if [ "$idle_seconds" -lt $min_idle_seconds ] || [ "$settle_seconds" -lt $min_settle_seconds ]; then
  why="short run: the goal counts $min_idle_seconds s from $min_settle_seconds s after start"
fi
[[ $wakes_bare =~ ^[0-9]+$ ]] || why="${why:+$why; }the bare app was not measured"
goal "idle wake-ups: none" "$([ "$wakes_app" = 0 ] && echo 1 || echo 0)" "$figures" "$why"
echo
fi

if want print; then
# --- firing to job accepted: the real app against lp ----------------------------------------
app_accept=""
lp_accept=""
for run in $(seq "$runs"); do
  declare -A got=()
  for side in $( ((run % 2)) && echo "app lp" || echo "lp app"); do
    before=$(last_job)
    if [ "$side" = lp ]; then
      t0=$(now_us)
      lp -d Bench_Inkjet "$testpage" >/dev/null || true
      t1=$(accepted_us $((before + 1))) && got[lp]=$((t1 - t0))
    else
      home="$tmp/print"
      rm -rf "$home"
      # Whole seconds: the deadline at least 2 s ahead, so the launch is well over.
      write_defaults "$home" true "$(date -u -d '+3 seconds' '+%Y-%m-%d %H:%M:%S')"
      start_stamped "$home"
      if fired=$(wait_line "$home" "^[0-9]* Timer fired at: " 60) && t1=$(accepted_us $((before + 1))); then
        got[app]=$((t1 - fired))
      fi
      wait_line "$home" "Print file \[default file\] result: " 60 >/dev/null || true
      kill -TERM "$app_pid" 2>/dev/null || true
      wait "$app_pid" 2>/dev/null || true
    fi
  done
  if [ -n "${got[app]:-}" ] && [ -n "${got[lp]:-}" ]; then
    app_accept+="${got[app]} "
    lp_accept+="${got[lp]} "
  else
    echo "  run $run not measured"
  fi
done
if [ -n "$app_accept" ]; then
  printf '%-42s app %s ms, lp %s ms (min / median / max of %d)\n' "firing to job accepted by cupsd" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$app_accept"))" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$lp_accept"))" "$(count_of "$app_accept")"
fi
ratio_goal "firing to job accepted, app / lp" "$app_accept" "$lp_accept" 1.0
echo
fi

if want printnow; then
# --- Print Now: a click on the popover's button to cupsd accepting the job; RSS over prints ---
# The button spans the popover's width just above the divider and the footer row: its
# middle is this far above the popover's bottom edge (no failure line shows below it).
print_now_from_bottom=${PRINT_NOW_FROM_BOTTOM:-88}
# Starts the app on an empty profile and opens its popover with a left click on the icon ->
# app_pid, button_x, button_y; returns 1 (after a line saying why) when it could not.
start_with_popover() { # home
  local result popover popover_pid geometry X="" Y="" WIDTH="" HEIGHT="" WINDOW SCREEN
  rm -rf "$1"
  write_defaults "$1" false ""
  start_probe 0 || return 1
  start_stamped "$1"
  wait_probe || return 1
  wait "$probe_pid" 2>/dev/null || true
  wait_line "$1" "status item shown" 60 >/dev/null || return 1
  sleep 1
  result=$("${probe_cmd[@]}" popup "$window" "$app_pid" 10 1 2>&1 || true)
  read -r _ popover popover_pid <<<"$result"
  if [ "${popover_pid:-}" != "$app_pid" ]; then
    echo "  no popover was mapped after the left click on window $window ($result)" >&2
    return 1
  fi
  sleep 1
  geometry=$(xdotool getwindowgeometry --shell "$popover" 2>/dev/null || true)
  eval "$geometry"
  if [ -z "$X" ] || [ -z "$Y" ] || [ -z "$WIDTH" ] || [ -z "$HEIGHT" ]; then
    echo "  the popover $popover has no geometry" >&2
    return 1
  fi
  button_x=$((X + WIDTH / 2)) button_y=$((Y + HEIGHT - print_now_from_bottom))
}
stop_app() {
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  xdotool mousemove 0 767 >/dev/null 2>&1 || true
}
results_of() { grep -c "Print file \[default file\] result: " "$1/app.log" 2>/dev/null || true; }
# One Print Now of a fresh app -> "<µs click to accepted> <RSS kB 1 s after the outcome>"
printnow_one() {
  local home="$tmp/printnow" before t0 t1
  if start_with_popover "$home"; then
    before=$(last_job)
    if t0=$("$probe" click "$button_x" "$button_y") && t1=$(accepted_us $((before + 1))) &&
      wait_line "$home" "Print file \[default file\] result: success" 60 >/dev/null; then
      sleep 1
      echo "$((t1 - t0)) $(memory_of "$app_pid" | cut -d' ' -f1)"
    else
      echo "  Print Now gave no accepted job and success (${button_x}, ${button_y}):" \
        "$(grep "result: " "$home/app.log" | tail -n1)" >&2
    fi
  fi
  stop_app
}
click_accept="" lp_click_accept="" first_rss=""
for run in $(seq "$runs"); do
  declare -A got=()
  for side in $( ((run % 2)) && echo "app lp" || echo "lp app"); do
    if [ "$side" = lp ]; then
      before=$(last_job)
      t0=$(now_us)
      lp -d Bench_Inkjet "$testpage" >/dev/null || true
      t1=$(accepted_us $((before + 1))) && got[lp]=$((t1 - t0))
    else
      got[app]=$(printnow_one)
    fi
  done
  if [ "$(wc -w <<<"${got[app]:-}")" = 2 ] && [ -n "${got[lp]:-}" ]; then
    read -r c r <<<"${got[app]}"
    click_accept+="$c " first_rss+="$r " lp_click_accept+="${got[lp]} "
  else
    echo "  run $run not measured"
  fi
done
if [ -n "$click_accept" ]; then
  printf '%-42s app %s ms, lp %s ms (min / median / max of %d)\n' "Print Now click to job accepted" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$click_accept"))" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$lp_click_accept"))" "$(count_of "$click_accept")"
  printf '  %-40s %s   (a figure, no goal)\n' "ratio app / lp, per pair" "$(summary $(ratios "$click_accept" "$lp_click_accept"))"
  printf '  %-40s %s MiB\n' "RSS 1 s after the first print" "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"$first_rss"))"
else
  echo "Print Now click to job accepted: no figure"
fi
# Many prints of one process: the memory a print leaves behind. Prints come some seconds
# apart, as a user's do, so whatever the app lets go of between prints is let go of and
# taken again each time.
print_gap=1.5
home="$tmp/printnow-many"
rss_first="" rss_last=""
if start_with_popover "$home"; then
  for i in $(seq "$prints"); do
    [ "$i" = 1 ] || sleep "$print_gap"
    "$probe" click "$button_x" "$button_y" >/dev/null
    deadline=$((SECONDS + 60))
    until [ "$(results_of "$home")" -ge "$i" ]; do
      [ $SECONDS -le $deadline ] || break 2
      sleep 0.02
    done
    if [ "$i" = 1 ] || [ "$i" = "$prints" ]; then
      sleep 1
      rss=$(memory_of "$app_pid" 2>/dev/null | cut -d' ' -f1 || true)
      if [ "$i" = 1 ]; then rss_first=$rss; else rss_last=$rss; fi
    fi
  done
fi
done_prints=$(results_of "$home")
failed_prints=$(grep -c "result: failed" "$home/app.log" 2>/dev/null || true)
stop_app
limit_kb=10
if [ -n "$rss_first" ] && [ -n "$rss_last" ]; then
  growth=$(((rss_last - rss_first) / (prints - 1)))
  figures="RSS $(awk -v a="$rss_first" -v b="$rss_last" 'BEGIN { printf "%.1f MiB after the first, %.1f MiB after the last", a / 1024, b / 1024 }'), $growth KiB a print (goal <= $limit_kb)"
  met=$([ "$growth" -le $limit_kb ] && echo 1 || echo 0)
else
  figures="no figure ($done_prints of $prints prints came out)"
  met=0
fi
printf '%-42s %s\n' "RSS over $prints Print Now prints" "$figures"
why=""
[ "$prints" -ge $min_prints ] || why="short run: $prints prints, the goal needs $min_prints"
[ "${failed_prints:-0}" = 0 ] || why="${why:+$why; }$failed_prints prints failed"
goal "memory left by each print" "$met" "$figures" "$why"
echo
fi

if want stalls; then
# --- GUI stalls from the icon's map on ----------------------------------------------------------
# One side of one run: side (app | bare), scenario (log | cups), seconds of pings ->
# "<pings> <longest ms> <99th percentile ms> <pings over 20 ms> <ms from the map to the
# longest>", or nothing (after a line
# saying why) when the run was not measured in full. The app prints on its timer a few
# seconds after start: into a 100,000-record log, or against a cupsd stopped at the map.
stall_one() {
  local side=$1 scenario=$2 seconds=$3 home="$tmp/stall-$1" pid result line fired ended ok=1
  rm -rf "$home"
  write_defaults "$home" true "$(date -u -d '+6 seconds' '+%Y-%m-%d %H:%M:%S')"
  if [ "$scenario" = log ]; then
    mkdir -p "$home/data/Inkovara" && chmod 700 "$home/data/Inkovara"
    cp "$big_log" "$home/data/Inkovara/print_logs.json"
  fi
  start_probe "$seconds" || return 0
  if [ "$side" = app ]; then
    start_stamped "$home"
    pid=$app_pid
  else
    "$bare" "$icon" >/dev/null 2>&1 &
    pid=$!
  fi
  if wait_probe; then
    if [ "$scenario" = cups ]; then
      # The app has its printer first (asked off its GUI thread), or it would not print.
      [ "$side" = bare ] || wait_line "$home" "使用第一个可用的打印机\|使用上次选择的打印机\|找到 Epson 打印机" 30 >/dev/null || true
      kill -STOP "$cupsd_pid"
    fi
    wait "$probe_pid" 2>/dev/null || true
    [ "$scenario" = cups ] && kill -CONT "$cupsd_pid"
    result=$(sed -n 3p "$probe_out")
    [ "$(wc -w <<<"$result")" = 5 ] || { echo "  $side: the pings did not run through ($result)" >&2; ok=0; }
  else
    ok=0
  fi
  if [ $ok = 1 ] && [ "$side" = app ]; then
    # The print (and for the log, its addition) has to fall inside the pinged time.
    fired=$(grep -m1 " Timer fired at: " "$home/app.log" | cut -d' ' -f1)
    if [ "$scenario" = log ]; then
      ended=$(grep -m1 " Current log count: " "$home/app.log" | cut -d' ' -f1)
    else
      # Only a print that cupsd never answered met the stopped server.
      ended=$(grep -m1 " Printing failed: .* did not answer in time" "$home/app.log" | cut -d' ' -f1)
    fi
    if [ -z "$fired" ] || [ -z "$ended" ] || [ "$fired" -lt "$mapped_us" ] ||
      [ "$ended" -gt $((mapped_us + seconds * 1000000)) ]; then
      echo "  app: the print fell outside the pinged time (map $mapped_us, fired ${fired:-never}, done ${ended:-never}):" \
        "$(grep -m1 "result: " "$home/app.log" | cut -d' ' -f2- | cut -c1-120)" >&2
      ok=0
    fi
  fi
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ $ok = 1 ] && echo "$result"
  return 0
}
stall_goal() { # label, scenario, seconds
  local run side got_app got_bare longest_app="" longest_bare="" over_app=0 over_bare=0 pings_app=0 pings_bare=0
  local measured=0 figures met=0 why worst=0 worst_at=0
  for run in $(seq "$runs"); do
    got_app="" got_bare=""
    for side in $( ((run % 2)) && echo "app bare" || echo "bare app"); do
      if [ "$side" = app ]; then got_app=$(stall_one app "$2" "$3"); else got_bare=$(stall_one bare "$2" "$3"); fi
    done
    if [ -z "$got_app" ] || [ -z "$got_bare" ]; then
      echo "  run $run not measured"
      continue
    fi
    read -r n longest _ over at <<<"$got_app"
    pings_app=$((pings_app + n)) over_app=$((over_app + over)) longest_app+="$longest "
    if awk -v a="$longest" -v b="$worst" 'BEGIN { exit !(a > b) }'; then worst=$longest worst_at=$at; fi
    read -r n longest _ over _ <<<"$got_bare"
    pings_bare=$((pings_bare + n)) over_bare=$((over_bare + over)) longest_bare+="$longest "
    measured=$((measured + 1))
  done
  if [ $measured -gt 0 ]; then
    figures="longest stall per run app $(summary $longest_app) ms, $over_app of $pings_app pings over 20 ms; bare $(summary $longest_bare) ms, $over_bare of $pings_bare over 20 ms ($measured runs)"
    [ $over_app = 0 ] && met=1
  else
    figures="no figure"
  fi
  printf '  %-40s %s\n' "$1" "$figures"
  [ $measured = 0 ] || printf '  %-40s the app'"'"'s longest, %s ms, came %s ms after the map\n' "" "$worst" "$worst_at"
  why=$(short_runs $measured)
  if [ $measured -gt 0 ] && [ $over_bare != 0 ]; then
    why="${why:+$why; }the bare app stalled too: the machine was busy"
  fi
  goal "stalls: $1" $met "$figures" "$why"
}
echo "GUI stalls from the tray icon's map on (_NET_WM_PING round trips; min / median / max):"
stall_goal "100,000 records: start, a print logged" log 14
stall_goal "a print against a stopped cupsd" cups 14
echo
fi

if want log; then
# --- print log --------------------------------------------------------------------------------
echo "print log (median of 11 additions; the GUI's part against a JSON Lines append):"
"$build/src/inkovara_logbench" | sed 's/^/    /'
echo
fi

if want views; then
  echo "views (median of 11, offscreen):"
  QT_QPA_PLATFORM=offscreen "$build/src/inkovara_viewbench" | sed 's/^/    /'
fi

echo
echo "goals (RUNS=$runs, IDLE_SECONDS=$idle_seconds, SETTLE_SECONDS=$settle_seconds, PRINTS=$prints):"
missed=0
for line in "${verdicts[@]}"; do
  echo "  $line"
  [[ $line == PASS* ]] || missed=$((missed + 1))
done
if [ ${#verdicts[@]} -eq 0 ]; then
  echo "  (none of the sections run has a goal)"
elif [ $missed -eq 0 ]; then
  echo "every goal passed"
else
  echo "$missed of ${#verdicts[@]} goals missed"
  exit 1
fi
