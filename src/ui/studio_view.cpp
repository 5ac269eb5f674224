#include "ui/studio_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/hidden_and_off_bar_column_view.h"
#include "ui/on_menu_bar_column_view.h"
#include "ui/preset_selector_row.h"
#include "ui/rendered_menu_bar_section.h"
#include "ui/save_preset_sheet_row.h"
#include "ui/studio_footer_row.h"
#include "ui/studio_header_row.h"
#include "ui/studio_look.h"

namespace wrenfold {

StudioView::StudioView(std::shared_ptr<WrenfoldStore> store, Actions actions, QWidget* parent)
    : QWidget(parent), state_(std::make_shared<StudioState>()) {
  // The look comes first: each part takes the font as it is made.
  useStudioLook();
  setObjectName(QStringLiteral("studio"));
  setAutoFillBackground(true);
  QFont studioFont = font();
  studioFont.setPixelSize(12);
  setFont(studioFont);
  header_ = new StudioHeaderRow(store, std::move(actions.toggleFloatingBar), this);
  presetSelector_ = new PresetSelectorRow(store, state_, this);
  saveRow_ = new SavePresetSheetRow(store, state_, this);
  rendered_ = new RenderedMenuBarSection(store, state_, this);
  onMenuBar_ = new OnMenuBarColumnView(store, this);
  hidden_ = new HiddenAndOffBarColumnView(store, this);
  footer_ = new StudioFooterRow(store, std::move(actions.quit), this);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  columns->addWidget(onMenuBar_, 1);
  columns->addWidget(hidden_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 10);
  layout->setSpacing(10);
  layout->addWidget(header_);
  layout->addWidget(presetSelector_);
  layout->addWidget(saveRow_);
  layout->addWidget(rendered_);
  layout->addLayout(columns, 1);
  layout->addWidget(footer_);
}

void StudioView::resetViewState() {
  onMenuBar_->filterField()->clear();
  footer_->readLaunchAtLogin();
}

}  // namespace wrenfold
