#!/usr/bin/env bash
# Measures the app beside references, on a virtual display with a tray host and a private
# cupsd (run by hand, not by CI). A and B runs are interleaved on the one machine, and each
# ratio is taken per pair of runs; min / median / max of the ratios are printed.
#   start       process start to the tray icon's window being mapped by the tray host,
#               watched on the display the same way for the app and for the bare tray app
#               of scripts/bench/BareTray.cpp (same SVG, a QMenu), with an empty profile
#               and with a 100,000-record log
#   memory      RSS and PSS 1 s after start-up is over (the map for the bare app, the
#               launch sequence's last console line for the app), same runs
#   open        the first right click on the tray icon to the map of the popup it opens: the
#               app's popover against the bare tray app's menu, from 1 s after start-up is
#               over; RSS and PSS 1 s after that map
#   idle        context switches per minute of the app and the bare app side by side
#   print       the schedule timer's firing in the real app (its console line) to cupsd
#               accepting the job (cupsd's own log line), beside `lp` submitting the same
#               file to the same marker
#   stalls      the longest _NET_WM_PING round trip to the app's tray window (each answer
#               needs its GUI thread) while a print runs against a stopped cupsd, and while
#               one is logged into a 100,000-record log
#   log         the print log's GUI-thread share of an addition, time to disk, load,
#               beside a JSON Lines append (scripts/bench/LogBench.cpp)
#   views       the log sheet with 10,000 records and the next-print date chain
#               (scripts/bench/ViewBench.cpp)
# Usage: scripts/benchmark.sh [build-folder]
#   The build folder must be outside the checkout (default: $TMPDIR/inkovara-bench-build,
#   Release). RUNS (default 11, at least 11) runs of each side; IDLE_SECONDS (30) and
#   SETTLE_SECONDS (65) for the idle measurement; JOBS (4) compile jobs; ONLY picks sections
#   (comma-separated: start, open, idle, print, stalls, log, views; all by default).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/inkovara-bench-build}
build=$(mkdir -p "$build" && cd "$build" && pwd)
case "$build/" in
"$repo"/*) echo "the build folder must be outside the checkout: $build" >&2; exit 1 ;;
esac
runs=${RUNS:-11}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 1; }
idle_seconds=${IDLE_SECONDS:-30}
# Once-only events come first: Qt's pixmap cache checks itself 30 s after the icon was
# painted, and a location request with no fix gives up 60 s after start. Start later.
settle_seconds=${SETTLE_SECONDS:-65}

for tool in Xvfb trayer xdotool cupsd lpadmin lpstat lp python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-4}" --target inkovara inkovara_baretray inkovara_xprobe inkovara_logbench inkovara_viewbench inkovara_resources \
  >/dev/null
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
want() { [[ ",${ONLY:-start,open,idle,print,stalls,log,views}," == *",$1,"* ]]; }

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
python3 - "$big_log" <<'EOF'
import sys
n = 100000
with open(sys.argv[1], "w") as f:
    f.write("[" + ",".join('{"id":%d,"timestamp":%d.5,"message":"Success printed: default file"}'
                           % (i, 1600000000 + i * 3600) for i in range(n, 0, -1)) + "]")
EOF

start_probe() { # -> probe_out; waits until the probe watches
  probe_out="$tmp/probe.$RANDOM"
  "$probe" map >"$probe_out" &
  probe_pid=$!
  for _ in $(seq 400); do grep -q ready "$probe_out" 2>/dev/null && return 0; sleep 0.005; done
  echo "the display probe did not start" >&2
  return 1
}
wait_probe() { # -> mapped_us, window
  local deadline=$((SECONDS + 60))
  while [ "$(wc -l <"$probe_out")" -lt 2 ]; do
    [ $SECONDS -le $deadline ] || { echo "no tray icon was mapped" >&2; return 1; }
    sleep 0.005
  done
  wait "$probe_pid" 2>/dev/null || true
  read -r mapped_us window _ < <(sed -n 2p "$probe_out")
}
memory_of() { # pid -> "rss_kb pss_kb"
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$1/smaps_rollup"
}
# Runs one start: kind (bare | app | app100k), home -> "start_us rss_kb pss_kb"
one_start() {
  local kind=$1 home=$2 pid t0
  rm -rf "$home"
  write_defaults "$home" false ""
  if [ "$kind" = app100k ]; then
    mkdir -p "$home/data/Inkovara" && chmod 700 "$home/data/Inkovara"
    cp "$big_log" "$home/data/Inkovara/print_logs.json"
  fi
  start_probe
  t0=$(now_us)
  if [ "$kind" = bare ]; then
    "$bare" "$icon" >/dev/null 2>&1 &
  else
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >"$home/app.log" 2>&1 &
  fi
  pid=$!
  wait_probe
  # Memory once start-up is over: the bare app is done at its map, the app once its launch
  # sequence has printed its last line.
  if [ "$kind" != bare ]; then
    for _ in $(seq 1200); do grep -q "status item shown" "$home/app.log" && break; sleep 0.05; done
  fi
  sleep 1
  echo "$((mapped_us - t0)) $(memory_of "$pid")"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# min / median / max of a list of numbers, to 2 decimals
summary() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.2f / %.2f / %.2f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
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
      python3 -c '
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
declare -A start rss pss
kinds=(bare app app100k)
for run in $(seq "$runs"); do
  # A different order each run, so drift on the machine falls on every side alike.
  for k in 0 1 2; do
    kind=${kinds[$(((run + k) % 3))]}
    read -r s r p < <(one_start "$kind" "$tmp/home-$kind")
    start[$kind]+="$s "
    rss[$kind]+="$r "
    pss[$kind]+="$p "
  done
done
for kind in bare app app100k; do
  printf '%-34s start %s ms   RSS %s MiB   PSS %s MiB   (min / median / max of %d)\n' "$kind" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"${start[$kind]}"))" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${rss[$kind]}"))" \
    "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1024 }' <<<"${pss[$kind]}"))" "$runs"
done
echo
echo "ratios to the bare tray app, per run (min / median / max):"
printf '  %-40s %s   goal <= 1.3\n' "start, empty profile" "$(summary $(ratios "${start[app]}" "${start[bare]}"))"
printf '  %-40s %s   goal <= 1.5\n' "start, 100,000-record log" "$(summary $(ratios "${start[app100k]}" "${start[bare]}"))"
printf '  %-40s %s   goal <= 1.3\n' "RSS, empty profile" "$(summary $(ratios "${rss[app]}" "${rss[bare]}"))"
printf '  %-40s %s\n' "PSS, empty profile" "$(summary $(ratios "${pss[app]}" "${pss[bare]}"))"
printf '  %-40s %s\n' "RSS, 100,000-record log" "$(summary $(ratios "${rss[app100k]}" "${rss[bare]}"))"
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
  start_probe || return 1
  if [ "$kind" = bare ]; then
    "$bare" "$icon" >/dev/null 2>&1 &
  else
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >"$home/app.log" 2>&1 &
  fi
  pid=$!
  if ! wait_probe; then
    kill "$probe_pid" 2>/dev/null || true
    ok=0
  elif [ "$kind" != bare ] && ! wait_for_line "$home/app.log" "status item shown" 60; then
    echo "  $kind: the launch sequence never ended (no \"status item shown\")"
    ok=0
  fi
  if [ $ok = 1 ]; then
    # Clicks on an app at rest: start-up and whatever it leaves for just after are over.
    sleep 1
    open_rss="" open_pss=""
    result=$("$probe" popup "$window" "$pid" 10 2>&1 || true)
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
wait_for_line() { # file, pattern, timeout (s)
  local deadline=$((SECONDS + $3))
  until grep -q -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -le $deadline ] || return 1
    sleep 0.05
  done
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
switches() { awk '/ctxt_switches/ { s += $2 } END { print s }' /proc/"$1"/task/*/status 2>/dev/null; }
home="$tmp/idle"
rm -rf "$home"
write_defaults "$home" true "$(date -u -d 'tomorrow 14:00' '+%Y-%m-%d %H:%M:%S')"
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" >/dev/null 2>&1 &
idle_app=$!
"$bare" "$icon" >/dev/null 2>&1 &
idle_bare=$!
sleep "$settle_seconds"
a0=$(switches $idle_app)
b0=$(switches $idle_bare)
sleep "$idle_seconds"
a1=$(switches $idle_app)
b1=$(switches $idle_bare)
printf '%-42s app %s /min, bare tray app %s /min (%d s, from %d s after start)\n' "idle wake-ups (context switches)" \
  "$(awk -v d=$((a1 - a0)) -v s="$idle_seconds" 'BEGIN { printf "%.1f", d * 60 / s }')" \
  "$(awk -v d=$((b1 - b0)) -v s="$idle_seconds" 'BEGIN { printf "%.1f", d * 60 / s }')" "$idle_seconds" "$settle_seconds"
