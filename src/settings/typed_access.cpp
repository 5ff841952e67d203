#include "settings/typed_access.h"

#include <utility>

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"
#include "runtime/system/system_box.h"
#include "settings/factory_reset.h"
#include "settings/profile_writer.h"

namespace kreto::settings {
namespace {

constexpr char kDefaultType[] = "C";
constexpr char kDefaultSection[] = "PROGRAM";
constexpr char kDefaultKey[] = "Autor";

struct KeyType {
  std::string_view word;
  Type type;
  /// The memory variable that the value passes through.
  const char* variable;
};

constexpr KeyType kKeyTypes[] = {
    {"C", Type::Text, "INI_GrupaStavkaString"},
    {"N", Type::Number, "INI_GrupaStavkaInteger"},
    {"L", Type::Logical, "INI_GrupaStavkaBool"},
};

thread_local int reportOnceDepth = 0;
thread_local bool hasReported = false;
thread_local bool hasReportedUnsaved = false;

const KeyType* findKeyType(Opt<std::string_view> word) {
  for (const KeyType& keyType : kKeyTypes) {
    if (keyType.word == word.value_or(kDefaultType)) return &keyType;
  }
  return nullptr;
}

std::string orPackageSettings(Opt<std::string> file) {
  return file ? *std::move(file) : packageSettingsPath();
}

bool isPackageSettings(std::string_view path) {
  return equalsIgnoringCase(path, packageSettingsPath());
}

std::string makerStamp() {
  const Moment moment = now();
  return KRETO_MAKER_NAME " " + moment.date.text() + " " + moment.timeText();
}

// Null when the package settings file cannot be made.
std::shared_ptr<TIniFile> openForAccess(const std::string& path) {
  if (hasReported && isPackageSettings(path) && !fileExists(path)) return nullptr;
  std::shared_ptr<TIniFile> file = INI_KORISTI(path);
  if (!file) {
    hasReported = reportOnceDepth > 0;
    showSettingsError(path, "Stop :: nema fajla");
  }
  return file;
}

}  // namespace

std::string packageSettingsPath() { return environment::inProgramFolder("LEDRANOV.INI"); }

void INI_WRITE(Opt<std::string_view> type, Opt<std::string_view> section, Opt<std::string_view> key,
               const Value& value, Opt<std::string> file) {
  const Routine routine;
  const KeyType* const keyType = findKeyType(type);
  Value written = value.isNil() ? Value(makerStamp()) : value;
  if (keyType && written.type() != keyType->type) {
    failWrongType("argument 4", describe(keyType->type), value);
  }

  const std::shared_ptr<TIniFile> ini = openForAccess(orPackageSettings(std::move(file)));
  if (!ini) return;
  if (!keyType) return showSettingsError("Upis u INI fajl - Nešto debelo nije u redu", "INI_WRITE");

  if (written.isNumber()) written = truncate(written.asNumber());
  memvar::assign(keyType->variable, written);
  const std::string_view sectionName = section.value_or(kDefaultSection);
  const std::string_view keyName = key.value_or(kDefaultKey);
  const bool stored = written.isLogical()
                          ? ini->WriteBool(sectionName, keyName, written.asLogical())
                          : ini->WriteString(sectionName, keyName, toText(written));
  if (!stored) reportUnsavedSettings(ini->FileName);
}

Value INI_READ(Opt<std::string_view> type, Opt<std::string_view> section, Opt<std::string_view> key,
               Opt<std::string> file) {
  const Routine routine;
  const std::shared_ptr<TIniFile> ini = openForAccess(orPackageSettings(std::move(file)));
  if (!ini) return NIL;
  const KeyType* const keyType = findKeyType(type);
  if (!keyType) {
    showSettingsError("Čitanje iz INI fajla - Nešto debelo nije u redu", "INI_READ");
    return NIL;
  }

  const std::string_view sectionName = section.value_or(kDefaultSection);
  const std::string_view keyName = key.value_or(kDefaultKey);
  const Value value = keyType->type == Type::Text ? Value(ini->ReadString(sectionName, keyName))
                      : keyType->type == Type::Number
                          ? Value(ini->ReadInteger(sectionName, keyName))
                          : Value(ini->ReadBool(sectionName, keyName));
  memvar::assign(keyType->variable, value);
  return value;
}

std::shared_ptr<TIniFile> INI_KORISTI(Opt<std::string> file) {
  const Routine routine;
  const auto ini = std::make_shared<TIniFile>(orPackageSettings(std::move(file)));
  const std::string& path = ini->FileName;
  if (fileExists(profilePath(path))) return ini;

  if (isPackageSettings(path)) {
    writeFactorySettings();
  } else {
    ini->WriteString(kOriginSection, "inifile", path);
  }
  if (fileExists(profilePath(path))) return ini;
  showSettingsError(join({"INI fajl", path, " "}, kCrLf), "Ne postoji fajl:");
  return isPackageSettings(path) ? nullptr : ini;
}

std::shared_ptr<TIniFile> INI_OTVORI(Opt<std::string> file) {
  const Routine routine;
  const std::string path = orPackageSettings(std::move(file));
  if (fileExists(profilePath(path))) return std::make_shared<TIniFile>(path);
  showSettingsError(join({"INI fajl", path, "NE POSTOJI."}, kCrLf), "LEDRANOV.INI");
  return nullptr;
}

void showSettingsError(std::string text, std::string title) {
  showSystemBox({.text = std::move(text),
                 .title = std::move(title),
                 .icon = SystemBox::Icon::Stop,
                 .style = SystemBox::kDefaultDesktop});
}

void reportUnsavedSettings(Opt<std::string> file) {
  if (reportOnceDepth > 0 && std::exchange(hasReportedUnsaved, true)) return;
  showSettingsError(orPackageSettings(std::move(file)), "Stop :: upis u fajl nije uspeo");
}

ReportOnce::ReportOnce() { ++reportOnceDepth; }

ReportOnce::~ReportOnce() {
  if (--reportOnceDepth > 0) return;
  hasReported = false;
  hasReportedUnsaved = false;
}

}  // namespace kreto::settings
