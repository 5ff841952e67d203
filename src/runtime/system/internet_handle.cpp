#include "runtime/system/internet_handle.h"

#include "runtime/system/windows_internet.h"

namespace kreto {

void CloseInternetHandle::operator()(void* handle) const {
  KRETO_WININET(InternetCloseHandle)(handle);
}

}  // namespace kreto
