#pragma once

#include <memory>

#include "platform/login_item.h"
#include "platform/sim/simulated_mac.h"

namespace wrenfold::sim {

// The program's own login item. Registering needs the program's service to be known to the
// system ("not found" stays so); an item waiting for the user's approval keeps waiting.
class SimLoginItem final : public LoginItem {
 public:
  explicit SimLoginItem(std::shared_ptr<SimulatedMac> mac);

  LoginItemStatus status() override;
  bool registerItem() override;
  // Fails when nothing is registered.
  bool unregisterItem() override;

 private:
  std::shared_ptr<SimulatedMac> mac_;
};

}  // namespace wrenfold::sim
