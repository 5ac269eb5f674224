#include "platform/sim/files/binary_list_check.h"

#include <optional>
#include <vector>

namespace wrenfold::sim {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;

enum Kind : unsigned {
  kInteger = 0x1,
  kAsciiString = 0x5,
  kUtf16String = 0x6,
  kArray = 0xA,
  kSet = 0xC,
  kDictionary = 0xD
};

// A big-endian unsigned number of `width` bytes at `offset`, when it lies inside `bytes`.
std::optional<std::uint64_t> bigEndian(std::string_view bytes, std::uint64_t offset,
                                       std::uint64_t width) {
  if (width == 0 || width > 8 || offset > bytes.size() || bytes.size() - offset < width) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (std::uint64_t index = 0; index < width; ++index) {
    value = value << 8 | static_cast<unsigned char>(bytes[offset + index]);
  }
  return value;
}

struct Trailer {
  std::uint64_t offsetSize = 0;
  std::uint64_t referenceSize = 0;
  std::uint64_t objectCount = 0;
  std::uint64_t topObject = 0;
  std::uint64_t tableOffset = 0;
};

std::optional<Trailer> readTrailer(std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kTrailerSize) return std::nullopt;
  const std::uint64_t at = bytes.size() - kTrailerSize;
  const Trailer trailer{*bigEndian(bytes, at + 6, 1), *bigEndian(bytes, at + 7, 1),
                        *bigEndian(bytes, at + 8, 8), *bigEndian(bytes, at + 16, 8),
                        *bigEndian(bytes, at + 24, 8)};
  const bool fits = trailer.offsetSize >= 1 && trailer.offsetSize <= 8 &&
                    trailer.referenceSize >= 1 && trailer.referenceSize <= 8 &&
                    trailer.tableOffset <= at && trailer.topObject < trailer.objectCount &&
                    trailer.objectCount <= (at - trailer.tableOffset) / trailer.offsetSize;
  return fits ? std::optional(trailer) : std::nullopt;
}

// Where the `count` units of `unitSize` bytes of the object at `offset` start: right after its
// marker when the count fits the marker's low nibble, else after the integer object that holds it.
std::optional<std::uint64_t> unitsStart(std::string_view bytes, std::uint64_t offset,
                                        std::uint64_t unitSize, std::uint64_t& count) {
  count = *bigEndian(bytes, offset, 1) & 0xF;
  std::uint64_t start = offset + 1;
  if (count == 0xF) {
    const auto marker = bigEndian(bytes, start, 1);
    if (!marker || *marker >> 4 != kInteger || (*marker & 0xF) > 3) return std::nullopt;
    const std::uint64_t width = std::uint64_t{1} << (*marker & 0xF);
    const auto extended = bigEndian(bytes, start + 1, width);
    if (!extended) return std::nullopt;
    count = *extended;
    start += 1 + width;
  }
  if (start > bytes.size() || count > (bytes.size() - start) / unitSize) return std::nullopt;
  return start;
}

bool holdsNulUnit(std::string_view units, std::uint64_t unitSize) {
  for (std::uint64_t at = 0; at < units.size(); at += unitSize) {
    if (units.substr(at, unitSize).find_first_not_of('\0') == std::string_view::npos) return true;
  }
  return false;
}

class Walk {
 public:
  Walk(std::string_view bytes, Trailer trailer, BinaryListLimits limits)
      : bytes_(bytes),
        trailer_(trailer),
        limits_(limits),
        state_(trailer.objectCount, kUnseen),
        nodes_(trailer.objectCount, 0) {}

  // Depth first without recursion, so that the check itself never runs out of stack.
  bool fromTop() {
    if (!enter(trailer_.topObject)) return false;
    while (!path_.empty()) {
      Frame& frame = path_.back();
      if (frame.next == frame.children.size()) {
        if (!leave()) return false;
        continue;
      }
      const std::uint64_t child = frame.children[frame.next++];
      if (state_[child] == kOpen) return false;
      if (state_[child] == kDone) {
        if (!addNodes(frame, nodes_[child])) return false;
        continue;
      }
      if (path_.size() > limits_.depth || !enter(child)) return false;
    }
    return true;
  }

 private:
  enum State : unsigned char { kUnseen, kOpen, kDone };
  struct Frame {
    std::uint64_t object = 0;
    std::vector<std::uint64_t> children;
    std::size_t next = 0;
    std::uint64_t nodes = 1;
  };

  bool enter(std::uint64_t object) {
    const auto offset =
        bigEndian(bytes_, trailer_.tableOffset + object * trailer_.offsetSize, trailer_.offsetSize);
    const auto marker = offset ? bigEndian(bytes_, *offset, 1) : std::nullopt;
    if (!marker) return false;
    Frame frame{object, {}, 0, 1};
    if (!readObject(*offset, *marker >> 4, frame.children)) return false;
    state_[object] = kOpen;
    path_.push_back(std::move(frame));
    return true;
  }

  bool leave() {
    const Frame done = std::move(path_.back());
    path_.pop_back();
    state_[done.object] = kDone;
    nodes_[done.object] = done.nodes;
    return path_.empty() ? done.nodes <= limits_.nodes : addNodes(path_.back(), done.nodes);
  }

  bool addNodes(Frame& frame, std::uint64_t nodes) {
    frame.nodes += nodes;
    return frame.nodes <= limits_.nodes;
  }

  // False when the object cannot be read or is a string with a NUL; a container's references go
  // to `children`, a dictionary's keys before its values.
  bool readObject(std::uint64_t offset, std::uint64_t kind,
                  std::vector<std::uint64_t>& children) const {
    if (kind == kAsciiString || kind == kUtf16String) {
      const std::uint64_t unitSize = kind == kAsciiString ? 1 : 2;
      std::uint64_t count = 0;
      const auto start = unitsStart(bytes_, offset, unitSize, count);
      return start && !holdsNulUnit(bytes_.substr(*start, count * unitSize), unitSize);
    }
    if (kind != kArray && kind != kSet && kind != kDictionary) return true;
    std::uint64_t count = 0;
    const std::uint64_t references = kind == kDictionary ? 2 : 1;
    const auto start = unitsStart(bytes_, offset, trailer_.referenceSize * references, count);
    if (!start) return false;
    for (std::uint64_t index = 0; index < count * references; ++index) {
      const std::uint64_t child =
          *bigEndian(bytes_, *start + index * trailer_.referenceSize, trailer_.referenceSize);
      if (child >= trailer_.objectCount) return false;
      children.push_back(child);
    }
    return true;
  }

  std::string_view bytes_;
  Trailer trailer_;
  BinaryListLimits limits_;
  std::vector<State> state_;
  std::vector<std::uint64_t> nodes_;
  std::vector<Frame> path_;
};

}  // namespace

bool isSafeBinaryList(std::string_view bytes, BinaryListLimits limits) {
  const auto trailer = readTrailer(bytes);
  return trailer && Walk(bytes, *trailer, limits).fromTop();
}

}  // namespace wrenfold::sim
