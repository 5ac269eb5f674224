#include "ui/preset_selector_row.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/preset_catalog.h"
#include "store/preset_views.h"
#include "ui/elided_label.h"
#include "ui/favorite_chip_name.h"
#include "ui/literal_text.h"
#include "ui/menu_bar_colors.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {
namespace {

constexpr int kCategoryWidth = 170;
constexpr int kPresetWidth = 280;
constexpr int kChipMaximumWidth = 160;
constexpr int kStarSize = 16;
constexpr int kChipsHeight = 24;

bool holdsPreset(const std::vector<MenuBarPreset>& presets, const std::string& id) {
  return std::ranges::find(presets, id, &MenuBarPreset::id) != presets.end();
}

}  // namespace

PresetSelectorRow::PresetSelectorRow(std::shared_ptr<WrenfoldStore> store,
                                     std::shared_ptr<StudioState> studio, QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      studio_(std::move(studio)),
      followedPresetId_(store_->config().activePresetId),
      category_(new QComboBox(this)),
      preset_(new QComboBox(this)),
      star_(new QToolButton(this)),
      displayTie_(new QToolButton(this)),
      subtitle_(new ElidedLabel(this)),
      favoritesArea_(new QScrollArea(this)),
      favorites_(nullptr),
      observation_(store_,
                   [this](const StoreChanges& changes) {
                     if (!changes.contains(StoreField::config)) return;
                     followActivePreset();
                     redraw();
                   }),
      studioObservation_(studio_, [this](const StudioChanges& changes) {
        if (changes.contains(StudioField::selectedCategory)) redraw();
      }) {
  studio_style::setPanel(this, studio_style::Panel::card);
  category_->setObjectName(QStringLiteral("categoryPicker"));
  category_->setFixedWidth(kCategoryWidth);
  preset_->setObjectName(QStringLiteral("presetPicker"));
  preset_->setFixedWidth(kPresetWidth);
  star_->setObjectName(QStringLiteral("favoriteStar"));
  star_->setProperty("symbolOnly", true);
  star_->setIconSize(QSize(kStarSize, kStarSize));
  star_->setCursor(Qt::PointingHandCursor);
  displayTie_->setObjectName(QStringLiteral("displayTieButton"));
  displayTie_->setProperty("symbolOnly", true);
  displayTie_->setIconSize(QSize(kStarSize, kStarSize));
  displayTie_->setCursor(Qt::PointingHandCursor);
  connect(displayTie_, &QToolButton::clicked, this, &PresetSelectorRow::toggleDisplayTie);
  connect(category_, &QComboBox::activated, this, &PresetSelectorRow::categoryChosen);
  connect(preset_, &QComboBox::activated, this, &PresetSelectorRow::presetChosen);
  connect(star_, &QToolButton::clicked, this,
          [this] { store_->toggleFavoritePreset(store_->activePreset()); });

  auto* chips = new QWidget(favoritesArea_);
  favorites_ = new QHBoxLayout(chips);
  favorites_->setContentsMargins(0, 0, 0, 0);
  favorites_->setSpacing(6);
  favoritesArea_->setWidget(chips);
  favoritesArea_->setWidgetResizable(true);
  favoritesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  favoritesArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  favoritesArea_->setFrameShape(QFrame::NoFrame);
  favoritesArea_->setFixedHeight(kChipsHeight);

  QPushButton* save = studio_style::makeButton(QStringLiteral("Save as New Preset"), "plus", this);
  save->setObjectName(QStringLiteral("saveAsNewPresetButton"));
  connect(save, &QPushButton::clicked, this, [this] { studio_->setShowSavePresetSheet(true); });

  subtitle_->setObjectName(QStringLiteral("presetSubtitle"));
  subtitle_->setProperty("caption", true);

  auto* pickers = new QHBoxLayout;
  pickers->setSpacing(8);
  pickers->addWidget(studio_style::makeCaption(QStringLiteral("Category"), this));
  pickers->addWidget(category_);
  pickers->addSpacing(4);
  pickers->addWidget(studio_style::makeCaption(QStringLiteral("Preset"), this));
  pickers->addWidget(preset_);
  pickers->addWidget(star_);
  pickers->addWidget(displayTie_);
  pickers->addSpacing(4);
  pickers->addWidget(subtitle_, 1);
  pickers->addWidget(save);

  auto* favoritesLine = new QHBoxLayout;
  favoritesLine->setSpacing(8);
  favoritesLine->addWidget(studio_style::makeCaption(QStringLiteral("Favorites:"), this));
  favoritesLine->addWidget(favoritesArea_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->setSpacing(6);
  layout->addLayout(pickers);
  layout->addLayout(favoritesLine);
  redraw();
}

PresetSelectorRow::Contents PresetSelectorRow::contentsNow() const {
  const WrenfoldConfig& config = store_->config();
  return {.selectedCategory = studio_->selectedCategory(),
          .activePresetId = config.activePresetId,
          .favoritePresetIds = config.favoritePresetIds,
          .customPresets = config.customPresets,
          .displayPresets = config.displayPresets,
          .display = store_->currentDisplay()};
}

void PresetSelectorRow::redraw() {
  Contents now = contentsNow();
  if (drawn_ == now) return;
  drawn_ = std::move(now);
  fillCategories();
  fillPresets();
  drawStar();
  drawDisplayTie();
  fillFavorites();
  subtitle_->setFullText(QString::fromStdString(store_->activePreset().subtitle));
}

void PresetSelectorRow::fillCategories() {
  const QSignalBlocker blocker(category_);
  if (category_->count() == 0) {
    for (const std::string& name : presetCategories())
      category_->addItem(QString::fromStdString(name));
  }
  category_->setCurrentText(QString::fromStdString(studio_->selectedCategory()));
}

void PresetSelectorRow::fillPresets() {
  const QSignalBlocker blocker(preset_);
  preset_->clear();
  const std::vector<MenuBarPreset> presets =
      presetsInCategory(store_->config(), studio_->selectedCategory());
  const std::string& activeId = store_->config().activePresetId;
  for (const MenuBarPreset& preset : presets) {
    preset_->addItem(QString::fromStdString(preset.name), QString::fromStdString(preset.id));
    preset_->setItemData(preset_->count() - 1, QString::fromStdString(preset.subtitle),
                         Qt::ToolTipRole);
  }
  auto active = std::ranges::find(presets, activeId, &MenuBarPreset::id);
  preset_->setCurrentIndex(active == presets.end() ? -1
                                                   : static_cast<int>(active - presets.begin()));
}

void PresetSelectorRow::drawStar() {
  const bool favorite = isFavoritePreset(store_->config(), store_->activePreset());
  star_->setIcon(favorite ? symbolIcon("star.fill", menu_bar_colors::kYellow)
                          : symbolIcon("star", studio_style::kSecondaryText));
  star_->setToolTip(favorite ? QStringLiteral("Remove from Favorites Bar")
                             : QStringLiteral("Add to Favorites Bar (up to 6)"));
  star_->setChecked(favorite);
}

void PresetSelectorRow::drawDisplayTie() {
  const std::optional<DisplayKind> display = store_->currentDisplay();
  const DisplayPreset* tie = store_->presetTiedToCurrentDisplay();
  const bool tiedHere = tie && tie->presetId == store_->config().activePresetId;
  displayTie_->setEnabled(display.has_value());
  displayTie_->setIcon(
      symbolIcon("display", tiedHere ? studio_style::kBlue : studio_style::kSecondaryText));
  const QString screen = display ? QString::fromStdString(displayKindName(*display)) : QString();
  displayTie_->setToolTip(
      tiedHere
          ? QStringLiteral("Applied whenever the main screen is %1 (click to stop)").arg(screen)
          : QStringLiteral("Apply this preset whenever the main screen is %1").arg(screen));
}

void PresetSelectorRow::toggleDisplayTie() {
  const DisplayPreset* tie = store_->presetTiedToCurrentDisplay();
  const std::string& activeId = store_->config().activePresetId;
  store_->tiePresetToCurrentDisplay(tie && tie->presetId == activeId ? std::string() : activeId);
}

void PresetSelectorRow::fillFavorites() {
  studio_style::clearLayout(favorites_);
  const std::string& activeId = store_->config().activePresetId;
  for (const MenuBarPreset& preset : favoritePresets(store_->config())) {
    auto* chip =
        new QPushButton(literalText(favoriteChipName(preset.name)), favorites_->parentWidget());
    chip->setProperty("chip", true);
    chip->setCheckable(true);
    chip->setChecked(preset.id == activeId);
    chip->setToolTip(QString::fromStdString(preset.name));
    chip->setMaximumWidth(kChipMaximumWidth);
    chip->setCursor(Qt::PointingHandCursor);
    connect(chip, &QPushButton::clicked, this, [this, preset] { store_->selectPreset(preset); });
    favorites_->addWidget(chip);
    if (chip->isChecked()) favoritesArea_->ensureWidgetVisible(chip);
  }
  favorites_->addStretch(1);
}

void PresetSelectorRow::categoryChosen(int index) {
  studio_->setSelectedCategory(category_->itemText(index).toStdString());
  const std::vector<MenuBarPreset> presets =
      presetsInCategory(store_->config(), studio_->selectedCategory());
  if (!presets.empty() && !holdsPreset(presets, store_->config().activePresetId)) {
    store_->selectPreset(presets.front());
  }
}

void PresetSelectorRow::presetChosen(int index) {
  const std::string id = preset_->itemData(index).toString().toStdString();
  const std::vector<MenuBarPreset> presets = allPresets(store_->config());
  auto chosen = std::ranges::find(presets, id, &MenuBarPreset::id);
  if (chosen != presets.end()) store_->selectPreset(*chosen);
}

void PresetSelectorRow::followActivePreset() {
  const std::string& activeId = store_->config().activePresetId;
  if (activeId == followedPresetId_) return;
  followedPresetId_ = activeId;
  const std::string category = store_->activePreset().category;
  const std::string& shown = studio_->selectedCategory();
  if (shown != kAllCategories && shown != category) studio_->setSelectedCategory(category);
}

}  // namespace wrenfold
