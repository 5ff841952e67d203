# The tests and the benchmarks.

# testing LABEL...: whether this run covers one of the labels.
testing() { [[ -z $label || " $* " == *" $label "* ]]; }

# Sets $word_sizes to the Windows builds that run here. Whether a machine starts 32-bit programs is
# not told by its kernel's name, so a tiny one is run.
find_word_sizes() {
  [[ -z ${word_sizes:-} ]] || return 0
  word_sizes=win64
  if locked wine starts_32bit_programs; then
    word_sizes="win32 win64"
  else
    say "This machine does not start 32-bit programs: only the 64-bit build runs"
  fi
  export KRETO_WORD_SIZES=$word_sizes
}

# The answer holds until the machine starts again or its packages change.
starts_32bit_programs() {
  local probe=$build/probe32.exe answer=0 state
  state="$(</proc/sys/kernel/random/boot_id) $(stat -c %Y /var/lib/dpkg/status)"
  if [[ -f $probe.yes && $(<"$probe.yes") == "$state" ]]; then return 0; fi
  rm -f "$probe.yes"
  if [[ ! -f $probe ]]; then
    printf 'int main() { return 32; }\n' | i686-w64-mingw32-g++-posix -static -x c++ -o "$probe.part" - &&
      mv "$probe.part" "$probe" || return 1
  fi
  make_template
  use_prefix "$template"
  timeout 120 "${wine[@]}" "$probe" </dev/null >/dev/null 2>&1 || answer=$?
  # The template must be at rest before a station is cloned from it.
  stop_wine "$template"
  ((answer == 32)) && echo "$state" >"$probe.yes"
}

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

# The tests are found by running their programs, which write into their build folders.
list_tests() {
  locked win32 locked win64 ctest --test-dir "$scratch" -N "$@" | sed -n -E 's/^ *Test +#[0-9]+: //p'
}

# check_listing REGEX PLATFORM...: tells a platform whose test programs list no tests apart from one
# whose tests the pattern does not match, which is no failure as long as another platform's match.
check_listing() {
  local platform
  for platform in "${@:2}"; do
    if ! grep -q "^$platform\." "$scratch/listed"; then
      [[ -z $(suites "$platform") ]] && continue
      say "$platform: no tests were found; its test programs did not list them"
      status=1
    elif ! grep -q "^$platform\." "$scratch/tests"; then
      say "$platform: no test matches '$1'"
    fi
  done
  [[ -s $scratch/tests ]] || {
    say "No test matches '$1'"
    status=1
  }
}

# run_tests REGEX PLATFORM...: one CTest run over the platforms. Sets $status when a test fails.
run_tests() {
  local filter=(-R "$1") platform suite count parallel=$jobs windows=
  make_scratch
  # The tests of programs wait for slow servers for minutes, so they start first, beside the rest.
  for platform in "${@:2}"; do
    for suite in $(suites "$platform"); do echo "$platform $suite"; done
  done >"$scratch/suites"
  awk '$2 == "suites/programs"' "$scratch/suites" >"$scratch/ordered"
  awk '$2 != "suites/programs"' "$scratch/suites" >>"$scratch/ordered"
  while read -r platform suite; do
    echo "subdirs([[$build/$platform/tests/$suite]])"
    if [[ $platform == win* ]]; then windows=1; fi
  done <"$scratch/ordered" >"$scratch/CTestTestfile.cmake"
  [[ -s $scratch/CTestTestfile.cmake ]] || fail "no tests have the label '$label'"

  if [[ -n $windows ]]; then
    if testing programs; then need_extractor; fi
    start_servers
    need_stations 1
  fi
  list_tests >"$scratch/listed"
  list_tests "${filter[@]}" >"$scratch/tests"
  check_listing "$1" "${@:2}"
  [[ -s $scratch/tests ]] || return 0
  if [[ -n $windows ]]; then
    # A station takes about as long to start as several tests take to run.
    count=$(grep -c -v '^native' "$scratch/tests" || true)
    count=$((1 + count * ${KRETO_REPEAT:-1} / 8))
    if ((count < jobs)); then parallel=$count; fi
    need_stations "$parallel"
  fi
  # CTest starts the tests that took longest last time first.
  mkdir -p "$scratch/Testing/Temporary"
  if [[ -f $build/test_costs.txt ]]; then
    cp "$build/test_costs.txt" "$scratch/Testing/Temporary/CTestCostData.txt"
  fi
  interruptible ctest --test-dir "$scratch" -j "$parallel" "${filter[@]}" --output-on-failure \
    --no-tests=error --output-junit "$scratch/results.xml" \
    ${KRETO_REPEAT:+--repeat "until-fail:$KRETO_REPEAT"} || status=1
  if [[ -f $scratch/Testing/Temporary/CTestCostData.txt ]]; then
    cp "$scratch/Testing/Temporary/CTestCostData.txt" "$build/test_costs.txt.part" &&
      mv "$build/test_costs.txt.part" "$build/test_costs.txt"
  fi
  summarise "${@:2}"
}

