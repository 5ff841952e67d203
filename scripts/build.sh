# Compiling, the dist folder, and the checks that need no test program.
# A platform is win32, win64, native or native32; each has a toolchain file in cmake/ and a folder in build/.

# Brings the platform's build files up to date with the sources that exist.
configure() {
  local log=$build/$1.log
  if [[ -f $build/$1/build.ninja ]]; then
    ninja -C "$build/$1" build.ninja >"$log" 2>&1 && return
  else
    say "Configuring $1"
    cmake -S "$root" -B "$build/$1" -G Ninja --toolchain "$root/cmake/$1.cmake" >"$log" 2>&1 && return
  fi
  cat "$log" >&2
  fail "configuring $1 failed"
}

compile_unlocked() {
  local progress=(--quiet)
  [[ -f $build/$1/build.ninja ]] || configure "$1"
  if [[ -t 2 && -z ${quiet:-} ]]; then progress=(); fi
  [[ -n ${quiet:-} ]] || say "Building $1${2:+: ${*:2}}"
  interruptible ninja -C "$build/$1" -j "$jobs" "${progress[@]}" "${@:2}" \
    > >(grep -a --line-buffered -v -E '^(-- |ninja: (no work|Entering))' >&2 || true) ||
    fail "building $1 failed"
}

# compile PLATFORM [TARGET...]
compile() { locked "$1" compile_unlocked "$@"; }

fill_dist() {
  local platform
  rm -rf "$root/dist"
  for platform in win32 win64; do
    cmake --install "$build/$platform" --prefix "$root/dist/$platform" --strip >/dev/null
  done
  say "Ready: dist/win32, dist/win64, dist/include"
}

command_build() {
  compile win32 KRETO examples
  compile win64 KRETO examples
  locked dist fill_dist
}

# clang_format OPTION...: over every C++ file of the project.
clang_format() {
  (cd "$root" && find . \( -path ./build -o -path ./dist -o -name '.?*' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P "$jobs" clang-format "$@")
}

command_format() {
  if (($#)); then clang-format -i "$@"; else clang_format -i && make_reference; fi
}

make_reference() { /usr/bin/python3 "$root/scripts/make_reference.py" "$@"; }

check_format() { clang_format --dry-run --Werror && make_reference --check; }

# The 32-bit DLL exports the listed names, undecorated, and no others.
check_exports() {
  diff -U0 --label include/kreto/exports.h --label KRETO.DLL \
    <(sed -n -E 's/^ *X\((\w+)\).*/\1/p' "$root/include/kreto/exports.h" | sort) \
    <(i686-w64-mingw32-objdump -p "$build/win32/bin/KRETO.DLL" |
      sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\] //p' | sort)
}
