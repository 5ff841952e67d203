# A print server with the printers of cups/printers.conf. It shares nothing with the machine's own.
testing documents || return 0

start_print_server() {
  local home=$scratch/cups files=$root/scripts/servers/cups deadline=$((SECONDS + 120)) port server
  mkdir -p "$home"/{bin/backend,ppd,mime,spool/tmp,state,printed}
  ln -s /usr/lib/cups/daemon "$home/bin/"
  # A backend that only its owner may start runs as the server's user, who can write to $scratch.
  install -m 700 "$files/to_pdf" "$home/bin/backend/to-pdf"
  sed "s|@PRINTED@|$home/printed|" "$files/printers.conf" >"$home/printers.conf"
  cp "$files/a4.ppd" "$home/ppd/PDF.ppd"
  cp "$files/a4.ppd" "$home/ppd/Closed.ppd"
  sed '/^\*ImageableArea/s/".*"/"36 36 559 806"/' "$files/a4.ppd" >"$home/ppd/WideMargins.ppd"
  echo 'application/postscript string(0,%!)' >"$home/mime/mime.types"
  printf '%s\n' "ServerRoot $home" "ServerBin $home/bin" "DataDir $home" "StateDir $home/state" \
    "CacheDir $home/state" "RequestRoot $home/spool" "TempDir $home/spool/tmp" "ErrorLog $home/log" \
    "AccessLog $home/state/access" "PageLog $home/state/pages" \
    "Printcap $home/state/printcap" >"$home/cups-files.conf"

  # The server cannot pick a free port itself; it ends at once on one that is taken.
  while ((SECONDS < deadline)); do
    port=$((20000 + SRANDOM % 10000))
    sed "s|@PORT@|$port|" "$files/cupsd.conf" >"$home/cupsd.conf"
    in_background /usr/sbin/cupsd -f -c "$home/cupsd.conf" -s "$home/cups-files.conf"
    server=$!
    while kill -0 "$server" 2>/dev/null && ((SECONDS < deadline)); do
      if grep -q -s "Listening to 127.0.0.1:$port on fd" "$home/log"; then
        export CUPS_SERVER=127.0.0.1:$port KRETO_PRINTED_FOLDER=$(windows_path "$home/printed")
        return
      fi
      sleep 0.02
    done
    grep -q -s "Address already in use" "$home/log" || break
    rm "$home/log"
  done
  fail "the print server did not start: $(tail "$home/log")"
}

start_print_server
