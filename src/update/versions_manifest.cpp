#include "update/versions_manifest.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace wrenfold {
namespace {

using nlohmann::json;

// Distinguishes a key that is absent from one whose value is not a string.
struct StringField {
  bool valid = true;
  std::optional<std::string> value;
};

StringField stringField(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return {};
  if (!found->is_string()) return {false, std::nullopt};
  return {true, found->get<std::string>()};
}

std::optional<std::string> requiredString(const json& object, const char* key) {
  StringField field = stringField(object, key);
  return field.valid ? std::move(field.value) : std::nullopt;
}

bool isDigest(const std::string& text) {
  return text.size() == 64 &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::optional<ReleaseInfo> decodeRelease(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto version = requiredString(entry, "version");
  auto notes = requiredString(entry, "notes");
  auto downloadURL = requiredString(entry, "downloadURL");
  StringField pageURL = stringField(entry, "pageURL");
  StringField sha256 = stringField(entry, "sha256");
  if (!version || !notes || !downloadURL || !pageURL.valid || !sha256.valid ||
      (sha256.value && !isDigest(*sha256.value))) {
    return std::nullopt;
  }
  return ReleaseInfo{std::move(*version), std::move(*notes), std::move(*downloadURL),
                     std::move(pageURL.value), std::move(sha256.value)};
}

}  // namespace

std::optional<ReleaseManifest> decodeVersionsManifest(std::string_view text) {
  const json document = json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  StringField updatedAt = stringField(document, "updatedAt");
  const auto products = document.find("products");
  if (!updatedAt.valid || products == document.end() || !products->is_object()) {
    return std::nullopt;
  }
  ReleaseManifest manifest{std::move(updatedAt.value), {}};
  for (const auto& [productId, entry] : products->items()) {
    auto release = decodeRelease(entry);
    if (!release) return std::nullopt;
    manifest.products.emplace(productId, std::move(*release));
  }
  return manifest;
}

}  // namespace wrenfold
