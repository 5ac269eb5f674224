#include "cli/control_escaping_buffer.h"

#include <cstdio>

namespace wrenfold {
namespace {

constexpr unsigned char kC1Lead = 0xC2;

bool isC0Control(unsigned char byte) {
  return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

}  // namespace

ControlEscapingBuffer::~ControlEscapingBuffer() { sync(); }

void ControlEscapingBuffer::put(const char* text) {
  for (; *text; ++text) target_.sputc(*text);
}

void ControlEscapingBuffer::flushLead() {
  if (leadHeld_) target_.sputc(static_cast<char>(kC1Lead));
  leadHeld_ = false;
}

ControlEscapingBuffer::int_type ControlEscapingBuffer::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof()))
    return traits_type::not_eof(character);
  const auto byte = static_cast<unsigned char>(traits_type::to_char_type(character));
  char escape[8];
  if (leadHeld_ && byte >= 0x80 && byte <= 0x9F) {
    leadHeld_ = false;
    std::snprintf(escape, sizeof escape, "\\u%04x", byte);
    put(escape);
    return character;
  }
  flushLead();
  if (byte == kC1Lead) {
    leadHeld_ = true;
  } else if (isC0Control(byte)) {
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    put(escape);
  } else {
    target_.sputc(static_cast<char>(byte));
  }
  return character;
}

int ControlEscapingBuffer::sync() {
  flushLead();
  return target_.pubsync();
}

}  // namespace wrenfold
