/*
 * Sets the date, decimals and version before `BAZA`, and takes the firm's name and year only after
 * `DB_PUT`.
 */
#include "start_up.h"

#include <kreto/kreto.h>
#include <kreto/system.h>

using namespace kreto;

void sample::startUp() {
  const Routine routine;
  memvar::setPublic("P_DATUM", today());
  memvar::setPublic("DECIMAL", 2);
  memvar::setPublic("VER", "1.0");
  BAZA();

  DB_PUT();
  memvar::setPublic("P_NAZIV", memvar::get("DB_naziv"));
  memvar::setPublic("Godina_Rada", Number::parse(memvar::get<std::string>("DB_godina")));
}
