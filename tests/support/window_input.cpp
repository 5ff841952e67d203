// Real keys and clicks, and knowing when a window has taken them.

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "support/encoding.h"
#include "support/files.h"
#include "support/probe.h"
#include "support/wait.h"
#include "support/window.h"

namespace kreto::test {
namespace {

// A program may take a key and then wait, without reading messages, for the user's next move.
constexpr ULONGLONG kBusyLimitMs = 10'000;

HWND rootOf(const Window& window) {
  return GetAncestor(static_cast<HWND>(window.handle()), GA_ROOT);
}
DWORD threadOf(HWND window) { return GetWindowThreadProcessId(window, nullptr); }

/// The windows behind a system box take input again only a moment after it has gone.
BOOL CALLBACK findsNone(HWND window, LPARAM) {
  return !IsWindowVisible(window) || !IsWindowEnabled(window);
}

void waitUntilItsProgramTakesInput(HWND root) {
  waitUntil(
      [&] {
        return IsWindowEnabled(root) || !IsWindowVisible(root) ||
               !EnumThreadWindows(threadOf(root), findsNone, 0);
      },
      "a window that takes input");
}

bool isWow64(HANDLE process) {
  BOOL wow64 = FALSE;
  return IsWow64Process(process, &wow64) && wow64;
}

/// Whether the program of the window has this program's word size; Wine's console has 64 bits.
bool sharesWordSize(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (!process) return true;
  const bool same = isWow64(process) == isWow64(GetCurrentProcess());
  CloseHandle(process);
  return same;
}

/// The probe's hooks in threads of this program's word size.
class OwnHooks {
 public:
  OwnHooks() : library_(LoadLibraryW(toUtf16(tools("KRETO_TOOLS") + "TEST_PROBE.DLL").c_str())) {
    if (!library_) abandonTest("TEST_PROBE.DLL cannot be loaded");
    onMessage_ =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_, "onMessage")));
    if (!onMessage_) abandonTest("TEST_PROBE.DLL has no hook");
  }
  HHOOK hook(DWORD thread) {
    return SetWindowsHookExW(WH_GETMESSAGE, onMessage_, library_, thread);
  }
  void unhook(HHOOK hook) { UnhookWindowsHookEx(hook); }

  static std::string tools(const char* variable) { return environmentVariable(variable) + "\\"; }

 private:
  HMODULE library_;
  HOOKPROC onMessage_;
};

/// The probe's hooks in threads of the other word size, set by PROBE_HOOKS.EXE of that size.
class ForeignHooks {
 public:
  ForeignHooks() {
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    HANDLE theirInput, theirOutput;
    if (!CreatePipe(&theirInput, &input_, &inherited, 0) ||
        !CreatePipe(&output_, &theirOutput, &inherited, 0)) {
      abandonTest("no pipe for PROBE_HOOKS.EXE");
    }
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{.cb = sizeof start,
                       .dwFlags = STARTF_USESTDHANDLES,
                       .hStdInput = theirInput,
                       .hStdOutput = theirOutput,
                       .hStdError = GetStdHandle(STD_ERROR_HANDLE)};
    PROCESS_INFORMATION started;
    std::wstring command =
        L"\"" + toUtf16(OwnHooks::tools("KRETO_OTHER_TOOLS") + "PROBE_HOOKS.EXE") + L"\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &start, &started)) {
      abandonTest("PROBE_HOOKS.EXE of the other word size does not start");
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    CloseHandle(theirInput);
    CloseHandle(theirOutput);
  }

  HHOOK hook(DWORD thread) {
    return reinterpret_cast<HHOOK>(ask("hook " + std::to_string(thread)));
  }
  void unhook(HHOOK hook) { ask("unhook " + std::to_string(reinterpret_cast<UINT_PTR>(hook))); }

 private:
  UINT_PTR ask(const std::string& line) {
    const std::lock_guard lock(mutex_);
    const std::string sent = line + "\n";
    DWORD count = 0;
    std::string answer;
    char character = 0;
    if (!WriteFile(input_, sent.data(), sent.size(), &count, nullptr)) {
      abandonTest("PROBE_HOOKS.EXE has ended");
    }
    while (ReadFile(output_, &character, 1, &count, nullptr) && count && character != '\n') {
      answer += character;
    }
    if (character != '\n') abandonTest("PROBE_HOOKS.EXE has ended");
    return std::stoull(answer);
  }

  std::mutex mutex_;
  HANDLE input_;
  HANDLE output_;
};

