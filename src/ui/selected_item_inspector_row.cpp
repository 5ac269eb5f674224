#include "ui/selected_item_inspector_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "model/item_labels.h"
#include "store/hidden_rules.h"
#include "ui/item_badge.h"
#include "ui/menu_bar_colors.h"
#include "ui/menu_bar_item_context_menu_content.h"
#include "ui/state_badge.h"
#include "ui/studio_derived_values.h"
#include "ui/studio_style.h"

namespace wrenfold {
namespace {

constexpr double kIconHeight = 26.0;

QString text(const std::string& value) { return QString::fromStdString(value); }

std::optional<std::size_t> slotFromRight(const WrenfoldStore& store, const std::string& id) {
  const auto& onBar = store.onBarRightToLeftItems();
  auto found = std::ranges::find(onBar, id, [](const MenuBarItemRecord& r) { return r->id; });
  if (found == onBar.end()) return std::nullopt;
  return static_cast<std::size_t>(found - onBar.begin()) + 1;
}

}  // namespace

SelectedItemInspectorRow::SelectedItemInspectorRow(std::shared_ptr<WrenfoldStore> store,
                                                   std::shared_ptr<StudioState> studio,
                                                   QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      studio_(std::move(studio)),
      iconSlot_(new QHBoxLayout),
      label_(studio_style::makeTitle({}, this)),
      badges_(new QHBoxLayout),
      place_(studio_style::makeCaption({}, this)),
      moveLeft_(studio_style::makeCompactButton(QStringLiteral("Move Left"), "arrow.left", this)),
      moveRight_(
          studio_style::makeCompactButton(QStringLiteral("Move Right"), "arrow.right", this)),
      pin_(studio_style::makeCompactButton(QStringLiteral("Pin #1"), "pin", this)),
      hide_(studio_style::makeCompactButton({}, "eye.slash", this)),
      why_(new QToolButton(this)),
      uninstall_(studio_style::makeCompactButton(QStringLiteral("Uninstall"), "trash", this)),
      openMenu_(studio_style::makeCompactButton(QStringLiteral("Open Menu"), "chevron.down", this)),
      observation_(
          store_,
          [this](const StoreChanges& changes) {
            if (touchesAny(changes, {StoreField::items, StoreField::onBarRightToLeftItems,
                                     StoreField::hiddenItemIds, StoreField::modifiedItemIds,
                                     StoreField::selectedItemId, StoreField::draggingItemId})) {
              redraw();
            }
          }),
      studioObservation_(studio_, [this](const StudioChanges& changes) {
        if (changes.contains(StudioField::hoveredItemId)) redraw();
      }) {
  setObjectName(QStringLiteral("inspector"));
  studio_style::setPanel(this, studio_style::Panel::inset);
  label_->setObjectName(QStringLiteral("inspectorLabel"));
  place_->setObjectName(QStringLiteral("inspectorPlace"));
  why_->setText(QStringLiteral("Why in Bar / Remove"));
  why_->setPopupMode(QToolButton::InstantPopup);
  why_->setProperty("compact", true);
  why_->setCursor(Qt::PointingHandCursor);
  hide_->setObjectName(QStringLiteral("inspectorHideButton"));
  uninstall_->setObjectName(QStringLiteral("inspectorUninstallButton"));
  why_->setObjectName(QStringLiteral("inspectorWhyButton"));

  connect(moveLeft_, &QPushButton::clicked, this, [this] {
    if (item_) store_->moveItemHorizontally(*item_, false, true);
  });
  connect(moveRight_, &QPushButton::clicked, this, [this] {
    if (item_) store_->moveItemHorizontally(*item_, true, true);
  });
  connect(pin_, &QPushButton::clicked, this,
          [this] { act(&WrenfoldStore::moveItemToRightmostSlot); });
  connect(hide_, &QPushButton::clicked, this, [this] { act(&WrenfoldStore::toggleHideItem); });
  connect(uninstall_, &QPushButton::clicked, this, [this] {
    if (item_) store_->itemActions().promptAndUninstallApp(*item_);
  });
  connect(openMenu_, &QPushButton::clicked, this, [this] {
    if (item_) store_->itemActions().triggerMenuBarItem(*item_);
  });

  badges_->setSpacing(4);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 6);
  layout->setSpacing(6);
  layout->addLayout(iconSlot_);
  layout->addSpacing(2);
  layout->addWidget(label_);
  layout->addLayout(badges_);
  layout->addSpacing(4);
  layout->addWidget(place_);
  layout->addStretch(1);
  for (QWidget* button : std::initializer_list<QWidget*>{moveLeft_, moveRight_, pin_, hide_, why_,
                                                         uninstall_, openMenu_}) {
    layout->addWidget(button);
  }
  redraw();
}

void SelectedItemInspectorRow::redraw() {
  item_ = inspectedItem(*store_, studio_->hoveredItemId());
  setEnabled(item_.has_value());
  if (!item_) {
    studio_style::clearLayout(iconSlot_);
    drawBadges({});
    drawnItem_.reset();
    label_->setText(QStringLiteral("No menu bar items captured yet"));
    place_->clear();
    return;
  }
  // The icon, the menu and the provenance follow the record; a drag redraws this row on every
  // swap of the same item, which changes only its place.
  if (drawnItem_ != item_) {
    drawItem(*item_);
    drawnItem_ = item_;
  }
  drawState(*item_);
}

void SelectedItemInspectorRow::drawItem(const MenuBarItemRecord& item) {
  const QString label = text(displayLabel(item));
  studio_style::clearLayout(iconSlot_);
  iconSlot_->addWidget(new ItemBadge(item, false, kIconHeight, {}, this));
  label_->setText(label);

  QMenu* previous = why_->menu();
  why_->setMenu(new MenuBarItemContextMenuContent(store_, item, why_));
  if (previous != nullptr) previous->deleteLater();
  why_->setToolTip(QStringLiteral("Inspect why ") + label +
                   QStringLiteral(" is in the menu bar, open System Settings, disable auto-start "
                                  "holistically, or uninstall the app"));

  const MenuBarItemProvenance origin = store_->itemActions().diagnoseItemOrigin(item);
  uninstall_->setEnabled(origin.canUninstallApp && origin.topLevelAppURL.has_value());
  uninstall_->setToolTip(QStringLiteral("Uninstall ") + label +
                         QStringLiteral(" (move app bundle & LaunchAgents to Trash and stop "
                                        "background processes)"));
}

void SelectedItemInspectorRow::drawState(const MenuBarItemRecord& item) {
  const bool hidden = store_->hiddenItemIds().contains(item->id);
  std::vector<QString> badges;
  if (store_->modifiedItemIds().contains(item->id)) badges.emplace_back(QStringLiteral("MOVED"));
  if (hidden) badges.emplace_back(QStringLiteral("HIDDEN"));
  if (item->isBehindNotchOrOffscreen) badges.emplace_back(QStringLiteral("BEHIND NOTCH"));
  drawBadges(badges);

  const std::optional<std::size_t> slot = slotFromRight(*store_, item->id);
  QString place = QString::number(static_cast<long long>(item->width)) + QStringLiteral(" pt ");
  if (slot) place += QStringLiteral("Slot #%1 from right").arg(*slot);
  place_->setText(place);

  const bool fixed = isFixedRightSystemItem(item);
  moveLeft_->setEnabled(slot && !fixed);
  moveRight_->setEnabled(slot && !fixed);
  pin_->setEnabled(!fixed);
  hide_->setEnabled(!fixed);
  hide_->setText(hidden ? QStringLiteral("+ Show on Bar") : QStringLiteral("Hide from Bar"));
}

void SelectedItemInspectorRow::drawBadges(const std::vector<QString>& badges) {
  if (badges == drawnBadges_) return;
  drawnBadges_ = badges;
  studio_style::clearLayout(badges_);
  for (const QString& badge : badges) {
    const QColor& color = badge == QStringLiteral("MOVED")    ? menu_bar_colors::kOrange
                          : badge == QStringLiteral("HIDDEN") ? menu_bar_colors::kRed
                                                              : menu_bar_colors::kYellow;
    badges_->addWidget(new StateBadge(badge, color, this));
  }
}

void SelectedItemInspectorRow::act(void (WrenfoldStore::*operation)(MenuBarItemRecord)) {
  if (item_) ((*store_).*operation)(*item_);
}

}  // namespace wrenfold