kill -TERM $idle_app $idle_bare 2>/dev/null || true
wait $idle_app $idle_bare 2>/dev/null || true
echo
fi

if want print; then
# --- firing to job accepted: the real app against lp ----------------------------------------
app_accept=""
lp_accept=""
for run in $(seq "$runs"); do
  for side in $( ((run % 2)) && echo "app lp" || echo "lp app"); do
    before=$(last_job)
    if [ "$side" = lp ]; then
      t0=$(now_us)
      lp -d Bench_Inkjet "$testpage" >/dev/null
      t1=$(accepted_us $((before + 1)))
      lp_accept+="$((t1 - t0)) "
    else
      home="$tmp/print"
      rm -rf "$home"
      # Whole seconds: the deadline at least 2 s ahead, so the launch is well over.
      write_defaults "$home" true "$(date -u -d '+3 seconds' '+%Y-%m-%d %H:%M:%S')"
      start_stamped "$home"
      fired=$(wait_line "$home" "^[0-9]* Timer fired at: " 30)
      t1=$(accepted_us $((before + 1)))
      app_accept+="$((t1 - fired)) "
      wait_line "$home" "Print file \[default file\] result: " 60 >/dev/null || true
      kill -TERM "$app_pid" 2>/dev/null || true
      wait "$app_pid" 2>/dev/null || true
    fi
  done
