#include "runtime/system/http_client.h"

#include <algorithm>
#include <vector>

#include "common/number.h"
#include "common/text.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/files.h"
#include "runtime/system/windows_internet.h"

namespace kreto {
namespace {

constexpr int kMostRedirects = 10;
constexpr int kRedirectCodes[] = {301, 302, 303, 307, 308};
constexpr DWORD kMillisecondsOfSilence = 60'000;
constexpr size_t kLongestHeader = 16 * 1024;
constexpr DWORD kBlockSize = 64 * 1024;
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_COOKIES |
                                INTERNET_FLAG_NO_UI | INTERNET_FLAG_KEEP_CONNECTION;
constexpr DWORD kCertificateErrors[] = {
    ERROR_INTERNET_INVALID_CA,          ERROR_INTERNET_SEC_CERT_CN_INVALID,
    ERROR_INTERNET_SEC_CERT_ERRORS,     ERROR_INTERNET_SEC_CERT_DATE_INVALID,
    ERROR_INTERNET_SEC_CERT_REVOKED,    ERROR_INTERNET_SEC_INVALID_CERT,
    ERROR_INTERNET_SEC_CERT_REV_FAILED,
};

struct Url {
  bool isSecure;
  std::wstring host;
  INTERNET_PORT port;
  std::wstring user;
  std::wstring password;
  /// With the query.
  std::wstring path;
};

Opt<Url> parseUrl(std::string_view address) {
  if (address.find_first_of(kCrLf) != address.npos) return {};
  const std::wstring wide = toWide(address);
  // A length without a buffer asks for a pointer into the address.
  URL_COMPONENTSW parts{.dwStructSize = sizeof parts,
                        .dwHostNameLength = 1,
                        .dwUserNameLength = 1,
                        .dwPasswordLength = 1,
                        .dwUrlPathLength = 1};
  if (!KRETO_WININET(InternetCrackUrlW)(wide.c_str(), 0, 0, &parts)) return {};
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return {};

  const auto part = [](const wchar_t* start, DWORD length) {
    return start ? std::wstring(start, length) : std::wstring();
  };
  return Url{.isSecure = parts.nScheme == INTERNET_SCHEME_HTTPS,
             .host = part(parts.lpszHostName, parts.dwHostNameLength),
             .port = parts.nPort,
             .user = part(parts.lpszUserName, parts.dwUserNameLength),
             .password = part(parts.lpszPassword, parts.dwPasswordLength),
             .path = part(parts.lpszUrlPath, parts.dwUrlPathLength)};
}

/// Where a redirect from `address` leads; nothing when it may not be followed.
Opt<std::string> redirectTarget(std::string_view address, std::string_view location) {
  std::wstring combined(kLongestHeader, L'\0');
  DWORD length = static_cast<DWORD>(combined.size());
  if (!KRETO_WININET(InternetCombineUrlW)(toWide(address).c_str(), toWide(location).c_str(),
                                          combined.data(), &length, ICU_NO_ENCODE)) {
    return {};
  }
  std::string target = fromWide(combined.c_str());
  const Opt<Url> from = parseUrl(address);
  const Opt<Url> to = parseUrl(target);
  if (!from || !to || (from->isSecure && !to->isSecure)) return {};
  return target;
}

InternetHandle openSession() {
  InternetHandle session(
      KRETO_WININET(InternetOpenW)(L"KRETO", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (DWORD limit = kMillisecondsOfSilence; session) {
    const auto setOption = KRETO_WININET(InternetSetOptionW);
    setOption(session.get(), INTERNET_OPTION_RECEIVE_TIMEOUT, &limit, sizeof limit);
  }
  return session;
}

const wchar_t* nullIfEmpty(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

/// How many bytes went into the new file; nothing when reading or writing failed.
Opt<std::int64_t> saveBody(HINTERNET request, std::string_view path) {
  FileStream file(path, FileStream::Mode::WriteExisting);
  if (!file.isOpen()) return {};
  std::vector<char> block(kBlockSize);
  std::int64_t size = 0;
  for (DWORD count; KRETO_WININET(InternetReadFile)(request, block.data(), kBlockSize, &count);) {
    if (count == 0) return size;
    if (!file.write({block.data(), count})) break;
    size += count;
  }
  return {};
}

}  // namespace

HttpClient::HttpClient(std::string_view address, Method method) : session_(openSession()) {
  failure_ = follow(trim(address), method);
  if (failure_ != Failure::None) request_.reset();
}

int HttpClient::getStatusCode() const {
  return Number::parse(query(HTTP_QUERY_STATUS_CODE)).toInt();
}

std::string HttpClient::statusText() const { return query(HTTP_QUERY_STATUS_TEXT); }

std::string HttpClient::getHeader(std::string_view name) const {
  return query(HTTP_QUERY_CUSTOM, name);
}

Opt<std::int64_t> HttpClient::contentLength() const {
  const std::string length = getHeader("content-length");
  return length.empty() ? Opt<std::int64_t>() : Number::parse(length).toInt64();
}

bool HttpClient::getFile(std::string_view path, std::int64_t leastSize) {
  if (getStatusCode() != kStatusOk) return false;
  const Opt<std::int64_t> promised = contentLength();
  Replacement replacement(path);
  const Opt<std::int64_t> size = saveBody(request_.get(), replacement.path());
  // A connection that ends early reads like the end of the body.
  const bool whole = size && (promised ? size == promised : *size >= leastSize);
  return whole && replacement.commit();
}

HttpClient::Failure HttpClient::follow(std::string address, Method method) {
  for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
    if (const Failure failure = send(address, method); failure != Failure::None) return failure;
    if (std::ranges::count(kRedirectCodes, getStatusCode()) == 0) return Failure::None;
    const Opt<std::string> target = redirectTarget(address, getHeader("location"));
    if (!target) break;
    address = *target;
  }
  return Failure::BadRedirect;
}

HttpClient::Failure HttpClient::send(const std::string& address, Method method) {
  const Opt<Url> url = parseUrl(address);
  if (!url) return Failure::BadAddress;

  request_.reset();
  connection_.reset(KRETO_WININET(InternetConnectW)(
      session_.get(), url->host.c_str(), url->port, nullIfEmpty(url->user),
      nullIfEmpty(url->password), INTERNET_SERVICE_HTTP, 0, 0));
  request_.reset(KRETO_WININET(HttpOpenRequestW)(
      connection_.get(), method == Method::Head ? L"HEAD" : L"GET", url->path.c_str(), nullptr,
      nullptr, nullptr, kRequestFlags | (url->isSecure ? INTERNET_FLAG_SECURE : 0), 0));
  if (KRETO_WININET(HttpSendRequestW)(request_.get(), nullptr, 0, nullptr, 0)) return Failure::None;

  const bool distrusted = std::ranges::count(kCertificateErrors, GetLastError()) > 0;
  return distrusted ? Failure::BadCertificate : Failure::NoAnswer;
}

std::string HttpClient::query(unsigned long what, std::string_view header) const {
  // Windows takes a header's name from the buffer in which it then leaves the value.
  std::wstring buffer = toWide(header);
  buffer.resize(kLongestHeader);
  DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
  if (!KRETO_WININET(HttpQueryInfoW)(request_.get(), what, buffer.data(), &bytes, nullptr)) {
    return {};
  }
  return fromWide({buffer.data(), bytes / sizeof(wchar_t)});
}

}  // namespace kreto
