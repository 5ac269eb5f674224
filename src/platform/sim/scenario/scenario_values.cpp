#include "platform/sim/scenario/scenario_values.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/sim/files/mac_root.h"

namespace wrenfold::sim {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::optional<int> hexDigit(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
  if (text.size() % 2 != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t index = 0; index < text.size(); index += 2) {
    const auto high = hexDigit(text[index]);
    const auto low = hexDigit(text[index + 1]);
    if (!high || !low) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<std::uint8_t>(*high * 16 + *low));
  }
  return bytes;
}

std::string toHex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kHexDigits[byte / 16];
    text += kHexDigits[byte % 16];
  }
  return text;
}

}  // namespace

Rgba readColor(const JsonValue& value) {
  const std::string text = value.string();
  const auto bytes =
      text.starts_with('#') ? fromHex(std::string_view(text).substr(1)) : std::nullopt;
  if (!bytes || (bytes->size() != 3 && bytes->size() != 4)) {
    value.refuse("expected a colour written \"#rrggbb\" or \"#rrggbbaa\", found \"" + text + "\"");
  }
  const std::uint8_t alpha = bytes->size() == 4 ? (*bytes)[3] : 255;
  return Rgba{(*bytes)[0], (*bytes)[1], (*bytes)[2], alpha};
}

Json writeColor(Rgba color) {
  std::vector<std::uint8_t> bytes{color.r, color.g, color.b};
  if (color.a != 255) {
    bytes.push_back(color.a);
  }
  return std::string("#").append(toHex(bytes));
}

Point readPoint(const JsonValue& value) {
  JsonObject object(value);
  Point point;
  point.x = object.require("x").number();
  point.y = object.require("y").number();
  object.finish();
  return point;
}

Json writePoint(Point point) { return Json{{"x", point.x}, {"y", point.y}}; }

Size readSize(const JsonValue& value) {
  JsonObject object(value);
  Size size;
  size.width = object.require("width").number();
  size.height = object.require("height").number();
  object.finish();
  return size;
}

Json writeSize(Size size) { return Json{{"width", size.width}, {"height", size.height}}; }

PreferenceValue readPreferenceValue(const JsonValue& value) {
  const Json& json = value.json();
  if (json.is_boolean()) {
    return json.get<bool>();
  }
  if (json.is_number_float()) {
    return json.get<double>();
  }
  if (json.is_number()) {
    return value.integer<std::int64_t>();
  }
  if (json.is_string()) {
    return json.get<std::string>();
  }
  value.refuse("expected a boolean, number or string as a preference value");
}

Json writePreferenceValue(const PreferenceValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

Image readImage(const JsonValue& value) {
  JsonObject object(value);
  Image image;
  image.pixelWidth = object.require("pixelWidth").integer<int>();
  image.pixelHeight = object.require("pixelHeight").integer<int>();
  object.read("pointWidth", image.pointWidth);
  object.read("pointHeight", image.pointHeight);
  const JsonValue pixels = object.require("rgba");
  const auto bytes = fromHex(pixels.string());
  if (image.pixelWidth < 0 || image.pixelHeight < 0) {
    object.refuse("an image cannot have a negative size");
  }
  const auto expected =
      static_cast<std::size_t>(image.pixelWidth) * static_cast<std::size_t>(image.pixelHeight) * 4;
  if (!bytes || bytes->size() != expected) {
    pixels.refuse("expected " + std::to_string(expected) +
                  " bytes of RGBA pixels written in hexadecimal");
  }
  image.rgba = *bytes;
  object.finish();
  return image;
}

Json writeImage(const Image& image) {
  return Json{{"pixelWidth", image.pixelWidth},
              {"pixelHeight", image.pixelHeight},
              {"pointWidth", image.pointWidth},
              {"pointHeight", image.pointHeight},
              {"rgba", toHex(image.rgba)}};
}

std::string readMacPath(const JsonValue& value, const std::string& home) {
  std::string path = value.string();
  if (path == "~" || path.starts_with("~/")) {
    path = home + path.substr(1);
  }
  const auto normalized = normalizeMacPath(path);
  if (!normalized) {
    value.refuse("expected an absolute Mac path that stays inside \"/\", found \"" +
                 value.string() + "\"");
  }
  return *normalized;
}

}  // namespace wrenfold::sim
