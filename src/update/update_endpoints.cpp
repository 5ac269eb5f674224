#include "update/update_endpoints.h"

#include <utility>

#include "model/url_text.h"

namespace wrenfold {

UpdateEndpoints::UpdateEndpoints(std::string baseURL, std::string productId)
    : baseURL_(std::move(baseURL)), productId_(std::move(productId)) {}

std::array<std::string, 2> UpdateEndpoints::manifestURLs() const {
  return {baseURL_ + "/releases/versions.json", baseURL_ + "/api/releases/versions"};
}

std::string UpdateEndpoints::downloadEndpointURL() const {
  return baseURL_ + "/api/download?platform=" + productId_ + "-zip";
}

std::string UpdateEndpoints::productPageURL() const { return baseURL_ + "/" + productId_; }

std::string UpdateEndpoints::downloadsPageURL() const { return productPageURL() + "#downloads"; }

std::string updateBaseURLOrDefault(std::string_view candidate) {
  while (candidate.ends_with('/')) candidate.remove_suffix(1);
  const bool usable =
      isWebURL(candidate) && candidate.find_first_of("?#") == std::string_view::npos;
  return std::string(usable ? candidate : kDefaultUpdateBaseURL);
}

}  // namespace wrenfold
