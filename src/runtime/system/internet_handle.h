#pragma once

#include <memory>

namespace kreto {

struct CloseInternetHandle {
  void operator()(void* handle) const;
};

/// Owns a handle of Windows' internet library: a session, a connection, a request or a file.
using InternetHandle = std::unique_ptr<void, CloseInternetHandle>;

}  // namespace kreto
