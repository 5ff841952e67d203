# Starting the sample programs.

# copy_programs FOLDER FILE...: a program that is running there keeps its old file, and one that is
# starting never sees half a file.
copy_programs() {
  local folder=$1 file copy
  mkdir -p "$folder"
  for file in "${@:2}"; do
    copy=$folder/${file##*/}
    cmp -s "$file" "$copy" || { cp -p "$file" "$copy.$$" && mv -f "$copy.$$" "$copy"; } ||
      fail "cannot copy ${file##*/} into $folder"
  done
}

# Sets $platform to the word size of the sample programs: the product's 32 bits where such programs
# run.
sample_word_size() {
  find_word_sizes
  platform=${word_sizes%% *}
}

start_main_program() {
  local folder=$build/package platform
  sample_word_size
  compile "$platform" examples
  compile win64 station_keeper
  # A package folder holds the programs of one word size.
  locked "$platform" copy_programs "$folder" "$build/$platform/bin"/*
  use_shared_station
  say "Starting the $platform build of C_NORIKS.EXE in build/package"
  cd "$folder"
  on_shared_station "${wine[@]}" "$(windows_path "$folder/C_NORIKS.EXE")" </dev/null
}

# The test of the working day, with its screenshots and its printed report kept.
walk_working_day() {
  local label=walk pictures=$build/walk platform
  sample_word_size
  compile "$platform" examples_tests
  compile win64 station_keeper probe_hooks
  make_scratch
  start_servers
  need_stations 1
  rm -rf "$pictures"
  mkdir "$pictures"
  say "There is no display, so the $platform build walks the working day on a virtual one"
  KRETO_SCREENSHOTS= KRETO_SCREENSHOT_FOLDER=$(windows_path "$pictures") interruptible \
    "$root/scripts/on_station" "$platform" "$build/$platform/tests/suites/examples/EXAMPLES_TESTS.EXE" \
    --gtest_filter='WorkingDay.*' --gtest_brief=1 || fail "a step failed; see build/walk"
  cp "$scratch"/cups/printed/*.pdf "$pictures/printed_report.pdf"
  say "The screenshots and the printed report are in build/walk"
}

command_start() {
  if [[ -n $(callers_display) ]]; then start_main_program; else walk_working_day; fi
}

command_eval() {
  local folder bin platform
  case ${1:-} in
    --win32 | --win64) platform=${1#--} && shift ;;
    *) sample_word_size ;;
  esac
  bin=$build/$platform/bin
  if [[ ${1:-} == --in ]]; then
    folder=$(realpath -m -- "${2:?--in needs a folder}")
    shift 2
  else
    make_scratch
    folder=$scratch
  fi
  (($#)) || fail "usage: ./run eval [--win32|--win64] [--in FOLDER] EXPRESSION..."

  quiet=1 compile "$platform" KRETOEVAL
  quiet=1 compile win64 station_keeper
  locked "$platform" copy_programs "$folder" "$bin"/{KRETOEVAL.EXE,KRETO.DLL,KRETORT.DLL}
  use_shared_station
  cd "$folder"
  export PAT=${PAT-exe} WINEPATH=$(windows_path "$bin")
  local program=("${wine[@]}" "$(windows_path "$folder/KRETOEVAL.EXE")" "$@")
  if [[ -t 1 || -t 2 ]]; then
    # Wine would make a console of the terminal and read the UTF-8 in the console's code page.
    { "${program[@]}" </dev/null 2>&1 >&3 8>&- | cat >&2; } 3>&1 | cat
  else
    on_shared_station "${program[@]}"
  fi
}
