testing programs bench || return 0

mkdir "$scratch/ftp"
in_background "$root/scripts/servers/ftp_server.py" "$scratch/ftp" \
  >"$scratch/ftp.port" 2>"$scratch/ftp.log"
wait_for_output "$scratch/ftp.port" $! || fail "the FTP server did not start: $(<"$scratch/ftp.log")"
export KRETO_FTP_PORT=$(<"$scratch/ftp.port") KRETO_FTP_FOLDER=$(windows_path "$scratch/ftp")