# summarise PLATFORM...: how the tests of each platform went, and each test that did not run.
summarise() {
  local line
  /usr/bin/python3 "$root/scripts/test_summary.py" "$scratch/tests" "$scratch/results.xml" "$@" \
    >"$scratch/summary" || status=1
  while IFS= read -r line; do
    if [[ $line == " "* ]]; then printf '%s\n' "$line" >&2; else say "$line"; fi
  done <"$scratch/summary"
  if [[ " $* " == *" win64 "* && " $KRETO_WORD_SIZES " != *" win32 "* ]]; then
    say "win32: not run, as this machine does not start 32-bit programs"
  fi
}

command_test() {
  local label=${1:-} status=0 faults=()
  # Wine starts for the first time while the builds run. The builds go one after another, as side
  # by side they took longer.
  together "locked wine starts_32bit_programs || true" \
    "compile win32 && compile win64 && compile native && compile native32"
  find_word_sizes
  locked dist fill_dist
  say "Checking the formatting and the exports"
  check_format || faults+=("the formatting or the reference is off (./run format mends it)")
  check_exports || faults+=("KRETO.DLL does not export the list of include/kreto/exports.h")
  run_tests . $word_sizes native native32
  ((${#faults[@]} == 0)) || fail "$(printf '%s\n' "${faults[@]}")"
  return $status
}

# choose_word_sizes ARGUMENT...: a leading --win32 or --win64 picks one of the builds that run
# here, the others staying in $KRETO_WORD_SIZES; $arguments keeps the rest.
choose_word_sizes() {
  arguments=("$@")
  find_word_sizes
  case ${1:-} in
    --win32 | --win64)
      [[ " $word_sizes " == *" ${1#--} "* ]] || fail "this machine does not start 32-bit programs"
      word_sizes=${1#--}
      arguments=("${@:2}")
      ;;
  esac
}

command_try() {
  local arguments label status=0 platform platforms
  choose_word_sizes "$@"
  label=${arguments[0]:?usage: ./run try [--win32|--win64] LABEL [REGEX]}
  platforms=($word_sizes)
  if testing common tables; then platforms+=(native native32); fi
  # A test may start its program of the other word size too.
  for platform in $KRETO_WORD_SIZES native native32; do
    locked "$platform" configure "$platform"
    [[ -n $(suites "$platform") ]] || continue
    compile "$platform" "${label}_tests"
  done
  # A test may drive a window of the other word size, such as Wine's console.
  compile win32 probe_hooks
  compile win64 station_keeper probe_hooks
  run_tests "${arguments[1]:-.}" "${platforms[@]}"
  return $status
}

# Each row gets a process and a program folder of its own, and has the machine to itself. The rows
# of each word size are measured against rivals of the same size.
command_bench() {
  local arguments label=bench status=0 rows row platform bench
  choose_word_sizes "$@"
  for platform in $word_sizes; do compile "$platform" bench; done
  compile win64 station_keeper
  make_scratch
  start_servers
  need_stations 1
  for platform in $word_sizes; do
    bench=("$root/scripts/on_station" "$platform" "$build/$platform/tools/BENCH.EXE")
    mapfile -t rows < <("${bench[@]}" --list | grep -i -E "${arguments[0]:-.}")
    ((${#rows[@]})) || fail "no benchmark matches '${arguments[0]:-}'"
    say "The $platform build"
    "${bench[@]}" --heading
    for row in "${rows[@]}"; do interruptible "${bench[@]}" --row "$row" || status=1; done
  done
  return $status
}
