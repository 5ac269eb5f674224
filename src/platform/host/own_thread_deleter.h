#pragma once

#include <memory>

class QObject;

namespace wrenfold::host {

// Deletes a QObject on the thread it belongs to: at once when called there, otherwise through
// that thread's event loop. The last owner of a host service can be work running on another
// thread, and Qt objects must not die under their own thread's feet.
struct OwnThreadDeleter {
  void operator()(QObject* object) const;
};

template <typename T>
using OwnThreadPtr = std::unique_ptr<T, OwnThreadDeleter>;

}  // namespace wrenfold::host
