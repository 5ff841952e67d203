// VERAREDIVOD.DLL: a library of the package, whose function a program calls with
// START_DLL_PROGRAMA("VERAREDIVOD.DLL", "FUNKCIJATAVO", "any text").

#include <kreto/kreto.h>

using namespace kreto;

namespace add_on {

void FUNKCIJATAVO(const std::string& parameters) {
  const Routine routine;
  C__PORUKA("Biblioteka je pozvana sa parametrom:;" + parameters, "VERAREDIVOD");
}

KRETO_DEFINE_EXPORT(FUNKCIJATAVO)

}  // namespace add_on
