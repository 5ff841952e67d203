// The least that a program with windows does at its start: it loads user32 and gdi32.

#include <windows.h>

int main() { return GetDoubleClickTime() && GetStockObject(WHITE_BRUSH) ? 0 : 1; }
