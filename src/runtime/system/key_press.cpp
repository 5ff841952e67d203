#include "runtime/system/key_press.h"

#include "common/text.h"

namespace kreto {
namespace {

/// What Windows types for Ctrl+Backspace.
constexpr wchar_t kRubOut = 0x7F;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  Key addedTo(Key key) const {
    return key | (shift ? Key::Shift : Key::None) | (ctrl ? Key::Ctrl : Key::None) |
           (alt ? Key::Alt : Key::None);
  }
};

Modifiers modifiersOfThread() {
  const auto isDown = [](int virtualKey) { return GetKeyState(virtualKey) < 0; };
  return {.shift = isDown(VK_SHIFT), .ctrl = isDown(VK_CONTROL), .alt = isDown(VK_MENU)};
}

Key keyWithoutCharacter(unsigned virtualKey, Modifiers modifiers) {
  if (virtualKey == VK_TAB && modifiers.ctrl) return modifiers.addedTo(Key::Tab);
  const bool isReported = (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) ||
                          (virtualKey >= VK_F1 && virtualKey <= VK_F24) ||
                          virtualKey == VK_INSERT || virtualKey == VK_DELETE;
  if (!isReported) return Key::None;
  return modifiers.addedTo(Key::Virtual | Key{static_cast<int>(virtualKey)});
}

Key keyOfCharacter(wchar_t wide, Modifiers modifiers) {
  const char character = fromWide(wide);
  if (toWide(character) != wide) return Key::None;
  if (wide == kRubOut) return Key::Ctrl | characterKey(character);
  if (characterKey(character) == Key::Tab && modifiers.shift) return Key::Shift | Key::Tab;
  // Ctrl and Alt together are AltGr, which only selects a character.
  if (modifiers.alt && !modifiers.ctrl) return Key::Alt | characterKey(upper(character));
  return characterKey(character);
}

}  // namespace

Key keyOfMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return keyWithoutCharacter(static_cast<unsigned>(wParam), modifiersOfThread());
    case WM_CHAR:
      return keyOfCharacter(static_cast<wchar_t>(wParam), {.shift = modifiersOfThread().shift});
    case WM_SYSCHAR:
      return keyOfCharacter(static_cast<wchar_t>(wParam), {.alt = true});
    default:
      return Key::None;
  }
}

Key keyOfConsoleEvent(const KEY_EVENT_RECORD& event) {
  const wchar_t character = event.uChar.UnicodeChar;
  if (!event.bKeyDown) {
    // A code entered on the number pad arrives with the release of Alt.
    return event.wVirtualKeyCode == VK_MENU ? keyOfCharacter(character, {}) : Key::None;
  }
  const DWORD state = event.dwControlKeyState;
  const Modifiers modifiers{.shift = (state & SHIFT_PRESSED) != 0,
                            .ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0,
                            .alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0};
  return character != 0 ? keyOfCharacter(character, modifiers)
                        : keyWithoutCharacter(event.wVirtualKeyCode, modifiers);
}

}  // namespace kreto
