# The tests and the benchmarks.

# testing LABEL...: whether this run covers one of the labels.
testing() { [[ -z $label || " $* " == *" $label "* ]]; }

start_servers() {
  local script
  for script in "$root"/scripts/servers/*.sh; do
    if [[ -f $script ]]; then source "$script"; fi
  done
}

# suites PLATFORM: the build folders of the test programs that this run covers.
suites() {
  sed -n -E "s|^subdirs\(\"(suites/${label:-.*})\"\)|\1|p" "$build/$1/tests/CTestTestfile.cmake"
}

# run_tests REGEX PLATFORM...: one CTest run over the platforms. Sets $status when a test fails.
run_tests() {
  local filter=(-R "$1") platform suite count parallel=$jobs
  make_scratch
  for platform in "${@:2}"; do
    for suite in $(suites "$platform"); do echo "subdirs([[$build/$platform/tests/$suite]])"; done
  done >"$scratch/CTestTestfile.cmake"
  [[ -s $scratch/CTestTestfile.cmake ]] || fail "no tests have the label '$label'"

  if [[ -n $(suites win64) ]]; then
    if testing programs; then need_extractor; fi
    start_servers
    need_stations 1
    # A station takes about as long to start as several tests take to run.
    count=$(locked win64 ctest --test-dir "$scratch" -N "${filter[@]}" -E '^native\.' | sed -n 's/^Total Tests: //p')
    count=$((1 + count * ${KRETO_REPEAT:-1} / 8))
    if ((count < jobs)); then parallel=$count; fi
    need_stations "$parallel"
  fi
  interruptible ctest --test-dir "$scratch" -j "$parallel" "${filter[@]}" --output-on-failure \
    --no-tests=error ${KRETO_REPEAT:+--repeat "until-fail:$KRETO_REPEAT"} || status=1
}

command_test() {
  local label=${1:-} status=0 faults=()
  command_build
  compile win64
  compile native
  say "Checking the formatting and the exports"
  check_format || faults+=("the formatting or the reference is off (./run format mends it)")
  check_exports || faults+=("KRETO.DLL does not export the list of include/kreto/exports.h")
  run_tests . win64 native
  ((${#faults[@]} == 0)) || fail "$(printf '%s\n' "${faults[@]}")"
  return $status
}

command_try() {
  local label=${1:?usage: ./run try LABEL [REGEX]} status=0 platform platforms=(win64)
  if testing common tables; then platforms+=(native); fi
  for platform in "${platforms[@]}"; do
    locked "$platform" configure "$platform"
    [[ -n $(suites "$platform") ]] || continue
    if [[ $platform == win64 ]]; then
      compile win64 "${label}_tests" station_keeper
    else
      compile native "${label}_tests"
    fi
  done
  run_tests "${2:-.}" "${platforms[@]}"
  return $status
}

# Each row gets a process and a program folder of its own, and has the machine to itself.
command_bench() {
  local label=bench status=0 rows row bench=("$root/scripts/on_station" "$build/win64/tools/BENCH.EXE")
  compile win64 bench station_keeper
  make_scratch
  start_servers
  need_stations 1
  mapfile -t rows < <("${bench[@]}" --list | grep -i -E "${1:-.}")
  ((${#rows[@]})) || fail "no benchmark matches '${1:-}'"
  "${bench[@]}" --heading
  for row in "${rows[@]}"; do interruptible "${bench[@]}" --row "$row" || status=1; done
  return $status
}
