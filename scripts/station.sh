# A station is a small Windows computer: a folder with a Wine prefix, its server and a display.
# Programs on different stations cannot take each other's focus, clipboard, drives or registry.

keeper=$build/win64/tools/STATION_KEEPER.EXE

# start_display FOLDER LAUNCHER...
start_display() {
  rm -f "$1/number"
  STATION=$1 "${@:2}" Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp -noreset \
    3>"$1/number" </dev/null >"$1/display.log" 2>&1 7>&- 8>&- &
  echo $! >"$1/display.pid"
  wait_for_output "$1/number" $! || fail "Xvfb did not start: $(<"$1/display.log")"
  echo ":$(<"$1/number")" >"$1/display"
}

stop_display() {
  local id
  [[ -f $1/display.pid ]] || return 0
  id=$(<"$1/display.pid")
  rm "$1/display.pid"
  # After a crash the id may have passed to another process.
  if grep -q -s -z -x -F "STATION=$1" "/proc/$id/environ"; then
    kill "$id"
    while grep -q -s . "/proc/$id/cmdline"; do sleep 0.01; done
  fi
}

# The caller's display, if it answers.
callers_display() {
  if [[ -n ${DISPLAY:-} ]] && xprop -root -len 0 >/dev/null 2>&1; then echo "$DISPLAY"; fi
}

has_window_manager() {
  [[ $(xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]
}

# The station's second computer, for tests of programs on two that share files: a prefix with a
# server of its own, whose drives C: and E: are the station's. Its registry is a copy.
make_workstation() {
  local prefix=$1/workstation/prefix
  [[ -d $prefix ]] && return
  mkdir -p "$prefix/dosdevices"
  cp -a "$1/prefix/"{*.reg,.update-timestamp} "$prefix/"
  ln -s "$1/prefix/drive_c" "$prefix/dosdevices/c:"
  ln -s "$1/e" "$prefix/dosdevices/e:"
  ln -s / "$prefix/dosdevices/z:"
}

# start_station FOLDER DISPLAY LAUNCHER...: an empty DISPLAY gives the station one of its own.
# LAUNCHER goes before each lasting process. Follow with await_station.
start_station() {
  local station=$1 display=$2 launcher=("${@:3}") managed=N
  [[ -d $station/prefix ]] || clone_prefix "$station"
  # Wine lists only the drives that are there when it starts.
  mkdir -p "$station/e"
  ln -s -f -n "$station/e" "$station/prefix/dosdevices/e:"
  if [[ -n $display ]]; then
    echo "$display" >"$station/display"
    if has_window_manager "$display"; then managed=Y; fi
  else
    start_display "$station" "${launcher[@]}"
  fi
  # Where there is no window manager, Wine draws the title bars itself.
  printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="%s"\n"Decorated"="%s"\n' \
    $managed $managed >>"$station/prefix/user.reg"
  make_workstation "$station"

  # Root may write to a read-only file. A Windows user may not, so the server gives up that right.
  local ordinary=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
  if ((EUID == 0)) && "${ordinary[@]}" true 2>/dev/null; then launcher=("${ordinary[@]}" "${launcher[@]}"); fi

  rm -f "$station/ready"
  use_prefix "$station"
  "${launcher[@]}" "${wine[@]}" "$keeper" </dev/null >"$station/ready" 2>"$station/log" 7>&- 8>&- &
  echo $! >"$station/keeper.pid"
  disown $!
}

await_station() {
  wait_for_output "$1/ready" "$(<"$1/keeper.pid")" || fail "Wine did not start: $(<"$1/log")"
}

stop_station() {
  stop_wine "$1/workstation"
  stop_wine "$1"
  stop_display "$1"
}

stop_private_stations() {
  local station stoppers=()
  for station in "$KRETO_STATIONS"/*/; do
    stop_station "${station%/}" &
    stoppers+=($!)
  done
  wait "${stoppers[@]}"
}

# need_stations COUNT: starts stations for scripts/on_station until this run has that many.
need_stations() {
  local number
  if [[ -z ${station_count:-} ]]; then
    locked wine make_template
    export KRETO_STATIONS=$scratch/stations
    station_count=0
    at_exit stop_private_stations
  fi
  for ((number = station_count + 1; number <= $1; number++)); do
    start_station "$KRETO_STATIONS/$number" "" setpriv --pdeathsig TERM
  done
  while ((station_count < $1)); do await_station "$KRETO_STATIONS/$((++station_count))"; done
}

# The shared station serves every ./run and ./run eval of this checkout, so that their file locks
# meet in one server. Each user holds a shared lock (file 8) and passes the door (file 7) alone; the
# first one in starts the station, the last one out stops it.
shared_station=$build/wine/shared

use_shared_station() {
  locked wine make_template
  exec 7>"$build/station_door.lock" 8>"$build/station_users.lock"
  at_exit leave_shared_station
  flock 7
  if flock -n -x 8; then
    stop_station "$shared_station"
    start_station "$shared_station" "$(callers_display)" setsid
    await_station "$shared_station"
  fi
  flock -s 8
  flock -u 7
  use_prefix "$shared_station"
}

# on_shared_station COMMAND...: as interruptible. The program does not inherit the lock, and this
# script still has it when a signal comes.
on_shared_station() {
  in_background "$@" 8>&-
  wait $!
}

leave_shared_station() {
  flock 7
  flock -u 8
  if flock -n -x 8; then stop_station "$shared_station"; fi
  flock -u 8
  flock -u 7
}
