# Messages, packages, and the clean-up that runs on every way out.

build=$root/build
jobs=${KRETO_JOBS:-$(nproc)}
exit_steps=()
mkdir -p "$build"

say() { printf '== %s\n' "$*" >&2; }

fail() {
  printf 'run: %s\n' "$*" >&2
  exit 1
}

# at_exit COMMAND...: the last one registered runs first.
at_exit() { exit_steps=("$(printf '%q ' "$@")" "${exit_steps[@]}"); }

run_exit_steps() {
  local status=$? step
  trap '' INT TERM HUP PIPE
  set +e
  for step in "${exit_steps[@]}"; do eval "$step"; done
  exit "$status"
}
trap run_exit_steps EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 141' PIPE
trap 'exit 143' TERM

# stop_child ID: ends a background process of this shell, unless it has ended by itself.
stop_child() {
  if grep -qx "$1" <<<"$(jobs -pr)"; then kill "$1" 2>/dev/null || true; fi
  wait "$1" 2>/dev/null || true
}

# in_background COMMAND...: runs a program until this script ends. Its id is in $!.
in_background() {
  setpriv --pdeathsig TERM "$@" <&0 &
  at_exit stop_child $!
}

# interruptible COMMAND...: runs a program so that a signal to this script ends it at once.
interruptible() {
  in_background "$@"
  wait $!
}

# together COMMAND...: runs the commands, each a line of words, side by side, and fails once all
# have ended if one of them failed.
together() {
  local command ids=() id failed=0
  for command in "$@"; do
    (
      exit_steps=()
      eval "$command"
    ) &
    ids+=($!)
    at_exit stop_child $!
  done
  for id in "${ids[@]}"; do wait "$id" || failed=1; done
  ((failed == 0)) || exit 1
}

# wait_for_output FILE ID: waits until the process has written to the file. Fails if it ends first.
wait_for_output() {
  local deadline=$((SECONDS + 120))
  until [[ -s $1 ]]; do
    kill -0 "$2" 2>/dev/null && ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
}

# locked NAME COMMAND...: one such command at a time in this checkout. Gives the command's status.
locked() {
  local lock status
  exec {lock}>"$build/$1.lock"
  flock "$lock"
  "${@:2}"
  status=$?
  flock -u "$lock"
  exec {lock}>&-
  return $status
}

# Sets $scratch to a folder that lives as long as this script.
make_scratch() {
  scratch=$(mktemp -d "$build/run.XXXXXX")
  at_exit rm -rf "$scratch"
}

# missing_packages GREP_ARGUMENT...: the listed packages that grep keeps and that are not installed.
missing_packages() {
  local wanted
  mapfile -t wanted < <(grep -v -E '^(#|$)' "$root/scripts/packages.txt" | grep -E "$@")
  ((${#wanted[@]})) || return 0
  printf '%s\n' "${wanted[@]}" | grep -v -x -F -f <(
    dpkg-query -W -f '${db:Status-Status} ${binary:Package}\n' "${wanted[@]}" 2>/dev/null |
      sed -n 's/^installed //p' | sed "s/:$(dpkg --print-architecture)\$//"
  ) || true
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

apt_install() {
  local apt=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
  say "Installing $*"
  "${apt[@]}" update >&2 && "${apt[@]}" install -y --no-install-recommends "$@" >&2
}

install_missing_packages() {
  local missing
  mapfile -t missing < <(missing_packages -v ':i386$')
  ((${#missing[@]} == 0)) || apt_install "${missing[@]}" || fail "the packages could not be installed"
  mapfile -t missing < <(missing_packages ':i386$')
  ((${#missing[@]} == 0)) || {
    if ! grep -q -x i386 <(dpkg --print-foreign-architectures); then
      as_root dpkg --add-architecture i386
    fi && apt_install "${missing[@]}"
  } || say "The 32-bit packages could not be installed"
}

install_packages() { locked packages install_missing_packages; }
