#include "platform/sim/date_pattern.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace wrenfold::sim {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct LocalTime {
  int year = 1970;
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int weekday = 4;  // 0 is Sunday
  int hour = 0;     // 0 to 23
  int minute = 0;
  int second = 0;
};

LocalTime localTimeOf(std::int64_t localSeconds) {
  // Floor division, so that times before 1970 fall on the right day.
  std::int64_t days = localSeconds / kSecondsPerDay;
  if (localSeconds % kSecondsPerDay < 0) --days;
  const std::int64_t secondOfDay = localSeconds - days * kSecondsPerDay;

  const std::chrono::sys_days date{std::chrono::days{days}};
  const std::chrono::year_month_day calendar{date};
  LocalTime time;
  time.year = static_cast<int>(calendar.year());
  time.month = static_cast<int>(static_cast<unsigned>(calendar.month()));
  time.day = static_cast<int>(static_cast<unsigned>(calendar.day()));
  time.weekday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.second = static_cast<int>(secondOfDay % 60);
  return time;
}

std::string padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// Abbreviated (1 to 3 letters), wide (4), narrow (5) or short (6) form of a name.
std::string nameForm(std::string_view name, std::size_t count) {
  if (count == 4) return std::string(name);
  if (count == 5) return std::string(name.substr(0, 1));
  if (count == 6) return std::string(name.substr(0, 2));
  return std::string(name.substr(0, 3));
}

std::string monthField(int month, std::size_t count) {
  if (count <= 2) return padded(month, count);
  return nameForm(kMonthNames[static_cast<std::size_t>(month - 1)], count);
}

std::string yearField(int year, std::size_t count) {
  if (count == 2) return padded(year % 100, 2);
  return padded(year, count);
}

bool isPatternLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string field(const LocalTime& time, char letter, std::size_t count) {
  switch (letter) {
    case 'E':
      return nameForm(kWeekdayNames[static_cast<std::size_t>(time.weekday)], count);
    case 'M':
    case 'L':
      return monthField(time.month, count);
    case 'd':
      return padded(time.day, count);
    case 'y':
      return yearField(time.year, count);
    case 'h':
      return padded(time.hour % 12 == 0 ? 12 : time.hour % 12, count);
    case 'H':
      return padded(time.hour, count);
    case 'm':
      return padded(time.minute, count);
    case 's':
      return padded(time.second, count);
    case 'a':
      return time.hour < 12 ? "AM" : "PM";
    default:
      return std::string(count, letter);
  }
}

// Copies the quoted text that starts after the opening quote at `at`; returns where the pattern
// continues. An unterminated quote runs to the end.
std::size_t appendQuoted(std::string_view pattern, std::size_t at, std::string& out) {
  std::size_t i = at + 1;
  if (i < pattern.size() && pattern[i] == '\'') {
    out += '\'';
    return i + 1;
  }
  while (i < pattern.size()) {
    if (pattern[i] != '\'') {
      out += pattern[i++];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      out += '\'';
      i += 2;
      continue;
    }
    return i + 1;
  }
  return i;
}

}  // namespace

std::string formatDatePattern(std::int64_t localSeconds, std::string_view pattern) {
  const LocalTime time = localTimeOf(localSeconds);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      i = appendQuoted(pattern, i, out);
      continue;
    }
    if (!isPatternLetter(c)) {
      out += c;
      ++i;
      continue;
    }
    std::size_t count = 1;
    while (i + count < pattern.size() && pattern[i + count] == c) ++count;
    out += field(time, c, count);
    i += count;
  }
  return out;
}

}  // namespace wrenfold::sim
