#pragma once

#include <string>

namespace wrenfold::testing {

// A manifest with one product entry, its keys as given (a JSON object's members).
inline std::string manifestWith(const std::string& productId, const std::string& entryMembers) {
  return R"({"updatedAt": "2026-12-01T10:00:00Z", "products": {")" + productId + R"(": {)" +
         entryMembers + "}}}";
}

inline std::string releaseMembers(const std::string& version,
                                  const std::string& downloadURL = "https://d.example/w.zip") {
  return R"("version": ")" + version + R"(", "notes": "Sharper icons.", "downloadURL": ")" +
         downloadURL + R"(")";
}

}  // namespace wrenfold::testing
