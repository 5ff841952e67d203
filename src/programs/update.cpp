#include "programs/update.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/reports.h"
#include "programs/http_date.h"
#include "programs/installation.h"
#include "programs/outside_names.h"
#include "programs/waiting.h"
#include "runtime/system/files.h"
#include "runtime/system/http_client.h"
#include "runtime/system/system_box.h"

namespace kreto::programs {
namespace {

using Failure = HttpClient::Failure;
using Lines = std::vector<std::string>;

constexpr size_t kLongestFileName = 100;
constexpr char kFont[] = "G3";
constexpr char kIndent[] = "     ";
constexpr char kRefusalTitle[] = "STOP-GREŠKA";

constexpr std::pair<Failure, const char*> kFailureTexts[] = {
    {Failure::BadAddress, "Adresa Dopune Programa nije ispravna"},
    {Failure::NoAnswer, "Server ne odgovara"},
    {Failure::BadCertificate, "Sertifikat servera nije pouzdan"},
    {Failure::BadRedirect, "Server upućuje na adresu koja nije dozvoljena"},
};

struct Update {
  std::string address;
  std::string name;
  std::string path;
};

/// What the server says of an update before it is downloaded.
struct Offer {
  Moment published;
  std::int64_t leastSize;
};

std::string boxText(const Lines& lines) { return join(lines, ";") + ";"; }

void showError(const Lines& lines, const std::string& title) {
  messages::C__GRESKA(boxText(lines), title, {}, kFont);
}

void showOutcome(const Lines& lines, const std::string& title, SystemBox::Icon icon) {
  showSystemBox(
      {.text = join(lines, kCrLf), .title = title, .icon = icon, .style = SystemBox::kInFront});
}

std::string statusLine(const HttpClient& client) {
  return "Status: " + std::to_string(client.getStatusCode());
}

std::string whyNoDate(const HttpClient& client) {
  for (const auto& [failure, text] : kFailureTexts) {
    if (client.failure() == failure) return text;
  }
  return client.getStatusCode() == HttpClient::kStatusOk ? "Server ne javlja datum Dopune Programa"
                                                         : client.statusText();
}

/// Nothing, after a box, when the server does not tell its date.
Opt<Offer> askForOffer(const Update& update) {
  const HttpClient client = underWaitDisplay("DOWNLOAD ZADNJE DOPUNE", [&] {
    return HttpClient(update.address, HttpClient::Method::Head);
  });
  const Moment published = momentOfHttpDate(client.getHeader("last-modified"));
  if (client.getStatusCode() == HttpClient::kStatusOk && !published.date.isEmpty()) {
    return Offer{published, std::max<std::int64_t>(client.contentLength().value_or(0), 1)};
  }
  showError({statusLine(client), whyNoDate(client)}, kRefusalTitle);
  return {};
}

/// An update whose install did not finish is not current, whatever its date.
void showComparison(const Update& update, Date published) {
  const Opt<FileEntry> local = fileExists(update.path) ? findEntry(update.path) : std::nullopt;
  const bool isUnfinished = isInstallUnfinished(update.name);
  const bool isCurrent = local && local->lastWrite.date >= published && !isUnfinished;
  Lines lines = {"Nemate u računaru Dopunu Programa:", kIndent + update.name,
                 "Datum Dopune koja se preuzima je: " + published.text()};
  if (local) {
    lines = {"Preuzimanje Dopune Programa:", kIndent + update.name,
             "Datum Dopune koja je u ovom računaru je: " + local->lastWrite.date.text(),
             "Datum Dopune koju je moguće preuzeti je: " + published.text()};
  }
  if (isUnfinished) lines.push_back("Prethodna instalacija ove Dopune Programa nije završena");
  lines.push_back(isCurrent ? "VEĆ IMATE ZADNJU DOPUNU PROGRAMA"
                            : "PREUZMITE ZADNJU DOPUNU PROGRAMA");
  messages::C__PROCITAJ(
      boxText(lines),
      isCurrent ? "IMATE ZADNJU VERZIJU PROGRAMA" : "NEMATE ZADNJU VERZIJU PROGRAMA", {}, kFont);
}

enum class Download { Saved, Refused, Failed };

/// Tells the user of anything but success.
Download download(const Update& update, const Offer& offer) {
  Opt<HttpClient> client;
  const bool saved = underWaitDisplay("DOWNLOAD ZADNJE DOPUNE PROGRAMA", [&] {
    client.emplace(update.address, HttpClient::Method::Get);
    return client->getFile(update.path, offer.leastSize);
  });
  if (client->getStatusCode() != HttpClient::kStatusOk) {
    showError({statusLine(*client), "ZADNJA DOPUNA PROGRAMA NIJE PREUZETA"},
              "STOP DOŠLO JE DO GREŠKE");
    return Download::Refused;
  }
  const Opt<FileEntry> file = saved ? findEntry(update.path) : std::nullopt;
  if (!file) {
    showOutcome({"PREUZIMANJE Dopune Programa ", kIndent + update.name, "u računar nije uspelo",
                 " ", "PONOVITE PREUZIMANJE"},
                "STOP", SystemBox::Icon::Stop);
    return Download::Failed;
  }

  setLastWrite(update.path, offer.published);
  if (file->size > 0) return Download::Saved;
  showError({"PREUZIMANJE Dopune Programa:", update.path, "oštetilo je Program.", " ",
             "Preuzmite Program sa interneta:", kIndent + std::string(KRETO_DOWNLOAD_PAGE)},
            "STOP::PROGRAM JE OŠTEĆEN");
  return Download::Failed;
}

/// Whether the download of that name is installed after it.
bool isInstalled(const std::string& name) {
  return upper(name).ends_with("ZIP") || upper(name).ends_with("EXE");
}

void install(const Update& update) {
  showOutcome({"PREUZIMANJE Dopune Programa", kIndent + update.name,
               "u računar je uspešno završeno", " ", "RESTARTUJTE PROGRAM"},
              "OK", SystemBox::Icon::Information);
  if (upper(update.name).ends_with("ZIP")) RUNSHELL_ADMIN2(update.path, update.name);
  if (upper(update.name).ends_with("EXE")) RUNSHELL_ADMIN1(update.path, update.name);
}

std::string fileNameIn(const std::string& address) {
  return trim(split(address, "/").back().substr(0, kLongestFileName));
}

}  // namespace

Opt<bool> HTTP_PREUZMI_ZADNJU_VERZIJU_PROGRAMA(Opt<std::string> address) {
  const Routine routine;
  usePackageDateFormat();
  Update update{.address = address.value_or("")};
  update.name = fileNameIn(update.address);
  update.path = environment::inProgramFolder(update.name);
  if (!isBareFileName(update.name) || (isInstalled(update.name) && !isInstallable(update.name))) {
    showError({"Naziv fajla Dopune Programa nije dozvoljen:",
               kIndent + fileNameIn(withoutPassword(update.address))},
              kRefusalTitle);
    return {};
  }

  const Opt<Offer> offer = askForOffer(update);
  if (!offer) return {};
  showComparison(update, offer->published.date);
  if (!messages::C__NEDA("PREUZIMANJE ZADNJE DOPUNE PROGRAMA", "DOWNLOAD I INSTALACIJA", {},
                         kFont)) {
    return {};
  }

  const Download outcome = download(update, *offer);
  if (outcome == Download::Saved) install(update);
  return outcome == Download::Failed ? false : Opt<bool>();
}

}  // namespace kreto::programs
