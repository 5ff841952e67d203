#include "support/servers.h"

#include <windows.h>

#include <wincrypt.h>
#include <winspool.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include "support/files.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

std::string fromServerScript(const std::string& variable) {
  const std::string value = environmentVariable(variable);
  if (value.empty()) throw std::runtime_error("no server has set " + variable);
  return value;
}

template <class Function>
Function* find(const wchar_t* library, const char* name) {
  return reinterpret_cast<Function*>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(library), name)));
}

std::string uniqueSuffix() { return "_" + std::to_string(std::random_device()()); }

std::string schemeOf(WebSite::Port port) { return port == WebSite::Port::Http ? "http" : "https"; }

std::string numberOf(WebSite::Port port) {
  const char* const variables[] = {"KRETO_HTTP_PORT", "KRETO_TRUSTED_PORT", "KRETO_UNTRUSTED_PORT"};
  return fromServerScript(variables[static_cast<int>(port)]);
}

}  // namespace

FtpSite::FtpSite(const std::string& kind) : user_(kind + uniqueSuffix()) { makeFolder(path()); }

int FtpSite::port() { return std::stoi(fromServerScript("KRETO_FTP_PORT")); }

std::string FtpSite::address() { return "ftp://127.0.0.1:" + std::to_string(port()); }

std::string FtpSite::path(const std::string& name) const {
  return fromServerScript("KRETO_FTP_FOLDER") + "\\" + user_ + (name.empty() ? "" : "\\" + name);
}

void FtpSite::waitForSessions(int count) const {
  const auto reached = [&] {
    int open;
    return std::ifstream(path() + ".sessions") >> open && open == count;
  };
  waitUntil(reached, std::to_string(count) + " open FTP sessions");
}

WebSite::WebSite() : folder_("site" + uniqueSuffix()) {}

void WebSite::trustCertificate() {
  const auto add = find<decltype(CertAddEncodedCertificateToSystemStoreW)>(
      L"crypt32.dll", "CertAddEncodedCertificateToSystemStoreW");
  const std::string certificate = readFile(fromServerScript("KRETO_TRUSTED_CERTIFICATE"));
  if (!add(L"Root", reinterpret_cast<const BYTE*>(certificate.data()), certificate.size())) {
    throw std::runtime_error("the certificate could not be trusted");
  }
}

std::string WebSite::redirectTo(Port port) { return "to-" + schemeOf(port) + "-" + numberOf(port); }

void WebSite::publish(const std::string& name, const std::string& content) const {
  writeFile(fromServerScript("KRETO_WEB_FOLDER") + "\\" + folder_ + "\\" + name, content);
}

std::string WebSite::address(const std::string& name, const std::string& manner, Port port) const {
  return schemeOf(port) + "://localhost:" + numberOf(port) + "/" + manner + "/" + folder_ + "/" +
         name;
}

void makeDefaultPrinter(const std::string& name) {
  if (!find<decltype(SetDefaultPrinterA)>(L"winspool.drv", "SetDefaultPrinterA")(name.c_str())) {
    throw std::runtime_error("there is no printer " + name);
  }
}

std::string printedText(const std::string& mark) {
  const std::string folder = fromServerScript("KRETO_PRINTED_FOLDER");
  std::string text;
  const auto holdsMark = [&](const std::string& name) {
    return name.ends_with(".txt") &&
           (text = readFile(folder + "\\" + name)).find(mark) != text.npos;
  };
  waitUntil([&] { return std::ranges::any_of(namesIn(folder), holdsMark); },
            "the printed document");
  return text;
}

std::string sampleBytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes, std::mt19937(size));
  return bytes;
}

}  // namespace kreto::test
