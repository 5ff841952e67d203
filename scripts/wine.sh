# Wine's environment, and the prefix that every station is cloned from.

template=$build/wine/template

# Code page 1250 comes from the locale, and the Windows user's name from USER.
wine_environment=(
  "LOCPATH=$build/wine/locale" LC_ALL=sr_RS.UTF-8@latin "USER=Petar Petrović"
  "WINEDEBUG=${WINEDEBUG:--all}" "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
  WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
)

# use_prefix FOLDER: sets the array $in_prefix, which goes before a command that is to run in the
# prefix FOLDER/prefix, on the display named in FOLDER/display. $wine goes before a Windows program.
use_prefix() {
  local display=
  if [[ -s $1/display ]]; then display=$(<"$1/display"); fi
  in_prefix=(env "${wine_environment[@]}" "WINEPREFIX=$1/prefix" "TMPDIR=$1" "DISPLAY=$display")
  # Without a preloader, Wine finds the address of its shared user data taken now and then where
  # the layout is random, and the program ends with 1 before it starts. Its children keep the
  # fixed layout.
  wine=("${in_prefix[@]}" setarch -R /usr/lib/wine/wine64)
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# stop_wine FOLDER: ends the server of that one prefix, with its programs.
stop_wine() {
  [[ -d $1/prefix ]] || return 0
  use_prefix "$1"
  "${in_prefix[@]}" wineserver -k2 2>/dev/null || true
  "${in_prefix[@]}" wineserver -w 2>/dev/null || true
}

make_template() {
  local version link drive=$template/prefix/drive_c
  version="$(stat -c %Y /usr/share/wine/wine.inf) $(cksum <"$root/scripts/wine.sh")"
  [[ -f $template/version && $(<"$template/version") == "$version" ]] && return

  say "Making the Wine prefix"
  rm -rf "$build/wine"
  mkdir -p "$template" "$build/wine/locale"
  localedef -i sr_RS@latin -f UTF-8 "$build/wine/locale/sr_RS.UTF-8@latin"
  use_prefix "$template"
  at_exit stop_wine "$template"
  interruptible "${wine[@]}" wineboot -i </dev/null >"$template/log" 2>&1 ||
    fail "wineboot failed: $(<"$template/log")"
  "${in_prefix[@]}" wineserver -w

  # Services that nothing here needs only slow the start.
  printf '\n[System\\\\CurrentControlSet\\\\Services\\\\%s]\n"Start"=dword:00000004\n' \
    Eventlog PlugPlay winebus winehid wineusb >>"$template/prefix/system.reg"
  # Without these the buttons of a title bar show letters.
  cp /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$drive/windows/Fonts/"
  # Documents, Desktop and the like are links into the caller's home.
  while IFS= read -r -d '' link; do
    rm "$link" && mkdir "$link"
  done < <(find "$drive/users" -type l -print0)
  echo "$version" >"$template/version"
}

# clone_prefix FOLDER: Windows' own programs are shared with the template through hard links; what
# a program may write is copied.
clone_prefix() {
  mkdir -p "$1/prefix"
  cp -a "$template/prefix/"{*.reg,.update-timestamp,dosdevices} "$1/prefix/"
  cp -al "$template/prefix/drive_c" "$1/prefix/"
  (cd "$template/prefix" &&
    find drive_c -type f \( -size -8k -o -not -path 'drive_c/*/*/*' \) \
      -exec cp -a --parents --remove-destination -t "$1/prefix" {} +)
}