done
printf '%-42s app %s ms, lp %s ms (min / median / max of %d)\n' "firing to job accepted by cupsd" \
  "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$app_accept"))" \
  "$(summary $(awk '{ for (i = 1; i <= NF; i++) print $i / 1000 }' <<<"$lp_accept"))" "$runs"
printf '  %-40s %s   goal <= 1.0\n' "ratio app / lp, per pair" "$(summary $(ratios "$app_accept" "$lp_accept"))"
echo
fi

if want stalls; then
# --- GUI stalls ------------------------------------------------------------------------------
# The app prints on a timer a few seconds after its launch; pings run from the end of the
# launch sequence (or from the icon's map, "map") through the print and its log addition.
stall_run() { # label, log file or "", stop cupsd (yes/no), seconds, from (launch/map)
  local home="$tmp/stall" result
  rm -rf "$home"
  write_defaults "$home" true "$(date -u -d '+4 seconds' '+%Y-%m-%d %H:%M:%S')"
  if [ -n "$2" ]; then
    mkdir -p "$home/data/Inkovara" && chmod 700 "$home/data/Inkovara"
    cp "$2" "$home/data/Inkovara/print_logs.json"
  fi
  start_probe
  start_stamped "$home"
  wait_probe
  [ "${5:-launch}" = map ] || wait_line "$home" "status item shown" 30 >/dev/null # the launch sequence is over
  [ "$3" = yes ] && kill -STOP "$cupsd_pid"
  result=$("$probe" ping "$window" "$4" || echo "- - -")
  [ "$3" = yes ] && kill -CONT "$cupsd_pid"
  grep -q "Current log count" "$home/app.log" || echo "  (no log addition was seen in this run)"
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  read -r count longest p99 <<<"$result"
  printf '  %-40s longest %s ms, 99th percentile %s ms (%s pings)   goal <= 20 ms\n' "$1" "$longest" "$p99" "$count"
}
echo "longest GUI stall (_NET_WM_PING round trip to the tray icon's window):"
stall_run "print against a stopped cupsd" "" yes 12
stall_run "print logged into 100,000 records" "$big_log" no 8
stall_run "start-up with 100,000 records (from map)" "$big_log" no 8 map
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
