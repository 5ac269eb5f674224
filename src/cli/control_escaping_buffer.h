#pragma once

#include <ostream>
#include <streambuf>

namespace wrenfold {

// Passes text on with every control character written out as an escape ("\x1b", "\u009b"), so
// that names and texts from the Mac or from files can never steer the terminal: C0 controls but
// the line feed and the tab, DEL, and the C1 controls as UTF-8 encodes them. JSON output is left
// as it is, since its encoder escapes them already.
class ControlEscapingBuffer final : public std::streambuf {
 public:
  explicit ControlEscapingBuffer(std::streambuf& target) : target_(target) {}
  ~ControlEscapingBuffer() override;

 protected:
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  void put(const char* text);
  void flushLead();

  std::streambuf& target_;
  bool leadHeld_ = false;  // 0xC2 seen: the next byte decides whether a C1 control follows
};

// Puts a ControlEscapingBuffer in front of the stream's buffer for as long as it lives.
class EscapedStream {
 public:
  explicit EscapedStream(std::ostream& stream)
      : stream_(stream), original_(*stream.rdbuf()), escaping_(original_) {
    stream_.rdbuf(&escaping_);
  }
  ~EscapedStream() {
    stream_.flush();
    stream_.rdbuf(&original_);
  }
  EscapedStream(const EscapedStream&) = delete;
  EscapedStream& operator=(const EscapedStream&) = delete;

 private:
  std::ostream& stream_;
  std::streambuf& original_;
  ControlEscapingBuffer escaping_;
};

}  // namespace wrenfold