/// A number to send along with a message, and the news that the window's thread has taken it.
class Ticket {
 public:
  explicit Ticket(HWND window) {
    static std::atomic<WORD> count;
    number_ = GetCurrentProcessId() << 16 | ++count;
    event_ = probe::openEvent(number_);
    if (const DWORD thread = threadOf(window)) {
      if (sharesWordSize(window)) {
        hook_ = ownHooks().hook(thread);
      } else {
        foreign_ = true;
        hook_ = foreignHooks().hook(thread);
      }
    }
  }
  Ticket(const Ticket&) = delete;
  ~Ticket() {
    if (hook_ && foreign_) foreignHooks().unhook(hook_);
    if (hook_ && !foreign_) ownHooks().unhook(hook_);
    CloseHandle(event_);
  }

  ULONG_PTR number() const { return number_; }
  bool taken() const { return WaitForSingleObject(event_, 5) == WAIT_OBJECT_0; }

 private:
  static OwnHooks& ownHooks() {
    static OwnHooks hooks;
    return hooks;
  }
  static ForeignHooks& foreignHooks() {
    static ForeignHooks hooks;
    return hooks;
  }

  ULONG_PTR number_;
  HANDLE event_;
  HHOOK hook_ = nullptr;
  bool foreign_ = false;
};

/// The last event carries the ticket. It may never arrive if an earlier one closes the window or
/// brings another program to the front.
void send(HWND root, std::vector<INPUT> events) {
  const DWORD thread = threadOf(root);
  const bool wasInFront = threadOf(GetForegroundWindow()) == thread;
  const bool deaf = !IsWindowEnabled(root);
  const Ticket ticket(root);
  INPUT& last = events.back();
  (last.type == INPUT_MOUSE ? last.mi.dwExtraInfo : last.ki.dwExtraInfo) = ticket.number();
  if (SendInput(events.size(), events.data(), sizeof(INPUT)) != events.size()) {
    abandonTest("SendInput failed");
  }
  if (deaf || thread == GetCurrentThreadId()) return;

  const ULONGLONG limit = GetTickCount64() + kBusyLimitMs;
  while (!ticket.taken()) {
    const DWORD front = threadOf(GetForegroundWindow());
    if (!IsWindowVisible(root) || (wasInFront && front && front != thread)) return;
    if (GetTickCount64() > limit) return;
  }
  // Answered only when the thread asks for its next message, so the last one has been handled.
  SendMessageTimeoutW(root, WM_NULL, 0, 0, SMTO_NORMAL, kBusyLimitMs, nullptr);
}

INPUT keyEvent(WORD virtualKey) {
  const bool extended = virtualKey >= VK_PRIOR && virtualKey <= VK_DELETE;
  return {.type = INPUT_KEYBOARD,
          .ki = {.wVk = virtualKey,
                 .wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
                 .dwFlags = extended ? DWORD{KEYEVENTF_EXTENDEDKEY} : 0}};
}

bool has(Key key, Key part) { return static_cast<int>(key) & static_cast<int>(part); }

/// The keys to hold down, in order. A letter that the keyboard lacks is sent as Unicode.
std::vector<INPUT> chord(Key key) {
  const char code = static_cast<char>(key);
  INPUT main = keyEvent(static_cast<BYTE>(code));
  const bool ownKey = code == VK_BACK || code == VK_TAB || code == VK_RETURN || code == VK_ESCAPE;
  if (has(key, Key::Virtual) || ownKey) {
    // Its code is its key number.
  } else if (code >= 1 && code <= 26) {
    main = keyEvent('A' + code - 1);
    key = key | Key::Ctrl;
  } else if (const SHORT place = code > 0 ? VkKeyScanW(code) : -1; HIBYTE(place) <= 1) {
    main = keyEvent(LOBYTE(place));
    if (HIBYTE(place) && !has(key, Key::Ctrl | Key::Alt)) key = key | Key::Shift;
  } else {
    main.ki = {.wScan = toUtf16({&code, 1})[0], .dwFlags = KEYEVENTF_UNICODE};
  }

  std::vector<INPUT> keys;
  if (has(key, Key::Ctrl)) keys.push_back(keyEvent(VK_CONTROL));
  if (has(key, Key::Alt)) keys.push_back(keyEvent(VK_MENU));
  if (has(key, Key::Shift)) keys.push_back(keyEvent(VK_SHIFT));
  keys.push_back(main);
  return keys;
}

/// Wine's console window drops Unicode input, so such a letter goes straight into its input buffer.
void typeIntoConsole(HWND console, wchar_t letter) {
  if (console != GetConsoleWindow()) abandonTest("only ASCII can be typed into a foreign console");
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  for (const BOOL down : {TRUE, FALSE}) {
    const INPUT_RECORD record{
        KEY_EVENT, {.KeyEvent = {.bKeyDown = down, .wRepeatCount = 1, .uChar = {letter}}}};
    DWORD written = 0;
    WriteConsoleInputW(input, &record, 1, &written);
  }
  CloseHandle(input);
}

