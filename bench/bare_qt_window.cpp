#include <QApplication>
#include <QWidget>
#include <cstring>

#include "first_paint_report.h"

// The baseline of the whole-process figures: a Qt Widgets window with nothing in it. It says when
// its first frame is painted and ends then, or with "--stay" keeps running to be measured.
int main(int argc, char** argv) {
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.resize(800, 600);
  wrenfold::reportFirstPaint(
      "first frame", [&window](QWidget* painted) { return painted == &window; }, !stay);
  window.show();
  return QApplication::exec();
}
