#include "ui/on_menu_bar_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "ui/elided_label.h"
#include "ui/item_badge.h"
#include "ui/menu_bar_colors.h"
#include "ui/menu_bar_item_context_menu_content.h"
#include "ui/state_badge.h"
#include "ui/studio_derived_values.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr char kOwnBundleId[] = "com.emberline.wrenfold";
constexpr char kUserSwitcherKey[] = "UserSwitcher";
constexpr double kIconHeight = 20.0;
constexpr int kHandleSize = 13;

QLabel* handle(bool fixed, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(symbolPixmap(fixed ? "lock.fill" : "line.3.horizontal", kHandleSize,
                                studio_style::kSecondaryText, parent->devicePixelRatioF()));
  label->setFixedWidth(16);
  label->setToolTip(fixed ? QStringLiteral("Anchored right") : QString());
  return label;
}

}  // namespace

std::string onMenuBarRowCaption(const MenuBarItemFields& item, int index, bool fixed) {
  std::string caption = std::to_string(static_cast<long long>(item.width)) + " pt wide · ";
  if (fixed) return caption + "Anchored right";
  if (index == 0) return caption + "Rightmost slot";
  return caption + "Drag row or click ↑/↓ to reorder";
}

OnMenuBarRow::OnMenuBarRow(std::shared_ptr<WrenfoldStore> store, MenuBarItemRecord item, int index,
                           Look look, QWidget* parent)
    : ItemContextRow(std::move(store), std::move(item), parent),
      fixed_(isFixedRightSystemItem(item_)),
      slot_(studio_style::makeCaption({}, this)),
      caption_(nullptr),
      movedBadge_(nullptr) {
  setFixedHeight(static_cast<int>(kColumnRowHeight));
  slot_->setFixedWidth(18);
  slot_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->setSpacing(6);
  layout->addWidget(handle(fixed_, this));
  layout->addWidget(slot_);
  layout->addWidget(new ItemBadge(
      item_, false, kIconHeight, [this] { store_->setSelectedItemId(item_->id); }, this));
  layout->addWidget(makeIdentity(), 1);
  addButtons();
  setPlace(index, look);
}

void OnMenuBarRow::takeRecord(MenuBarItemRecord item) {
  ItemContextRow::takeRecord(std::move(item));
  itemMenu_->setItem(item_);
}

void OnMenuBarRow::setPlace(int index, Look look) {
  slot_->setText(QString::number(index + 1));
  caption_->setFullText(QString::fromStdString(onMenuBarRowCaption(item_.fields(), index, fixed_)));
  movedBadge_->setVisible(look.moved);
  if (look != look_) update();
  look_ = look;
}

QWidget* OnMenuBarRow::makeIdentity() {
  auto* identity = new QWidget(this);
  identity->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* nameLine = new QHBoxLayout;
  nameLine->setSpacing(5);
  auto* name = new ElidedLabel(identity);
  name->setProperty("strong", true);
  name->setFullText(QString::fromStdString(displayLabel(item_)));
  nameLine->addWidget(name);
  if (item_->bundleId == kOwnBundleId) {
    nameLine->addWidget(new StateBadge(QStringLiteral("My App"), studio_style::kBlue, identity));
  }
  movedBadge_ = new StateBadge(QStringLiteral("MOVED"), menu_bar_colors::kOrange, identity);
  nameLine->addWidget(movedBadge_);
  nameLine->addStretch(1);

  caption_ = new ElidedLabel(identity);
  caption_->setProperty("caption", true);
  auto* lines = new QVBoxLayout(identity);
  lines->setContentsMargins(0, 2, 0, 2);
  lines->setSpacing(0);
  lines->addLayout(nameLine);
  lines->addWidget(caption_);
  return identity;
}

