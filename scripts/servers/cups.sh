# A print server with the printers of cups/printers.conf. It shares nothing with the machine's own.
testing documents examples walk || return 0

# lay_out_print_server FOLDER
lay_out_print_server() {
  local files=$root/scripts/servers/cups
  mkdir -p "$1"/{bin/backend,ppd,mime,spool/tmp,state,printed}
  ln -s /usr/lib/cups/daemon "$1/bin/"
  # A backend that only its owner may start runs as the server's user, who can write to the folder.
  install -m 700 "$files/to_pdf" "$1/bin/backend/to-pdf"
  sed "s|@HOME@|$1|" "$files/cups-files.conf" >"$1/cups-files.conf"
  sed "s|@HOME@|$1|" "$files/printers.conf" >"$1/printers.conf"
  cp "$files/a4.ppd" "$1/ppd/PDF.ppd"
  cp "$files/a4.ppd" "$1/ppd/Closed.ppd"
  sed '/^\*ImageableArea/s/".*"/"36 36 559 806"/' "$files/a4.ppd" >"$1/ppd/WideMargins.ppd"
  echo 'application/postscript string(0,%!)' >"$1/mime/mime.types"
}

# serve_printers FOLDER PORT: fails when the server ends before it listens.
serve_printers() {
  local deadline=$((SECONDS + 120))
  : >"$1/log"
  sed "s|@PORT@|$2|" "$root/scripts/servers/cups/cupsd.conf" >"$1/cupsd.conf"
  # Without the system bus it cannot announce its printers to the machine's services.
  in_background env DBUS_SYSTEM_BUS_ADDRESS=disabled: \
    /usr/sbin/cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"
  until grep -q "Listening to 127.0.0.1:$2 on fd" "$1/log"; do
    kill -0 $! 2>/dev/null && ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
  export CUPS_SERVER=127.0.0.1:$2 KRETO_PRINTED_FOLDER=$(windows_path "$1/printed")
}

lay_out_print_server "$scratch/cups"
# The server cannot pick a free port itself.
until serve_printers "$scratch/cups" $((20000 + RANDOM % 10000)); do
  grep -q "Unable to open listen socket.*in use" "$scratch/cups/log" ||
    fail "the print server did not start: $(tail "$scratch/cups/log")"
done
