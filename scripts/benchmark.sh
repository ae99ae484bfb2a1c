#!/usr/bin/env bash
# Measures the built app on a virtual display with a tray host (run by hand, not by CI):
#   - time from start to the tray icon being shown ("status item shown" on the console)
#   - resident memory after start
#   - wake-ups (context switches) per minute while idle
#   - time from the schedule timer firing to the job's acceptance by a private cupsd,
#     beside `lp` submitting the same file, and their ratio
#   - the longest stall of the main thread during a print while cupsd is stopped (SIGSTOP)
#   - cost of one print-log addition with 1,000, 10,000 and 100,000 records
# Usage: scripts/benchmark.sh [build-folder]   (default: build-bench, Release)
# IDLE_SECONDS (default 60) and SETTLE_SECONDS (35) set the idle measurement; RUNS (default 5)
# the start runs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=${1:-build-bench}
idle_seconds=${IDLE_SECONDS:-60}
# Qt's pixmap cache checks itself once, 30 s after the icon was painted; start later.
settle_seconds=${SETTLE_SECONDS:-35}
runs=${RUNS:-5}

for tool in Xvfb trayer xdotool cupsd lpadmin lpstat lp; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target inkovara inkovara_logbench inkovara_printbench inkovara_resources >/dev/null
app="$repo/$build/src/inkovara"
testpage="$repo/$build/share/inkovara/testpage.pdf"

