/*
 * Keeps the events of all threads in one list under a mutex and ties it to each thread's Windows
 * message loop. A request for an event first lets Windows deliver messages, whose handlers may
 * post, and then looks for the first event that the calling thread may take. If there is none,
 * `appEvent` registers the thread as a sleeper and waits for a post, a message or the deadline.
 * Exceptions are kept per thread and leave through the same delivery step.
 */
#include "runtime/gui/event_queue.h"

#include <windows.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <vector>

#include "runtime/gui/window.h"
#include "runtime/system/keyboard.h"

namespace kreto::gui {
namespace {

class Queue {
 public:
  void post(AppEvent event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(std::move(event));
    // Every sleeper is woken, whoever the event is for; a thread that finds nothing to take goes
    // round the loop in `appEvent` and sleeps again.
    for (const DWORD thread : sleepers_) PostThreadMessageW(thread, WM_NULL, 0, 0);
  }

  Opt<AppEvent> peek() {
    const std::scoped_lock lock(mutex_);
    const auto next = firstOfThisThread();
    return next == events_.end() ? Opt<AppEvent>() : *next;
  }

  Opt<AppEvent> take() {
    // Declared before the lock, so it is destroyed after the unlock: the event that `last_` gives
    // up may be the last holder of an object.
    AppEvent replaced;
    const std::scoped_lock lock(mutex_);
    const auto next = firstOfThisThread();
    if (next == events_.end()) return {};
    replaced = std::exchange(last_, std::move(*next));
    events_.erase(next);
    return last_;
  }

  AppEvent last() {
    const std::scoped_lock lock(mutex_);
    return last_;
  }

  /// Until an event is posted, Windows has a message or the time is up.
  void sleep(DWORD milliseconds) {
    {
      const std::scoped_lock lock(mutex_);
      // Checked and registered under one lock, or an event posted in between would wake nobody.
      if (firstOfThisThread() != events_.end()) return;
      sleepers_.push_back(GetCurrentThreadId());
    }
    // With MWMO_INPUTAVAILABLE a message that arrived before this call ends the wait too.
    MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    const std::scoped_lock lock(mutex_);
    std::erase(sleepers_, GetCurrentThreadId());
  }

  template <class Predicate>
  void dropIf(Predicate isDropped) {
    // Destroyed outside the lock, since a parameter may be the last holder of any object.
    std::list<AppEvent> dropped;
    const std::scoped_lock lock(mutex_);
    for (auto next = events_.begin(); next != events_.end();) {
      const auto event = next++;
      if (isDropped(*event)) dropped.splice(dropped.end(), events_, event);
    }
  }

 private:
  std::list<AppEvent>::iterator firstOfThisThread() {
    return std::ranges::find_if(events_, [](const AppEvent& event) {
      return !event.target || !event.target->belongsToOtherThread();
    });
  }

  std::mutex mutex_;
  std::list<AppEvent> events_;
  std::vector<DWORD> sleepers_;
  AppEvent last_;
};

Queue& queue() {
  static auto& instance = []() -> Queue& {
    onClearTypeAhead([] {
      queue().dropIf([](const AppEvent& event) { return event.code == Event::Keyboard; });
    });
    return *new Queue;
  }();
  return instance;
}

thread_local std::exception_ptr* keptException = nullptr;

void throwKeptException() {
  // Emptied before the throw, so the exception comes out once.
  const std::unique_ptr<std::exception_ptr> kept(std::exchange(keptException, nullptr));
  if (kept) std::rethrow_exception(*kept);
}

/// Lets Windows deliver messages until one of them leaves an event. The rest stay with Windows, so
/// a key typed ahead goes to the part that has the focus once the keys before it are handled.
bool deliverUntilEvent() {
  for (MSG message;;) {
    throwKeptException();
    if (queue().peek()) return true;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  throwKeptException();
  return queue().peek().has_value();
}

}  // namespace

void AppEvent::dispatch() const {
  if (target) target->handleEvent(code, first, second);
}

void postAppEvent(AppEvent event) {
  if (event.code != Event::None) queue().post(std::move(event));
}

AppEvent appEvent(Opt<Hundredths> limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit.value_or(Hundredths(0));
  for (;;) {
    deliverUntilEvent();
    if (auto event = queue().take()) return std::move(*event);
    // Rounded up: with 0.4 ms left the thread sleeps for 1 ms instead of giving up early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (limit && left.count() <= 0) return {};
    queue().sleep(limit ? static_cast<DWORD>(left.count()) : INFINITE);
  }
}

AppEvent nextAppEvent() {
  deliverUntilEvent();
  return queue().peek().value_or(AppEvent());
}

AppEvent lastAppEvent() { return queue().last(); }

// Events that the handlers post for this thread are dispatched as well. If another thread takes an
// event without a target between the two calls, an empty one is dispatched, which does nothing.
void dispatchWaitingEvents() {
  while (deliverUntilEvent()) queue().take().value_or(AppEvent()).dispatch();
}

void dropEventsOf(const XbpWindow& part) {
  queue().dropIf([&](const AppEvent& event) { return event.target.get() == &part; });
}

void throwFromEventLoop(std::exception_ptr exception) {
  // The first exception wins; later ones are dropped until it has been thrown.
  if (!keptException) keptException = new std::exception_ptr(std::move(exception));
}

}  // namespace kreto::gui
