testing system programs || return 0

# make_certificate NAME: NAME.pem for the server, and NAME.der for a test that wants to trust it.
make_certificate() {
  openssl req -x509 -newkey rsa:2048 -noenc -days 2 -subj "/O=$1/CN=localhost" \
    -addext subjectAltName=DNS:localhost -keyout "$scratch/$1.pem" -out "$scratch/$1.pem" 2>/dev/null
  openssl x509 -in "$scratch/$1.pem" -outform DER -out "$scratch/$1.der"
}

make_certificate trusted
make_certificate untrusted
mkdir "$scratch/web"
in_background "$root/scripts/servers/web_server.py" "$scratch/web" "$scratch"/{trusted,untrusted}.pem \
  >"$scratch/web.ports" 2>"$scratch/web.log"
wait_for_output "$scratch/web.ports" $! || fail "the web server did not start: $(<"$scratch/web.log")"

read -r KRETO_HTTP_PORT KRETO_TRUSTED_PORT KRETO_UNTRUSTED_PORT <"$scratch/web.ports"
export KRETO_HTTP_PORT KRETO_TRUSTED_PORT KRETO_UNTRUSTED_PORT
export KRETO_WEB_FOLDER=$(windows_path "$scratch/web")
export KRETO_TRUSTED_CERTIFICATE=$(windows_path "$scratch/trusted.der")
# Wine would send the tests' requests to this machine's proxy.
export no_proxy=localhost,127.0.0.1${no_proxy:+,$no_proxy}