void OnMenuBarRow::addButtons() {
  auto* layout = static_cast<QHBoxLayout*>(this->layout());
  QToolButton* up = studio_style::makeSymbolButton(
      "arrow.up", QStringLiteral("Move toward #1 Rightmost slot (Move Right on Bar)"), this);
  QToolButton* down =
      studio_style::makeSymbolButton("arrow.down", QStringLiteral("Move leftward on Bar"), this);
  QToolButton* pin =
      studio_style::makeSymbolButton("pin", QStringLiteral("Pin to #1 Rightmost prime slot"), this);
  QPushButton* hideButton = studio_style::makeCompactButton(QStringLiteral("Hide"), {}, this);
  hideButton->setToolTip(QStringLiteral("Hide from Menu Bar (moves to Right Column)"));
  QPushButton* open = studio_style::makeCompactButton(QStringLiteral("Open"), {}, this);
  QToolButton* menu = studio_style::makeSymbolButton(
      "ellipsis.circle",
      QStringLiteral("Right-click or click here for Why in Menu Bar, System Settings, Holistic "
                     "Disable, or Uninstall"),
      this);
  itemMenu_ = new MenuBarItemContextMenuContent(store_, item_, menu);
  menu->setMenu(itemMenu_);
  menu->setPopupMode(QToolButton::InstantPopup);
  up->setObjectName(QStringLiteral("up"));
  down->setObjectName(QStringLiteral("down"));
  pin->setObjectName(QStringLiteral("pin"));
  hideButton->setObjectName(QStringLiteral("hide"));
  open->setObjectName(QStringLiteral("open"));
  menu->setObjectName(QStringLiteral("menu"));
  for (QWidget* movement : std::initializer_list<QWidget*>{up, down, pin, hideButton}) {
    movement->setEnabled(!fixed_);
  }

  // The record the row holds when pressed (a rescan may have handed it a newer one), and copies:
  // each answer redraws the list, and this row with it.
  const auto onItem = [this](void (*action)(WrenfoldStore&, MenuBarItemRecord)) {
    return [this, action] {
      const std::shared_ptr<WrenfoldStore> store = store_;
      action(*store, item_);
    };
  };
  connect(up, &QToolButton::clicked, this, onItem([](WrenfoldStore& store, MenuBarItemRecord item) {
            store.moveItemHorizontally(std::move(item), true, true);
          }));
  connect(down, &QToolButton::clicked, this,
          onItem([](WrenfoldStore& store, MenuBarItemRecord item) {
            store.moveItemHorizontally(std::move(item), false, true);
          }));
  connect(pin, &QToolButton::clicked, this,
          onItem([](WrenfoldStore& store, MenuBarItemRecord item) {
            store.moveItemToRightmostSlot(std::move(item));
          }));
  connect(hideButton, &QPushButton::clicked, this, [this] { hideItem(); });
  connect(open, &QPushButton::clicked, this,
          onItem([](WrenfoldStore& store, MenuBarItemRecord item) {
            store.itemActions().triggerMenuBarItem(std::move(item));
          }));
  for (QWidget* button : std::initializer_list<QWidget*>{up, down, pin, hideButton, open, menu}) {
    layout->addWidget(button);
  }
}

void OnMenuBarRow::hideItem() {
  // The user switcher is a Control Center module: hiding it behind the spacer would still cost
  // its width, so it is switched off instead.
  const std::shared_ptr<WrenfoldStore> store = store_;
  const MenuBarItemRecord item = item_;
  if (item->controlCenterDefaultsKey == kUserSwitcherKey) {
    store->setControlCenterModuleVisible(kUserSwitcherKey, false);
    return;
  }
  store->toggleHideItem(item);
}

void OnMenuBarRow::paintEvent(QPaintEvent*) {
  if (!look_.selected && !look_.dragged) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = look_.dragged ? menu_bar_colors::kOrange : menu_bar_colors::kCyan;
  fill.setAlphaF(look_.dragged ? 0.22f : 0.13f);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

}  // namespace wrenfold
