#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wrenfold {

// The maker's host, serving the release manifest, the download endpoint and the product pages.
inline constexpr std::string_view kDefaultUpdateBaseURL = "https://updates.wrenfold.app";

// Where a launch may point the checks instead, as an http or https URL.
inline constexpr std::string_view kUpdateBaseURLVariable = "WRENFOLD_UPDATE_BASE_URL";

// The addresses of the maker's host for one product. The base carries no trailing "/".
class UpdateEndpoints {
 public:
  UpdateEndpoints(std::string baseURL, std::string productId);

  const std::string& baseURL() const { return baseURL_; }
  // The release manifest's two locations, in the order they are tried.
  std::array<std::string, 2> manifestURLs() const;
  // The current release's archive, as the maker serves it without a manifest.
  std::string downloadEndpointURL() const;
  // The product's page, and the same page scrolled to its downloads.
  std::string productPageURL() const;
  std::string downloadsPageURL() const;

 private:
  std::string baseURL_;
  std::string productId_;
};

// `candidate` as a base URL: without trailing "/", and only when it is an http or https URL;
// otherwise the built-in default.
std::string updateBaseURLOrDefault(std::string_view candidate);

}  // namespace wrenfold
