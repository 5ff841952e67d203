// A host that starts up and ends.

#include <kreto/kreto.h>

using namespace kreto;

int main() {
  memvar::setPublic("P_DATUM", Date(2024, 1, 1));
  memvar::setPublic("DECIMAL", 2);
  BAZA();
}
