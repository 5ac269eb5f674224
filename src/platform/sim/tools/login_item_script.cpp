#include "platform/sim/tools/login_item_script.h"

#include <cctype>
#include <cstddef>
#include <initializer_list>

#include "base/ascii_case.h"

namespace wrenfold::sim {
namespace {

struct Token {
  enum class Kind { word, literal, open, close } kind;
  std::string text;
};

// AppleScript also delimits text with curly quotes; a literal holding one is refused rather
// than guessing where the language would end it.
bool holdsCurlyQuote(std::string_view text) {
  return text.find("\u201C") != std::string_view::npos ||
         text.find("\u201D") != std::string_view::npos;
}

std::optional<char> escaped(char c) {
  switch (c) {
    case '"':
    case '\\':
      return c;
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    default:
      return std::nullopt;
  }
}

// Reads the literal whose opening quote is at `at`; moves `at` past its closing quote.
std::optional<std::string> readLiteral(std::string_view script, std::size_t& at) {
  std::string text;
  for (++at; at < script.size(); ++at) {
    if (script[at] == '"') {
      ++at;
      return holdsCurlyQuote(text) ? std::nullopt : std::optional(text);
    }
    if (script[at] != '\\') {
      text += script[at];
      continue;
    }
    const auto c = ++at < script.size() ? escaped(script[at]) : std::nullopt;
    if (!c) {
      return std::nullopt;
    }
    text += *c;
  }
  return std::nullopt;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<std::vector<Token>> tokenize(std::string_view script) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < script.size()) {
    const char c = script[at];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++at;
    } else if (c == '(' || c == ')') {
      tokens.push_back({c == '(' ? Token::Kind::open : Token::Kind::close, {}});
      ++at;
    } else if (c == '"') {
      auto literal = readLiteral(script, at);
      if (!literal) {
        return std::nullopt;
      }
      tokens.push_back({Token::Kind::literal, std::move(*literal)});
    } else if (isWordCharacter(c)) {
      const std::size_t start = at;
      while (at < script.size() && isWordCharacter(script[at])) {
        ++at;
      }
      tokens.push_back({Token::Kind::word, std::string(script.substr(start, at - start))});
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// Walks the tokens against the one script form; keywords are compared without regard to case,
// as AppleScript compiles them.
class ScriptMatcher {
 public:
  explicit ScriptMatcher(const std::vector<Token>& tokens) : tokens_(tokens) {}

  bool words(std::initializer_list<std::string_view> expected) {
    for (const auto word : expected) {
      if (!atKind(Token::Kind::word) || !equalsIgnoringAsciiCase(tokens_[at_].text, word)) {
        return false;
      }
      ++at_;
    }
    return true;
  }
  std::optional<std::string> literal() {
    return next(Token::Kind::literal) ? std::optional(tokens_[at_ - 1].text) : std::nullopt;
  }
  bool punctuation(Token::Kind kind) { return next(kind); }
  bool atEnd() const { return at_ == tokens_.size(); }

 private:
  bool atKind(Token::Kind kind) const { return at_ < tokens_.size() && tokens_[at_].kind == kind; }
  bool next(Token::Kind kind) {
    if (!atKind(kind)) {
      return false;
    }
    ++at_;
    return true;
  }

  const std::vector<Token>& tokens_;
  std::size_t at_ = 0;
};

std::optional<std::vector<std::string>> matchNames(ScriptMatcher& matcher) {
  std::vector<std::string> names;
  do {
    if (!matcher.words({"name", "is"})) {
      return std::nullopt;
    }
    auto name = matcher.literal();
    if (!name) {
      return std::nullopt;
    }
    names.push_back(std::move(*name));
  } while (matcher.words({"or"}));
  return names;
}

}  // namespace

std::optional<std::vector<std::string>> parseLoginItemDeleteScript(std::string_view script) {
  const auto tokens = tokenize(script);
  if (!tokens) {
    return std::nullopt;
  }
  ScriptMatcher matcher(*tokens);
  if (!matcher.words({"tell", "application"})) {
    return std::nullopt;
  }
  const auto application = matcher.literal();
  if (!application || !equalsIgnoringAsciiCase(*application, "System Events") ||
      !matcher.words({"to", "delete"}) || !matcher.punctuation(Token::Kind::open) ||
      !matcher.words({"every", "login", "item", "whose"})) {
    return std::nullopt;
  }
  auto names = matchNames(matcher);
  if (!names || !matcher.punctuation(Token::Kind::close) || !matcher.atEnd()) {
    return std::nullopt;
  }
  return names;
}

}  // namespace wrenfold::sim
