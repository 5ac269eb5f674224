#include "ui/hidden_and_off_bar_column_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/off_bar_rows.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr char kControlCenterPane[] =
    "x-apple.systempreferences:com.apple.ControlCenter-Settings.extension";
constexpr char kLoginItemsPane[] =
    "x-apple.systempreferences:com.apple.LoginItems-Settings.extension";
constexpr int kTitleSymbolSize = 15;

bool holdsUserSwitcher(ItemListView items) {
  return std::ranges::any_of(items, [](const MenuBarItemRecord& item) {
    return item->controlCenterDefaultsKey == "UserSwitcher";
  });
}

}  // namespace

HiddenAndOffBarColumnView::HiddenAndOffBarColumnView(std::shared_ptr<WrenfoldStore> store,
                                                     QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      content_(new QWidget(this)),
      sections_(new QVBoxLayout(content_)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (applyEnd_.drawsNow(
                store_->isReordering(),
                touchesAny(changes, {StoreField::items, StoreField::onBarLeftToRightItems,
                                     StoreField::hiddenFromBarItems, StoreField::behindNotchItems,
                                     StoreField::addableCandidates}))) {
          redraw();
        }
      }) {
  studio_style::setPanel(this, studio_style::Panel::card);
  content_->setObjectName(QStringLiteral("offBarSections"));
  sections_->setContentsMargins(0, 0, 4, 0);
  sections_->setSpacing(2);

  auto* symbol = new QLabel(this);
  symbol->setPixmap(symbolPixmap("eye.slash", kTitleSymbolSize, studio_style::kSecondaryText,
                                 devicePixelRatioF()));
  QPushButton* controlCenter =
      studio_style::makeCompactButton(QStringLiteral("Control Center"), "switch.2", this);
  connect(controlCenter, &QPushButton::clicked, this,
          [this] { store_->itemActions().openSystemSettingsPane(kControlCenterPane); });
  QPushButton* loginItems =
      studio_style::makeCompactButton(QStringLiteral("Login Items"), "gearshape", this);
  connect(loginItems, &QPushButton::clicked, this,
          [this] { store_->itemActions().openSystemSettingsPane(kLoginItemsPane); });

  auto* titleLine = new QHBoxLayout;
  titleLine->setSpacing(6);
  titleLine->addWidget(symbol);
  titleLine->addWidget(studio_style::makeTitle(QStringLiteral("Hidden & Off Menu Bar"), this));
  titleLine->addStretch(1);
  titleLine->addWidget(controlCenter);
  titleLine->addWidget(loginItems);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(content_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(8);
  layout->addLayout(titleLine);
  layout->addWidget(scroll, 1);
  rebuild();
}

HiddenAndOffBarColumnView::Contents HiddenAndOffBarColumnView::contentsNow() const {
  return {.userSwitcherBanner = holdsUserSwitcher(store_->onBarLeftToRightItems()) ||
                                holdsUserSwitcher(store_->behindNotchItems()),
          .hidden = store_->hiddenFromBarItems(),
          .behindNotch = store_->behindNotchItems(),
          .candidates = store_->addableCandidates()};
}

void HiddenAndOffBarColumnView::redraw() {
  Contents now = contentsNow();
  if (now == drawn_) return;
  // An apply moves these items and changes nothing the rows show: they stay.
  if (!tookMovedRecords(now)) return rebuild();
  drawn_ = std::move(now);
}

bool HiddenAndOffBarColumnView::tookMovedRecords(const Contents& now) {
  if (now.userSwitcherBanner != drawn_.userSwitcherBanner || now.candidates != drawn_.candidates ||
      now.hidden.size() != drawn_.hidden.size() ||
      now.behindNotch.size() != drawn_.behindNotch.size()) {
    return false;
  }
  std::vector<MenuBarItemRecord> items = now.hidden;
  items.insert(items.end(), now.behindNotch.begin(), now.behindNotch.end());
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (!itemRows_[index]->showsAsIs(items[index])) return false;
  }
  for (std::size_t index = 0; index < items.size(); ++index) {
    itemRows_[index]->takeRecord(items[index]);
  }
  return true;
}

void HiddenAndOffBarColumnView::addHeading(const char* name, const QString& heading,
                                           const QString& hint) {
  auto* line = new QWidget(content_);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(2, 10, 2, 4);
  QLabel* label = studio_style::makeListHeading(heading, line);
  label->setObjectName(QString::fromLatin1(name));
  layout->addWidget(label);
  layout->addStretch(1);
  layout->addWidget(studio_style::makeCaption(hint, line));
  sections_->addWidget(line);
}

void HiddenAndOffBarColumnView::rebuild() {
  studio_style::clearLayout(sections_);
  itemRows_.clear();
  drawn_ = contentsNow();
  if (drawn_.userSwitcherBanner) sections_->addWidget(makeUserSwitcherBanner(store_, content_));

  const auto& hidden = drawn_.hidden;
  addHeading("hiddenHeading", QStringLiteral("HIDDEN FROM MENU BAR (%1)").arg(hidden.size()),
             QStringLiteral("Click '+ Show on Bar' to restore"));
  if (hidden.empty()) {
    QLabel* empty = studio_style::makeCaption(
        QStringLiteral("No items hidden in this preset. Click 'Hide' on any active item on the "
                       "left (or drag an icon downward off the top bar) to hide it here."),
        content_);
    empty->setWordWrap(true);
    empty->setContentsMargins(4, 2, 4, 4);
    sections_->addWidget(empty);
  }
  for (const MenuBarItemRecord& item : hidden) {
    itemRows_.push_back(makeHiddenItemRow(store_, item, content_));
    sections_->addWidget(itemRows_.back());
  }

  const auto& behindNotch = drawn_.behindNotch;
  addHeading("behindNotchHeading",
             QStringLiteral("PUSHED BEHIND NOTCH (%1)").arg(behindNotch.size()),
             QStringLiteral("Open Menu rescues item · Pin #1 pulls to right"));
  for (const MenuBarItemRecord& item : behindNotch) {
    itemRows_.push_back(makeBehindNotchRow(store_, item, content_));
    sections_->addWidget(itemRows_.back());
  }

  const auto& candidates = drawn_.candidates;
  addHeading("availableHeading",
             QStringLiteral("AVAILABLE APPS & MACOS MODULES (%1)").arg(candidates.size()),
             QStringLiteral("1-click launch or toggle on bar"));
  for (const AddableMenuBarCandidate& candidate : candidates) {
    sections_->addWidget(makeCandidateRow(store_, candidate, content_));
  }
  sections_->addStretch(1);
}

}  // namespace wrenfold
