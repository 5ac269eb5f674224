#include "ui/rendered_menu_bar_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/menu_bar_colors.h"
#include "ui/menu_bar_strip_view.h"
#include "ui/selected_item_inspector_row.h"
#include "ui/state_badge.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"

namespace wrenfold {

RenderedMenuBarSection::RenderedMenuBarSection(std::shared_ptr<WrenfoldStore> store,
                                               std::shared_ptr<StudioState> studio, QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      frees_(new StateBadge({}, menu_bar_colors::kGreen, this)),
      moved_(new StateBadge({}, menu_bar_colors::kOrange, this)),
      reset_(studio_style::makeButton(QStringLiteral("Reset"), "arrow.uturn.backward", this)),
      apply_(studio_style::makeAccentButton({}, "wand.and.stars", this)),
      strip_(new MenuBarStripView(store_, studio, this)),
      inspector_(new SelectedItemInspectorRow(store_, studio, this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (touchesAny(changes, {StoreField::savedWidthPoints, StoreField::modifiedItemIds,
                                 StoreField::isReordering})) {
          redraw();
        }
      }) {
  studio_style::setPanel(this, studio_style::Panel::card);
  frees_->setObjectName(QStringLiteral("freesBadge"));
  moved_->setObjectName(QStringLiteral("movedBadge"));
  reset_->setObjectName(QStringLiteral("resetButton"));
  reset_->setToolTip(
      QStringLiteral("Reset unapplied moves back to current live macOS Menu Bar order"));
  apply_->setObjectName(QStringLiteral("applyButton"));
  connect(reset_, &QPushButton::clicked, this, [this] { store_->resetToLiveMenuBarOrder(); });
  connect(apply_, &QPushButton::clicked, this,
          [this] { store_->applyTargetPresentationToSystemMenuBar(false); });

  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(8);
  titleRow->addWidget(studio_style::makeTitle(QStringLiteral("Rendered macOS Menu Bar"), this));
  titleRow->addWidget(studio_style::makeCaption(
      QStringLiteral("Drag icons left/right to reorder · Drag down to hide · Click any icon to "
                     "inspect"),
      this));
  titleRow->addStretch(1);
  titleRow->addWidget(frees_);
  titleRow->addWidget(moved_);
  titleRow->addWidget(reset_);
  titleRow->addWidget(apply_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 8);
  layout->setSpacing(6);
  layout->addLayout(titleRow);
  layout->addWidget(strip_);
  layout->addWidget(inspector_);
  redraw();
}

void RenderedMenuBarSection::redraw() {
  const int saved = store_->savedWidthPoints();
  frees_->setVisible(saved >= 1);
  frees_->setText(QStringLiteral("Frees +%1 pt").arg(saved));

  const auto movedCount = static_cast<int>(store_->modifiedItemIds().size());
  moved_->setVisible(movedCount > 0);
  moved_->setText(QStringLiteral("%1 Moved").arg(movedCount));
  reset_->setVisible(movedCount > 0);

  // The apply runs in the background; the window stays live and only this button waits.
  const bool applying = store_->isReordering();
  apply_->setEnabled(!applying);
  apply_->setIcon(symbolIcon(applying ? "hourglass" : "wand.and.stars", Qt::white));
  if (applying) {
    apply_->setText(QStringLiteral("Applying..."));
  } else if (movedCount > 0) {
    apply_->setText(QStringLiteral("Apply && Save (%1 Moved)").arg(movedCount));
  } else {
    apply_->setText(QStringLiteral("Apply to macOS Menu Bar"));
  }
}

}  // namespace wrenfold
