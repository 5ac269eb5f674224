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
#include "ui/studio_style.h"

namespace wrenfold {
namespace {

QPalette darkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, studio_style::kWindow);
  palette.setColor(QPalette::Base, studio_style::kCard);
  palette.setColor(QPalette::AlternateBase, studio_style::kCard);
  palette.setColor(QPalette::Button, studio_style::kCard);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::ToolTipText, QPalette::BrightText}) {
    palette.setColor(role, studio_style::kText);
  }
  palette.setColor(QPalette::PlaceholderText, studio_style::kSecondaryText);
  palette.setColor(QPalette::ToolTipBase, studio_style::kCard);
  palette.setColor(QPalette::Highlight, studio_style::kBlue);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

}  // namespace

StudioView::StudioView(std::shared_ptr<WrenfoldStore> store, Actions actions, QWidget* parent)
    : QWidget(parent), state_(std::make_shared<StudioState>()) {
  // The look comes first: each part then takes it as it is made, where a style sheet set on a
  // finished view would make every widget of it over again and cost most of the start.
  setObjectName(QStringLiteral("studio"));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  setPalette(darkPalette());
  setStyleSheet(studio_style::styleSheet());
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
