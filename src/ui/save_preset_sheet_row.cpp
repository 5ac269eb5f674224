#include "ui/save_preset_sheet_row.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/preset_catalog.h"
#include "ui/studio_style.h"

namespace wrenfold {
namespace {

constexpr int kNameWidth = 260;

}  // namespace

SavePresetSheetRow::SavePresetSheetRow(std::shared_ptr<WrenfoldStore> store,
                                       std::shared_ptr<StudioState> studio, QWidget* parent)
    : QFrame(parent),
      store_(std::move(store)),
      studio_(std::move(studio)),
      category_(new QComboBox(this)),
      name_(new QLineEdit(this)),
      save_(studio_style::makeAccentButton(QStringLiteral("Save && Favorite"), "star.fill", this)),
      observation_(studio_, [this](const StudioChanges& changes) {
        if (touchesAny(changes, {StudioField::showSavePresetSheet, StudioField::newPresetName,
                                 StudioField::newPresetCategory})) {
          redraw();
        }
      }) {
  studio_style::setPanel(this, studio_style::Panel::card);
  category_->setObjectName(QStringLiteral("newPresetCategoryPicker"));
  for (const std::string& name : presetCategories()) {
    if (name != kAllCategories) category_->addItem(QString::fromStdString(name));
  }
  connect(category_, &QComboBox::activated, this, [this](int index) {
    studio_->setNewPresetCategory(category_->itemText(index).toStdString());
  });

  name_->setObjectName(QStringLiteral("newPresetNameField"));
  name_->setPlaceholderText(QStringLiteral("Preset Name (e.g. Studio A Tracking, Lecture Clean)"));
  name_->setFixedWidth(kNameWidth);
  connect(name_, &QLineEdit::textEdited, this,
          [this](const QString& text) { studio_->setNewPresetName(text.toStdString()); });
  connect(name_, &QLineEdit::returnPressed, this, &SavePresetSheetRow::save);

  save_->setObjectName(QStringLiteral("saveAndFavoriteButton"));
  connect(save_, &QPushButton::clicked, this, &SavePresetSheetRow::save);
  QPushButton* cancel = studio_style::makeButton(QStringLiteral("Cancel"), {}, this);
  cancel->setObjectName(QStringLiteral("cancelSaveButton"));
  connect(cancel, &QPushButton::clicked, this, [this] { studio_->setShowSavePresetSheet(false); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->setSpacing(8);
  layout->addWidget(studio_style::makeTitle(QStringLiteral("Save current bar as preset:"), this));
  layout->addWidget(studio_style::makeCaption(QStringLiteral("Category"), this));
  layout->addWidget(category_);
  layout->addWidget(name_);
  layout->addWidget(save_);
  layout->addWidget(cancel);
  layout->addStretch(1);
  redraw();
}

void SavePresetSheetRow::redraw() {
  setVisible(studio_->showSavePresetSheet());
  const QSignalBlocker blocker(category_);
  category_->setCurrentText(QString::fromStdString(studio_->newPresetCategory()));
  const QString name = QString::fromStdString(studio_->newPresetName());
  if (name_->text() != name) name_->setText(name);
  // A blank name would save nothing; the sheet stays until there is a name to save.
  save_->setEnabled(!name.trimmed().isEmpty());
}

void SavePresetSheetRow::save() {
  if (!save_->isEnabled()) return;
  store_->saveCurrentAsCustomPreset(studio_->newPresetName(), studio_->newPresetCategory());
  studio_->setNewPresetName("");
  studio_->setShowSavePresetSheet(false);
}

}  // namespace wrenfold
