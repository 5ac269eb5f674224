#include "ui/studio_footer_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/elided_label.h"
#include "ui/studio_style.h"
#include "ui/symbol_icons.h"
#include "ui/toggle_switch.h"

namespace wrenfold {
namespace {

constexpr int kStatusSymbolSize = 13;

}  // namespace

StudioFooterRow::StudioFooterRow(std::shared_ptr<WrenfoldStore> store, std::function<void()> quit,
                                 QWidget* parent)
    : QWidget(parent),
      store_(std::move(store)),
      status_(new ElidedLabel(this)),
      updateSlot_(new QHBoxLayout),
      launchAtLogin_(new ToggleSwitch(QStringLiteral("Launch at login"), this)),
      observation_(store_, [this](const StoreChanges& changes) {
        if (changes.contains(StoreField::statusMessage)) {
          status_->setFullText(QString::fromStdString(store_->statusMessage()));
        }
      }) {
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setFullText(QString::fromStdString(store_->statusMessage()));
  auto* statusSymbol = new QLabel(this);
  statusSymbol->setPixmap(symbolPixmap("info.circle", kStatusSymbolSize,
                                       studio_style::kSecondaryText, devicePixelRatioF()));

  launchAtLogin_->setObjectName(QStringLiteral("launchAtLoginSwitch"));
  readLaunchAtLogin();
  connect(launchAtLogin_, &ToggleSwitch::clicked, this,
          [this](bool on) { launchAtLogin_->setChecked(store_->setLaunchAtLogin(on)); });

  QPushButton* quitButton = studio_style::makeButton(QStringLiteral("Quit"), "power", this);
  quitButton->setObjectName(QStringLiteral("quitButton"));
  connect(quitButton, &QPushButton::clicked, this, [quit = std::move(quit)] {
    if (quit) quit();
  });

  updateSlot_->setSpacing(8);
  auto* statusRow = new QHBoxLayout;
  statusRow->setSpacing(10);
  statusRow->addWidget(statusSymbol);
  statusRow->addWidget(status_, 1);
  statusRow->addWidget(launchAtLogin_);
  statusRow->addWidget(quitButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 2, 0);
  layout->setSpacing(6);
  layout->addLayout(updateSlot_);
  layout->addLayout(statusRow);
}

void StudioFooterRow::readLaunchAtLogin() {
  launchAtLogin_->setChecked(store_->isLaunchAtLoginOn());
}

}  // namespace wrenfold