/// The display echoes a move of the pointer to the window a moment later. Waiting for that echo
/// keeps it from landing between the events of a click, where it would count as dragging.
void movePointer(const Window& window, int x, int y) {
  const Bounds area = window.clientRect();
  SetCursorPos(area.left + x, area.top + y);
  // Only the display can answer this. Reading a pixel instead can deadlock Xlib while the window's
  // thread loads its pointer.
  BOOL unused;
  for (int roundTrip = 0; roundTrip < 2; ++roundTrip) {
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &unused, 0);
  }
  GetQueueStatus(QS_ALLINPUT);
  window.waitUntilReady();
}

/// Events at points of a client area. Each gesture is dated well after the one before, so that two
/// clicks never make a double click by chance.
class Gesture {
 public:
  Gesture(const Window& window, int startX, int startY)
      : root_(rootOf(window)), area_(window.clientRect()) {
    static std::atomic<DWORD> lead;
    if (!window.visible()) abandonTest("a click on a window that is not there");
    waitUntilItsProgramTakesInput(root_);
    movePointer(window, startX, startY);
    time_ = GetTickCount() + (lead += 2 * GetDoubleClickTime());
  }

  Gesture& at(int x, int y, DWORD action = 0) {
    const auto scaled = [](int place, int size) { return (place * 0x10000 + size - 1) / size; };
    events_.push_back({.type = INPUT_MOUSE,
                       .mi = {.dx = scaled(area_.left + x, GetSystemMetrics(SM_CXSCREEN)),
                              .dy = scaled(area_.top + y, GetSystemMetrics(SM_CYSCREEN)),
                              .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | action,
                              .time = time_}});
    return *this;
  }

  Gesture& click(int x, int y, MouseButton button = MouseButton::Left) {
    const bool left = button == MouseButton::Left;
    return at(x, y, left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN)
        .at(x, y, left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
  }

  Gesture& perform() {
    send(root_, std::exchange(events_, {}));
    return *this;
  }

 private:
  HWND root_;
  Bounds area_;
  DWORD time_;
  std::vector<INPUT> events_;
};

}  // namespace

void Window::pressKey(Key key) const {
  if (!visible()) abandonTest("a key for a window that is not there");
  waitUntilItsProgramTakesInput(rootOf(*this));
  // Keys that follow one which opened a box are meant for that box.
  if (IsWindowEnabled(rootOf(*this))) activate();
  std::vector<INPUT> events = chord(key);
  if ((events.back().ki.dwFlags & KEYEVENTF_UNICODE) && className() == "WineConsoleClass") {
    return typeIntoConsole(rootOf(*this), events.back().ki.wScan);
  }
  for (std::size_t held = events.size(); held-- > 0;) {
    events.push_back(events[held]);
    events.back().ki.dwFlags |= KEYEVENTF_KEYUP;
  }
  send(rootOf(*this), events);
}

void Window::type(const std::string& text) const {
  for (const char character : text) pressKey(characterKey(character));
}

void Window::click(MouseButton button) const {
  const Bounds area = clientRect();
  click(area.width / 2, area.height / 2, button);
}

void Window::click(int x, int y, MouseButton button) const {
  Gesture(*this, x, y).click(x, y, button).perform();
}

void Window::doubleClick(int x, int y) const {
  Gesture(*this, x, y).click(x, y).perform().click(x, y).perform();
}

void Window::drag(int fromX, int fromY, int toX, int toY) const {
  Gesture(*this, fromX, fromY)
      .at(fromX, fromY, MOUSEEVENTF_LEFTDOWN)
      .at(toX, toY)
      .at(toX, toY, MOUSEEVENTF_LEFTUP)
      .perform();
}

void Window::hover(int x, int y) const { movePointer(*this, x, y); }

void Window::activate() const {
  if (active()) return;
  SetForegroundWindow(rootOf(*this));
  waitUntilReady();
  waitUntil([&] { return active() || !visible(); }, "\"" + title() + "\" to come to the front");
}

void Window::close() const {
  PostMessageW(rootOf(*this), WM_SYSCOMMAND, SC_CLOSE, 0);
  waitUntilReady();
}

void Window::waitUntilReady() const {
  const HWND root = rootOf(*this);
  if (!root || threadOf(root) == GetCurrentThreadId()) return;
  const Ticket ticket(root);
  PostMessageW(root, probe::message(), ticket.number(), 0);
  waitUntil([&] { return ticket.taken() || !IsWindowVisible(root); },
            "\"" + title() + "\" to read its messages");
}

}  // namespace kreto::test
