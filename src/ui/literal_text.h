#pragma once

#include <QString>
#include <string_view>

namespace wrenfold {

// Text for a button or menu entry shown as written: Qt reads a single "&" there as the mark of
// a keyboard shortcut and drops it, so "DAW & Audio" would lose its ampersand.
inline QString literalText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace wrenfold
