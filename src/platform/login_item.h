#pragma once

namespace wrenfold {

enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// SMAppService.mainAppService: whether this program starts at login.
class LoginItem {
 public:
  virtual ~LoginItem() = default;
  virtual LoginItemStatus status() = 0;
  virtual bool registerItem() = 0;
  virtual bool unregisterItem() = 0;
};

}  // namespace wrenfold
