#include "messages/tones.h"

#include <initializer_list>

#include "runtime/system/tone.h"

namespace kreto::messages {
namespace {

struct Note {
  int hertz;
  int ticks;
};

constexpr int kShort = 1;
constexpr int kLong = 3;

void play(std::initializer_list<Note> notes) {
  for (const Note& note : notes) tone(note.hertz, note.ticks);
}

}  // namespace

void TON_PORUKE() { play({{1000, kShort}, {1250, kShort}, {1500, kShort}}); }

void TON_GRESKE() { play({{3000, kLong}, {2000, kShort}}); }

void TON_CEKAJ() { play({{1000, kShort}, {1000, kShort}, {1000, kLong}}); }

}  // namespace kreto::messages
