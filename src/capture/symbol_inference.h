#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

// What an item is drawn as when it has no picture, and which Control Center module it is.
struct InferredSymbol {
  std::string symbol;     // a system symbol image name
  std::string shortText;  // drawn on or instead of the symbol; may be empty
  std::optional<std::string> ccKey;
  friend bool operator==(const InferredSymbol&, const InferredSymbol&) = default;
};

// What an application's name and bundle identifier tell of its items: the same for each of
// them, so a scan works it out once per application.
class ApplicationClues {
 public:
  ApplicationClues(std::string_view appName, std::string_view bundleId);

  // The first recognition row with a clue on the application that holds; the number of rows
  // when there is none.
  std::size_t firstRowHolding() const { return firstRowHolding_; }

 private:
  std::size_t firstRowHolding_;
};

// Recognises an item by its application name, bundle identifier, Accessibility title and
// description (compared lower-cased) and its width in points. `clockText` is the clock
// module's short text: the current date and time as the clock shows it, formatted once per
// scan by the caller so that this stays a pure function.
InferredSymbol inferSymbolAndShortText(std::string_view appName, std::string_view bundleId,
                                       std::string_view title, std::string_view desc, double width,
                                       std::string_view clockText);

// The same, for an item of the application `app` was worked out for.
InferredSymbol inferSymbolAndShortText(const ApplicationClues& app, std::string_view title,
                                       std::string_view desc, double width,
                                       std::string_view clockText);

}  // namespace wrenfold
