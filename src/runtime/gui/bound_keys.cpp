#include "runtime/gui/bound_keys.h"

#include <map>
#include <mutex>
#include <utility>

namespace kreto::gui {
namespace {

struct Bindings {
  std::mutex mutex;
  std::map<Key, Opt<Block>> blocks;
};

Bindings& bindings() {
  static auto& state = *new Bindings;
  return state;
}

}  // namespace

Opt<Block> boundBlock(Key key) {
  const std::scoped_lock lock(bindings().mutex);
  const auto found = bindings().blocks.find(key);
  return found == bindings().blocks.end() ? Opt<Block>() : found->second;
}

Opt<Block> bindKey(Key key, Opt<Block> code) {
  const std::scoped_lock lock(bindings().mutex);
  return std::exchange(bindings().blocks[key], std::move(code));
}

}  // namespace kreto::gui
