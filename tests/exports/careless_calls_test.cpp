// Calls every export that shows nothing and ends nothing the way a careless host would.

#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include <algorithm>
#include <cstdio>

namespace kreto::test {
namespace {

// KRETO_EXPORTS applies the macro to its names, and the comma after #NAME separates the entries:
// FONT_NAME becomes "FONT_NAME", in the array below. The list of names therefore follows the
// library's own.
#define NAME_OF(NAME) #NAME,
constexpr const char* kExports[] = {KRETO_EXPORTS(NAME_OF)};

// Exports that are looked up but not called here. The compiler joins the literals into one text
// before it is split, so a line followed by another needs its blank at the end; without it,
// JBR_TEST and ALERTBOX would become one name that matches nothing, and both would be called.
const std::vector<std::string> kShowOrEnd = split(
    "QUIT_QUIT PREKID TEST_USERNAME_COMPUTERNAME C__SIFRA GDE_FILE KOPIRAJ XBOX_AUTOR "
    "KRETODLL_VERZIJA X_INFO JBR_TEST "
    "ALERTBOX C__GRESKA C__PORUKA C__PROCITAJ C__NEDA C__NATPIS MESSAGE_ERROR MESSAGE_MESSAGE "
    "MESSAGE_READ MESSAGE_YESNO PRG_LINE NO_PROGRAM LOCKED_DBF C_NATPIS C_PORUKA C_GRESKA "
    "C_UPOZORENJE C_PROCITAJ C_IZBOR F_ND SERVICEBOX EC_P EC_CEKAJ PROGRES1 ZV_ABOUTBOX "
    "ZV_ABOUTBOX_PROGRAM ZV_ABOUTBOX_AUTOR ZV_PROGRAM1 ZV_AUTOR1 ZV_LICENCA1 "
    "INI_READ INI_WRITE INI_KORISTI INI_OTVORI KONTROLISI___STOPE VIDI___STOPE PDV_STOPE_PROPIS "
    "ZADAJ___STOPE C_ZADAJ CFG_EDITOR_CHECKBOX CFG_PRINTER_CHECKBOX CFG_ZIPDRAJV_CHECKBOX "
    "GLAVNICFG_ZIPDRAJV "
    "CREATE_SERVER_SADRZAJ S_NET C_NET FIELD_INFO STOP LOKACIJA_PROGRAMA_DATABASE "
    "LOKACIJA_POSLOVNE_GODINE EXEDLL_VERZIJE "
    "PAPIR POZADINA VERZIJAA X_VERZIA VIDI VIDI_MEMO CENTAR ZADAJ ZADAJO C_P C_CEKAJ C_K C_DOK "
    "GLISTA GLISTAB GLISTAE DAT_DOK DAT_STOP "
    "UPUTSTVO STAMPA_1 D_STAMPA STAMPAJGA UPUTSTVO1 XLISTAJ LISTAJ LIST_INI PREGLED_STAMPA_IZLAZ "
    "PREGLED_STAMPA_STAMPA_IZLAZ VIDIGA WORD_WRAP PRINTERPS FONT_DIALOG C_POPFONT "
    "START_EXE_PROGRAMA RUN__SHELL START_DLL_PROGRAMA TEST_STARTUJ_EXE "
    "HTTP_PREUZMI_ZADNJU_VERZIJU_PROGRAMA RUNSHELL_ADMIN1 RUNSHELL_ADMIN2 RUNSHELL_ADMIN3",
    " ");

// Passes the same value in all count places. A normal return is fine whatever it gives; an error
// is fine if it names the operation that failed.
void expectResultOrNamedError(const char* name, const Value& value, size_t count) {
  std::vector<Argument> arguments(count, Argument(value));
  if (const Opt<Error> error = attempt([&] { callFunction(name, Arguments(arguments)); })) {
    EXPECT_NE(error->operation, "") << name << " with " << value << ": " << error->description;
  }
}

TEST(Exports, GiveAResultOrANamedErrorWhateverTheyArePassed) {
  // With no argument once, and with eight values both alone and fifteen times over, an export gets
  // 1 + 8 * 2 = 17 calls.
  constexpr size_t kMoreThanAnyTakes = 15;
  const Value values[] = {"?",     -7.5,         true,       Date(2024, 2, 29),
                          Array(), block([] {}), TINIFILE(), Array{Array{NIL}, "a"}};
  for (const char* name : kExports) {
    ASSERT_TRUE(findFunction(name)) << name;
    if (std::ranges::count(kShowOrEnd, name) > 0) continue;
    // After a crash or a box, the last line of the output names the culprit.
    std::puts(name);
    // Text still in the buffer would be lost if the next call ended the process.
    std::fflush(stdout);
    expectResultOrNamedError(name, NIL, 0);
    for (const Value& value : values) {
      expectResultOrNamedError(name, value, 1);
      expectResultOrNamedError(name, value, kMoreThanAnyTakes);
    }
  }
}

}  // namespace
}  // namespace kreto::test
