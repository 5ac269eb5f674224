#include "ui/off_bar_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "model/item_labels.h"
#include "ui/elided_label.h"
#include "ui/item_badge.h"
#include "ui/item_context_row.h"
#include "ui/menu_bar_colors.h"
#include "ui/state_badge.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr char kUserSwitcherKey[] = "UserSwitcher";
constexpr double kIconHeight = 20.0;
constexpr int kCandidateSymbolSize = 15;

QString widthText(const MenuBarItemRecord& item) {
  return QString::number(static_cast<long long>(item->width));
}

// Icon, name over caption, and room on the right for the row's buttons.
QHBoxLayout* itemRowLayout(QWidget* row, QWidget* icon, const QString& name,
                           const QString& caption) {
  auto* text = new QVBoxLayout;
  text->setSpacing(0);
  auto* nameLabel = new ElidedLabel(row);
  nameLabel->setProperty("strong", true);
  nameLabel->setFullText(name);
  auto* captionLabel = new ElidedLabel(row);
  captionLabel->setProperty("caption", true);
  captionLabel->setFullText(caption);
  text->addWidget(nameLabel);
  text->addWidget(captionLabel);

  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->setSpacing(8);
  layout->addWidget(icon);
  layout->addLayout(text, 1);
  return layout;
}

QHBoxLayout* itemRowLayout(const std::shared_ptr<WrenfoldStore>& store, ItemContextRow* row,
                           const QString& caption) {
  const MenuBarItemRecord& item = row->item();
  auto* icon = new ItemBadge(
      item, false, kIconHeight, [store, id = item->id] { store->setSelectedItemId(id); }, row);
  return itemRowLayout(row, icon, QString::fromStdString(displayLabel(item)), caption);
}

// The record the row holds when a button is pressed, as a copy: the store's answer may hand the
// row a newer one while it still works on this one.
MenuBarItemRecord pressedRecord(const ItemContextRow* row) { return row->item(); }

QToolButton* hiddenItemMenuButton(const std::shared_ptr<WrenfoldStore>& store,
                                  ItemContextRow* row) {
  const MenuBarItemRecord& item = row->item();
  QToolButton* button = studio_style::makeSymbolButton("ellipsis.circle", {}, row);
  button->setObjectName(QStringLiteral("menu"));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->setToolTipsVisible(true);
  menu->addAction(QStringLiteral("Why / Settings"), [store, row] {
    store->itemActions().openWhyInMenuBarSettings(pressedRecord(row));
  });
  QAction* quit = menu->addAction(QStringLiteral("Quit"), [store, row] {
    store->itemActions().quitMenuBarApp(pressedRecord(row));
  });
  quit->setEnabled(!item->isSystemControlCenter && item->pid > 0);
  QAction* uninstall = menu->addAction(QStringLiteral("Uninstall"), [store, row] {
    store->itemActions().promptAndUninstallApp(pressedRecord(row));
  });
  uninstall->setToolTip(QStringLiteral("Uninstall ") + QString::fromStdString(displayLabel(item)) +
                        QStringLiteral(" (move app & LaunchAgents to Trash)"));
  button->setMenu(menu);
  return button;
}

QPushButton* rowButton(QWidget* row, const QString& text, const char* name,
                       std::function<void()> action) {
  QPushButton* button = studio_style::makeCompactButton(text, {}, row);
  button->setObjectName(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, row, std::move(action));
  return button;
}

}  // namespace

QWidget* makeUserSwitcherBanner(std::shared_ptr<WrenfoldStore> store, QWidget* parent) {
  auto* banner = new QFrame(parent);
  banner->setObjectName(QStringLiteral("userSwitcherBanner"));
  studio_style::setPanel(banner, studio_style::Panel::warning);
  auto* icon = new QLabel(banner);
  icon->setPixmap(symbolPixmap("person.crop.circle", 18, menu_bar_colors::kOrange,
                               banner->devicePixelRatioF()));
  QHBoxLayout* layout =
      itemRowLayout(banner, icon, QStringLiteral("Fast User Switching ('Ilsen Varrow')"),
                    QStringLiteral("Takes 135 pt on bar and pushes icons behind the notch"));
  layout->setContentsMargins(10, 6, 10, 6);
  layout->addWidget(rowButton(banner, QStringLiteral("Remove (Save 135 pt)"), "remove", [store] {
    store->setControlCenterModuleVisible(kUserSwitcherKey, false);
  }));
  return banner;
}

ItemContextRow* makeHiddenItemRow(std::shared_ptr<WrenfoldStore> store,
                                  const MenuBarItemRecord& item, QWidget* parent) {
  auto* row = new ItemContextRow(store, item, parent);
  QHBoxLayout* layout =
      itemRowLayout(store, row, QStringLiteral("Saves ") + widthText(item) + QStringLiteral(" pt"));
  layout->addWidget(rowButton(row, QStringLiteral("+ Show on Bar"), "show",
                              [store, row] { store->toggleHideItem(pressedRecord(row)); }));
  layout->addWidget(hiddenItemMenuButton(store, row));
  return row;
}

ItemContextRow* makeBehindNotchRow(std::shared_ptr<WrenfoldStore> store,
                                   const MenuBarItemRecord& item, QWidget* parent) {
  auto* row = new ItemContextRow(store, item, parent);
  QHBoxLayout* layout = itemRowLayout(
      store, row, widthText(item) + QStringLiteral(" pt wide · Blocked by MacBook notch"));
  layout->addWidget(rowButton(row, QStringLiteral("Pin #1"), "pin", [store, row] {
    store->moveItemToRightmostSlot(pressedRecord(row));
  }));
  layout->addWidget(rowButton(row, QStringLiteral("Hide"), "hide",
                              [store, row] { store->toggleHideItem(pressedRecord(row)); }));
  layout->addWidget(rowButton(row, QStringLiteral("Open Menu"), "open", [store, row] {
    store->itemActions().triggerMenuBarItem(pressedRecord(row));
  }));
  return row;
}

QWidget* makeCandidateRow(std::shared_ptr<WrenfoldStore> store,
                          const AddableMenuBarCandidate& candidate, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName(QString::fromStdString(candidate.id));
  auto* icon = new QLabel(row);
  icon->setPixmap(symbolPixmap(candidate.symbol, kCandidateSymbolSize, menu_bar_colors::kCyan,
                               row->devicePixelRatioF()));
  icon->setFixedWidth(static_cast<int>(kIconHeight) + 4);
  icon->setAlignment(Qt::AlignCenter);
  QHBoxLayout* layout = itemRowLayout(row, icon, QString::fromStdString(candidate.title),
                                      QString::fromStdString(candidate.subtitle));
  const bool application = candidate.appPath.has_value();
  if (application && candidate.isCurrentlyActive) {
    // Launching an application that already shows its item changes nothing, so a running
    // application is marked rather than offered a button that would not remove it.
    layout->addWidget(new StateBadge(QStringLiteral("Running"), menu_bar_colors::kGreen, row));
    return row;
  }
  layout->addWidget(rowButton(
      row, candidate.isCurrentlyActive ? QStringLiteral("Remove") : QStringLiteral("+ Add to Bar"),
      "candidate", [store, candidate] { store->launchOrAddCandidate(candidate); }));
  return row;
}

}  // namespace wrenfold
