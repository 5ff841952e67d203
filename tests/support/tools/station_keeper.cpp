// Stays on a station from its start to its end. Without it Wine would close the desktop after each
// program, and the next one could meet it half closed.

#include <windows.h>

#include <cstdio>

int main() {
  GetDesktopWindow();
  std::puts("ready");
  std::fflush(stdout);
  Sleep(INFINITE);
}
