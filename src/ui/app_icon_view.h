#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "store/wrenfold_store.h"

namespace wrenfold {

// A running application's icon, `size` points square with rounded corners; a process without
// an icon worth drawing shows `fallbackSymbol` in cyan on a faint tile instead.
class AppIconView : public QWidget {
 public:
  AppIconView(std::shared_ptr<WrenfoldStore> store, std::int32_t pid, std::string fallbackSymbol,
              double size, QWidget* parent = nullptr);

  // Whether the application's own icon is drawn, rather than the symbol.
  bool showsApplicationIcon() const { return !icon_.isNull(); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string fallbackSymbol_;
  double size_;
  QPixmap icon_;
};

}  // namespace wrenfold