tmp=$(mktemp -d /tmp/inkovara-bench.XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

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
for _ in $(seq 100); do xdotool search --onlyvisible --class '^trayer$' >/dev/null 2>&1 && break; sleep 0.05; done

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

# Runs the app with private settings; console lines land in $1/app.log as "<µs> <line>".
start_app() {
  local home=$1
  mkdir -p "$home/config/morvane" "$home/data"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$app" \
    > >(while IFS= read -r line; do printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"; done >"$home/app.log") \
    2>"$home/app.err" &
  app_pid=$!
}
stop_app() {
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}
wait_line() { # home, pattern, timeout (s) -> prints the line's µs stamp
  local deadline=$((SECONDS + $3))
  while [ $SECONDS -le $deadline ]; do
    if grep -q -- "$2" "$1/app.log" 2>/dev/null; then grep -m1 -- "$2" "$1/app.log" | cut -d' ' -f1; return 0; fi
    sleep 0.01
  done
  echo "timed out waiting for: $2" >&2
  return 1
}
# The settings file as Qt writes it: a date is "@DateTime(" and the QDataStream bytes of a
# QVariant holding it (type 16, not null, Julian day as qint64, msecs of the day as
# quint32, then 1 for UTC).
write_defaults() { # home, enabled, next print date (anything `date -d` reads) or empty
  mkdir -p "$1/config/morvane"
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

echo "Inkovara benchmark ($(date -u '+%Y-%m-%d %H:%M:%S UTC'), $(nproc) CPUs, build: $build)"
echo

# --- start to tray icon ------------------------------------------------------------------
starts=()
for run in $(seq "$runs"); do
  home="$tmp/start$run"
  write_defaults "$home" false ""
  t0=$(now_us)
  start_app "$home"
  shown=$(wait_line "$home" "status item shown" 20)
  starts+=("$((shown - t0))")
  [ "$run" -lt "$runs" ] && stop_app
done
sorted=($(printf '%s\n' "${starts[@]}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]}
printf '%-44s %10s ms   (min %s, max %s over %d runs)   target < 250 ms\n' "start to tray icon shown (median)" \
  "$(ms "$median")" "$(ms "${sorted[0]}")" "$(ms "${sorted[-1]}")" "$runs"

sleep 2
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")
printf '%-44s %10s MB                                  target < 45 MB\n' "resident memory after start (VmRSS)" \
  "$(awk -v kb="$rss_kb" 'BEGIN { printf "%.1f", kb / 1024 }')"
stop_app

# --- idle wake-ups -----------------------------------------------------------------------
home="$tmp/idle"
write_defaults "$home" true "$(date -u -d 'tomorrow 14:00' '+%Y-%m-%d %H:%M:%S')"
start_app "$home"
wait_line "$home" "status item shown" 20 >/dev/null
sleep "$settle_seconds"
switches() { # pid -> "thread switches" per thread
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(cat "$task/comm" 2>/dev/null | tr ' ' '_')" \
      "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status" 2>/dev/null)"
  done
}
before=$(switches "$app_pid")
sleep "$idle_seconds"
after=$(switches "$app_pid")
total_before=$(awk '{ s += $2 } END { print s }' <<<"$before")
total_after=$(awk '{ s += $2 } END { print s }' <<<"$after")
per_minute=$(awk -v d="$((total_after - total_before))" -v s="$idle_seconds" 'BEGIN { printf "%.1f", d * 60 / s }')
printf '%-44s %10s /min (%d s measured from %d s after start)   target 0 of its own\n' \
  "idle wake-ups (context switches)" "$per_minute" "$idle_seconds" "$settle_seconds"
join <(sort <<<"$before") <(sort <<<"$after") | awk '$3 != $2 { printf "    thread %-20s %d\n", $1, $3 - $2 }'
stop_app

# --- timer firing to the outcome in the app, to job acceptance beside lp -----------------
home="$tmp/print"
fire_at=$(date -u -d '+3 seconds' '+%Y-%m-%d %H:%M:%S')
write_defaults "$home" true "$fire_at"
start_app "$home"
fired=$(wait_line "$home" "^[0-9]* Timer fired at: " 20)
finished=$(wait_line "$home" "Print file \[default file\] result: " 60)
result=$(grep -m1 "Print file \[default file\] result: " "$home/app.log" | cut -d' ' -f2-)
deadline_us=$(( $(date -u -d "$fire_at" +%s) * 1000000 ))
printf '%-44s %10s ms   (%s)\n' "timer deadline to firing" "$(ms "$((fired - deadline_us))")" "whole-second deadline"
printf '%-44s %10s ms   (%s)\n' "timer firing to outcome (job completed)" "$(ms "$((finished - fired))")" "$result"
stop_app
# Acceptance is measured in-process (the app logs only the outcome), over 5 firings.
accept_ms=$(XDG_CONFIG_HOME="$tmp/bench-config" XDG_DATA_HOME="$tmp/bench-data" "$repo/$build/src/inkovara_printbench" accept 5)
printf '%-44s %10s ms   (median of 5)\n' "timer firing to job accepted by cupsd" "$accept_ms"
lp_times=()
for _ in 1 2 3 4 5; do
  t0=$(now_us)
  lp -d Bench_Inkjet "$testpage" >/dev/null
  lp_times+=("$(( $(now_us) - t0 ))")
done
lp_sorted=($(printf '%s\n' "${lp_times[@]}" | sort -n))
lp_ms=$(ms "${lp_sorted[2]}")
printf '%-44s %10s ms   (median of 5: %s)\n' "lp submitting the same file" "$lp_ms" \
  "$(for t in "${lp_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
printf '%-44s %10s      target <= 1.0\n' "ratio firing-to-accepted / lp" \
  "$(awk -v a="$accept_ms" -v l="$lp_ms" 'BEGIN { printf "%.2f", a / l }')"

# --- main-thread stall while cupsd is stopped ---------------------------------------------
kill -STOP "$cupsd_pid"
stall_ms=$(XDG_CONFIG_HOME="$tmp/bench-config" XDG_DATA_HOME="$tmp/bench-data" "$repo/$build/src/inkovara_printbench" stall 8 || true)
kill -CONT "$cupsd_pid"
printf '%-44s %10s ms   (8 s of a print against a stopped cupsd)   target < 20 ms\n' \
  "longest main-thread stall" "$stall_ms"

# --- print-log addition ------------------------------------------------------------------
echo
echo "print-log addition (the whole file is rewritten each time):"
"$repo/$build/src/inkovara_logbench" | sed 's/^/    /'
