#pragma once

namespace wrenfold {

enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// SMAppService.mainAppService: whether this program starts at login. Called on the main thread
// only; each call waits briefly for the system's answer.
class LoginItem {
 public:
  virtual ~LoginItem() = default;
  // notFound when the system does not know the program's service; register fails then.
  [[nodiscard]] virtual LoginItemStatus status() = 0;
  // Whether the system took the request. An item may then still wait for the user's approval in
  // System Settings (requiresApproval), so only status() says whether it starts at login.
  virtual bool registerItem() = 0;
  // False when nothing was registered.
  virtual bool unregisterItem() = 0;
};

}  // namespace wrenfold
