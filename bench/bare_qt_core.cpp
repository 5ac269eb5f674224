#include <QCoreApplication>
#include <QTimer>

// The baseline of the command figures: a Qt program without windows that starts, runs its event
// loop once and exits.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return QCoreApplication::exec();
}
