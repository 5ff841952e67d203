#pragma once

#include <windows.h>
#include <wininet.h>

#include "runtime/system/internet_handle.h"
#include "runtime/system/library.h"

/// A function of Windows' internet library: `KRETO_WININET(InternetReadFile)(...)`.
#define KRETO_WININET(FUNCTION) KRETO_LAZY("wininet.dll", FUNCTION)
