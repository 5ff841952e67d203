# The 7-Zip extractor of each word size, with which the tests install an update. It comes from an
# npm package.

extractor_package=7zip-bin@5.2.0
extractor_checksum=04f9738ee00be8be53f5d06254a9e6e4b5117b17f8b74058477d870e62764a7d
extractors=$build/$extractor_package

fetch_extractors() {
  local archive platform
  [[ -f $extractors/win32/7za.exe && -f $extractors/win64/7za.exe ]] && return
  command -v npm >/dev/null || apt_install npm
  say "Fetching $extractor_package"
  mkdir -p "$extractors"
  archive=$extractors/$(cd "$extractors" && npm pack --loglevel error "$extractor_package") ||
    fail "npm could not fetch $extractor_package"
  [[ $(sha256sum <"$archive") == "$extractor_checksum  -" ]] ||
    fail "$extractor_package does not have the expected checksum"
  for platform in win32:ia32 win64:x64; do
    mkdir -p "$extractors/${platform%:*}"
    tar -x -O -f "$archive" "package/win/${platform#*:}/7za.exe" >"$extractors/${platform%:*}/7za.part"
    mv "$extractors/${platform%:*}/7za.part" "$extractors/${platform%:*}/7za.exe"
  done
}

# scripts/on_station gives each test program the extractor of its word size.
need_extractor() {
  locked packages fetch_extractors
  export KRETO_EXTRACTORS=$extractors
}
