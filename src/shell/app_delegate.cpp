#include "shell/app_delegate.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

#include "shell/after_first_frame.h"
#include "shell/core/quick_menu.h"
#include "shell/core/single_instance.h"

namespace wrenfold {
namespace {

constexpr char kOpenWindowArgument[] = "--open-window";

}  // namespace

bool opensStudioAtLaunch(const std::vector<std::string>& arguments) {
  return std::ranges::find(arguments, kOpenWindowArgument) != arguments.end();
}

WrenfoldAppDelegate::WrenfoldAppDelegate(Platform platform, std::vector<std::string> arguments,
                                         UpdateSettings updates, Hooks hooks)
    : platform_(std::move(platform)),
      arguments_(std::move(arguments)),
      updates_(std::move(updates)),
      hooks_(std::move(hooks)) {
  updates_.terminateApplication = [] { QApplication::quit(); };
}

WrenfoldAppDelegate::~WrenfoldAppDelegate() = default;

bool WrenfoldAppDelegate::applicationDidFinishLaunching(
    std::unique_ptr<StudioWindow> openingStudio) {
  if (settleSingleInstance(platform_) == InstanceOutcome::handedOver) return false;
  if (openingStudio && opensStudioAtLaunch(arguments_)) {
    studioWindow_ = std::move(openingStudio);
  }
  // A studio the caller already has on the screen has had its first frame.
  if (studioWindow_ && !studioWindow_->isVisible()) {
    studioWindow_->show();
    afterFirstFrame(*studioWindow_, [this] { finishLaunching(); });
  } else {
    finishLaunching();
  }
  return true;
}

void WrenfoldAppDelegate::finishLaunching() {
  platform_.notifications->observe(kActivateWindowNotification, [this] { showStudioWindow(true); });
  program_ = launchProgram(platform_, [this](MouseButton button) { statusItemClicked(button); });
  if (opensStudioAtLaunch(arguments_)) {
    // Behind the first scan, which the launch has just queued: the studio is then made with the
    // items, and no empty studio is laid out and painted before it.
    platform_.mainQueue->post([this, alive = std::weak_ptr<const bool>(alive_)] {
      if (alive.lock()) bringStudioWindowToFront();
    });
  } else {
    scheduleRescan(platform_, program_.store);
  }
  if (hooks_.launched) hooks_.launched();
}

StudioWindow& WrenfoldAppDelegate::ensureStudioWindow() {
  if (!studioWindow_) studioWindow_ = std::make_unique<StudioWindow>();
  if (!updateChecker_) updateChecker_ = UpdateChecker::create(platform_, updates_);
  if (!studioWindow_->isFilled()) {
    studioWindow_->fill(program_.store, updateChecker_,
                        StudioWindow::Hooks{
                            .closed = [this] { closedStudioWindow(); },
                            .toggleFloatingBar = [this] { toggleFloatingBar(); },
                            .quit = [] { QApplication::quit(); },
                        });
  }
  return *studioWindow_;
}

void WrenfoldAppDelegate::closedStudioWindow() {
  platform_.workspace->setActivationPolicy(ActivationPolicy::accessory);
  // It is still handling its close; it goes once that is done.
  StudioWindow* closing = studioWindow_.release();
  if (hooks_.studioGone) QObject::connect(closing, &QObject::destroyed, hooks_.studioGone);
  closing->deleteLater();
}

void WrenfoldAppDelegate::bringStudioWindowToFront() {
  StudioWindow& window = ensureStudioWindow();
  platform_.workspace->setActivationPolicy(ActivationPolicy::regular);
  window.show();
  window.raise();
  window.activateWindow();
}

void WrenfoldAppDelegate::showStudioWindow(bool rescan) {
  bringStudioWindowToFront();
  if (rescan) scheduleRescan(platform_, program_.store);
}

void WrenfoldAppDelegate::toggleFloatingBar() { floatingBar_.toggle(program_.store); }

void WrenfoldAppDelegate::statusItemClicked(MouseButton button) {
  if (button == MouseButton::right) {
    std::unique_ptr<QMenu> menu = buildQuickMenu();
    menu->exec(hooks_.quickMenuPosition ? hooks_.quickMenuPosition() : QCursor::pos());
    return;
  }
  StudioWindow& window = ensureStudioWindow();
  if (window.isVisible() && window.isActiveWindow()) {
    window.hide();
    return;
  }
  showStudioWindow(true);
}

std::unique_ptr<QMenu> WrenfoldAppDelegate::buildQuickMenu() {
  auto menu = std::make_unique<QMenu>();
  for (const QuickMenuEntry& entry : quickMenuEntries(*program_.store)) {
    const QString title = QString::fromStdString(entry.title);
    switch (entry.kind) {
      case QuickMenuEntry::Kind::openStudio:
        menu->addAction(title, [this] { showStudioWindow(true); });
        break;
      case QuickMenuEntry::Kind::toggleFloatingBar:
        menu->addAction(title, [this] { toggleFloatingBar(); });
        break;
      case QuickMenuEntry::Kind::showHiddenItems:
        menu->addAction(title, [store = program_.store] { store->showHiddenItems(); })
            ->setEnabled(!program_.store->hiddenFromBarItems().empty());
        break;
      case QuickMenuEntry::Kind::separator:
        menu->addSeparator();
        break;
      case QuickMenuEntry::Kind::heading:
        menu->addAction(title)->setEnabled(false);
        break;
      case QuickMenuEntry::Kind::preset: {
        QAction* preset = menu->addAction(
            title, [this, id = entry.presetId] { selectPresetFromMenu(*program_.store, id); });
        preset->setCheckable(entry.checked);
        preset->setChecked(entry.checked);
        break;
      }
      case QuickMenuEntry::Kind::quit:
        menu->addAction(title, QKeySequence(QString::fromStdString(entry.keyEquivalent)),
                        [] { QApplication::quit(); });
        break;
    }
  }
  return menu;
}

}  // namespace wrenfold
