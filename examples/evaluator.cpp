// KRETOEVAL.EXE: prints the value of each expression on its command line. The variables that one
// expression assigns are there for the next.

#include <kreto/kreto.h>
#include <kreto/system.h>

using namespace kreto;

int wmain(int count, wchar_t** arguments) {
  // Loading the library enters its functions in the table that expressions call by name.
  const Library library("KRETO.DLL");
  setErrorDisplay([](const Error& error) { printErrorLine(error.text()); });

  for (int i = 1; i < count; ++i) {
    printLine(toText(Expression(fromWide(arguments[i])).evaluate()));
  }
  endProgram();
}
