#pragma once

namespace kreto {

/// A key as windows and the text screen report it. A character key has its code in code page 1250
/// (Ctrl+A to Ctrl+Z are 1 to 26); any other key is `Virtual` plus its Windows key number.
/// Modifiers are added with `|`: `Key::Ctrl | Key::Left`.
enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Esc = 27,
  Space = 32,

  Virtual = 0x10000,
  PageUp = Virtual + 0x21,
  PageDown,
  End,
  Home,
  Left,
  Up,
  Right,
  Down,
  Insert = Virtual + 0x2D,
  Delete,
  F1 = Virtual + 0x70,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,

  Shift = 0x20000,
  Alt = 0x40000,
  Ctrl = 0x80000,
};

constexpr Key operator|(Key a, Key b) { return Key{static_cast<int>(a) | static_cast<int>(b)}; }

constexpr Key characterKey(char character) { return Key{static_cast<unsigned char>(character)}; }

/// Ctrl with a letter from 'A' to 'Z'.
constexpr Key controlKey(char letter) { return Key{letter - 'A' + 1}; }

/// Whether the key types a character that can be shown.
constexpr bool isPrintable(Key key) { return key >= Key::Space && key <= characterKey('\xFF'); }

}  // namespace kreto
