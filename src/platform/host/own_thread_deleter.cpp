#include "platform/host/own_thread_deleter.h"

#include <QObject>
#include <QThread>

namespace wrenfold::host {

void OwnThreadDeleter::operator()(QObject* object) const {
  if (object->thread() == QThread::currentThread()) {
    delete object;
    return;
  }
  object->deleteLater();
}

}  // namespace wrenfold::host
