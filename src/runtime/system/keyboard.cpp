#include "runtime/system/keyboard.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "runtime/system/handle.h"
#include "runtime/system/key_press.h"
#include "runtime/system/painting.h"

namespace kreto {
namespace {

using Clock = std::chrono::steady_clock;

struct TypeAhead {
  std::mutex mutex;
  std::deque<Key> keys;
  std::vector<void (*)()> otherQueues;
  const OwnedHandle keyAdded = own(CreateEventW(nullptr, FALSE, FALSE, nullptr));
};

TypeAhead& typeAhead() {
  static auto& state = *new TypeAhead;
  return state;
}

/// Empty when the program has no console.
OwnedHandle openConsoleInput() {
  return own(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
}

Key takeStuffedKey() {
  TypeAhead& state = typeAhead();
  const std::scoped_lock lock(state.mutex);
  if (state.keys.empty()) return Key::None;
  const Key key = state.keys.front();
  state.keys.pop_front();
  return key;
}

Key takeConsoleKey(HANDLE console) {
  INPUT_RECORD record;
  DWORD count = 0;
  while (GetNumberOfConsoleInputEvents(console, &count) && count > 0 &&
         ReadConsoleInputW(console, &record, 1, &count)) {
    if (record.EventType != KEY_EVENT) continue;
    const Key key = keyOfConsoleEvent(record.Event.KeyEvent);
    if (key == Key::None) continue;
    for (int i = 1; i < record.Event.KeyEvent.wRepeatCount; ++i) stuffKey(key);
    return key;
  }
  return Key::None;
}

Key takeWindowKey() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    TranslateMessage(&message);
    if (const Key key = keyOfMessage(message.message, message.wParam); key != Key::None) return key;
  }
  return Key::None;
}

Key takeKey(HANDLE console) {
  Key key = takeStuffedKey();
  if (key == Key::None && console) key = takeConsoleKey(console);
  return key != Key::None ? key : takeWindowKey();
}

DWORD millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<DWORD>(std::clamp<std::int64_t>(left.count(), 0, INFINITE - 1));
}

}  // namespace

void stuffKey(Key key) {
  if (key == Key::None) return;
  TypeAhead& state = typeAhead();
  const std::scoped_lock lock(state.mutex);
  state.keys.push_back(key);
  SetEvent(state.keyAdded.get());
}

Key waitForKey(Opt<Hundredths> limit) {
  const Clock::time_point deadline = Clock::now() + limit.value_or(Hundredths::zero());
  const OwnedHandle console = openConsoleInput();
  const HANDLE signals[] = {typeAhead().keyAdded.get(), console.get()};
  for (;;) {
    paintWindows();
    if (const Key key = takeKey(console.get()); key != Key::None) return key;
    const DWORD timeout = limit ? millisecondsUntil(deadline) : INFINITE;
    if (timeout == 0) return Key::None;
    MsgWaitForMultipleObjects(console ? 2 : 1, signals, FALSE, timeout,
                              QS_KEY | QS_POSTMESSAGE | QS_PAINT | QS_SENDMESSAGE);
  }
}

void clearTypeAhead() {
  if (const OwnedHandle console = openConsoleInput()) FlushConsoleInputBuffer(console.get());
  while (takeWindowKey() != Key::None) {
  }

  TypeAhead& state = typeAhead();
  std::unique_lock lock(state.mutex);
  state.keys.clear();
  const auto otherQueues = state.otherQueues;
  lock.unlock();
  for (const auto dropKeys : otherQueues) dropKeys();
}

void onClearTypeAhead(void (*dropKeys)()) {
  TypeAhead& state = typeAhead();
  const std::scoped_lock lock(state.mutex);
  state.otherQueues.push_back(dropKeys);
}

}  // namespace kreto
