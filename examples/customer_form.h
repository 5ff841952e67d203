#pragma once

#include <kreto/kreto.h>

#include <string>

namespace sample {

/// Shows the form for one customer: a new one, or the one whose code is typed. Gives the name of
/// the customer that has been stored, if any.
kreto::Opt<std::string> editCustomer();

}  // namespace sample
