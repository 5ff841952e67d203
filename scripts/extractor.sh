# The 7-Zip extractor, with which the tests install an update. It comes from an npm package.

extractor_package=7zip-bin@5.2.0
extractor_checksum=04f9738ee00be8be53f5d06254a9e6e4b5117b17f8b74058477d870e62764a7d
extractor=$build/$extractor_package/7za.exe

fetch_extractor() {
  local folder=${extractor%/*} archive
  [[ -f $extractor ]] && return
  command -v npm >/dev/null || apt_install npm
  say "Fetching $extractor_package"
  mkdir -p "$folder"
  archive=$folder/$(cd "$folder" && npm pack --loglevel error "$extractor_package") ||
    fail "npm could not fetch $extractor_package"
  [[ $(sha256sum <"$archive") == "$extractor_checksum  -" ]] ||
    fail "$extractor_package does not have the expected checksum"
  tar -x -O -f "$archive" package/win/x64/7za.exe >"$extractor.part"
  mv "$extractor.part" "$extractor"
}

need_extractor() {
  locked packages fetch_extractor
  export KRETO_EXTRACTOR=$(windows_path "$extractor")
}
