#include "common/entry_point.h"

#include "common/function_table.h"

namespace kreto {

Value callEntryPoint(EntryPoint entryPoint, Arguments arguments) {
  Call call{.arguments = arguments};
  entryPoint(call);
  return std::move(call.result);
}

Value Export::call(Arguments arguments, std::source_location where) const {
  const CallSite site(where);
  return callEntryPoint(entryPoint_, arguments);
}

ExportRegistration::ExportRegistration(const char* name, EntryPoint entryPoint) : name_(name) {
  const Block code(
      [entryPoint](Arguments arguments) { return callEntryPoint(entryPoint, arguments); });
  registerFunction(name, code, FunctionKind::Export);
}

ExportRegistration::~ExportRegistration() { unregisterFunction(name_); }

}  // namespace kreto
