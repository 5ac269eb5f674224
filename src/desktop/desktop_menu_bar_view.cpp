#include "desktop/desktop_menu_bar_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/own_status_items.h"
#include "platform/sim/drawing/pixel_canvas.h"
#include "platform/sim/drawing/pixel_font.h"
#include "platform/sim/drawing/status_item_rendering.h"
#include "platform/sim/window_server/menu_bar_layout.h"
#include "platform/sim/window_server/program_button_click.h"
#include "platform/sim/window_server/screen_change.h"
#include "platform/sim/window_server/status_item_lookup.h"
#include "platform/sim/window_server/user_clicks.h"
#include "ui/image_pixmap.h"

namespace wrenfold {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kNotchCornerRadius = 9.0;
constexpr char kAppMenus[] = "Finder   File   Edit   View   Go   Window   Help";
constexpr sim::Rgba kAppMenusInk{30, 30, 30, 255};
// Glyph pixels of the menus' text at the display's 2x density: as large as the clock's text.
constexpr int kAppMenusTextScale = 2;

struct BarPicture {
  sim::ScreenState screen;
  std::vector<sim::SimStatusItem> items;  // visible and on screen
  std::int64_t localTime = 0;
};

QColor colorOf(const sim::Rgba& rgba) { return QColor(rgba.r, rgba.g, rgba.b, rgba.a); }

bool isCommand(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ControlModifier | Qt::MetaModifier);
}

void paintDesktop(QPainter& painter, const QRectF& area) {
  QLinearGradient wallpaper(area.topLeft(), area.bottomRight());
  wallpaper.setColorAt(0, QColor(38, 64, 112));
  wallpaper.setColorAt(1, QColor(112, 72, 128));
  painter.fillRect(area, wallpaper);
}

void paintNotch(QPainter& painter, const sim::NotchBand& notch, double height) {
  QPainterPath shape;
  shape.addRoundedRect(QRectF(notch.fromX, -kNotchCornerRadius, notch.toX - notch.fromX,
                              height + kNotchCornerRadius),
                       kNotchCornerRadius, kNotchCornerRadius);
  painter.fillPath(shape, Qt::black);
}

QRectF appMenusArea(const sim::ScreenState& screen) {
  const double end = screen.notch ? screen.notch->fromX : screen.appMenusEndX;
  return QRectF(16, 0, end - 24, screen.menuBarHeight);
}

// Displays a user might plug the Mac into, the laptop's own first.
struct PluggableScreen {
  const char* name;
  double width;
  double height;
  bool notch;
};
constexpr std::array kPluggableScreens = {
    PluggableScreen{"14-inch laptop, 1512 × 982, notch", 1512, 982, true},
    PluggableScreen{"16-inch laptop, 1728 × 1117, notch", 1728, 1117, true},
    PluggableScreen{"Display, 1920 × 1080", 1920, 1080, false},
    PluggableScreen{"Studio display, 2560 × 1440", 2560, 1440, false},
    PluggableScreen{"4K display, 3840 × 2160", 3840, 2160, false},
};

// In the Mac's own pixel font, as its items' texts are: a host font would load a font database
// and its shaping libraries, megabytes for one line of menus.
void paintAppMenus(QPainter& painter, const QRectF& area, sim::Rgba barColor) {
  if (area.isEmpty()) return;
  sim::PixelCanvas canvas(static_cast<int>(std::lround(area.width() * sim::kBackingScale)),
                          static_cast<int>(std::lround(area.height() * sim::kBackingScale)),
                          barColor);
  const int top = (canvas.height() - sim::kGlyphRows * kAppMenusTextScale) / 2;
  sim::drawPixelText(canvas, kAppMenus, 0, top, kAppMenusTextScale, kAppMenusInk, 1);
  painter.drawPixmap(area.topLeft(),
                     pixmapFromImage(std::move(canvas).takeImage(area.width(), area.height())));
}

}  // namespace

DesktopMenuBarView::DesktopMenuBarView(std::shared_ptr<sim::SimulatedMac> mac, Platform platform,
                                       QWidget* parent)
    : QWidget(parent), mac_(std::move(mac)), platform_(std::move(platform)) {
  setMouseTracking(false);
  setFixedSize(sizeHint());
  clockTick_.setSingleShot(true);
  connect(&clockTick_, &QTimer::timeout, this, [this] { repaintWhenTheBarChanged(); });
  repaintWhenTheBarChanged();
}

QSize DesktopMenuBarView::sizeHint() const {
  const sim::ScreenState screen =
      mac_->withWorld([](const sim::World& world) { return world.screen; });
  return QSize(static_cast<int>(std::ceil(screen.width)),
               static_cast<int>(std::ceil(screen.menuBarHeight)) + kDesktopBelowMenuBar);
}

QPoint DesktopMenuBarView::ownItemMenuPosition() const {
  const QPointF local = mac_->withWorld([](const sim::World& world) {
    for (const sim::SimStatusItem& item : world.statusItems) {
      if (item.createdByProgram && item.onScreen &&
          item.spec.autosaveName == kOwnItemAutosaveName) {
        return QPointF(item.x, world.screen.menuBarHeight);
      }
    }
    return QPointF(0, world.screen.menuBarHeight);
  });
  return mapToGlobal(local.toPoint());
}

std::vector<DesktopMenuBarView::DrawnItem> DesktopMenuBarView::barNow() const {
  return mac_->withWorld([](const sim::World& world) {
    std::vector<DrawnItem> drawn;
    for (const sim::SimStatusItem& item : world.statusItems) {
      drawn.push_back({item.windowNumber, item.x, sim::statusItemWidth(item), item.visible,
                       item.onScreen, sim::showsTime(item)});
    }
    return drawn;
  });
}

void DesktopMenuBarView::repaintWhenTheBarChanged() {
  std::vector<DrawnItem> now = barNow();
  // The clock changes its face once a minute; nothing else changes without the world changing.
  const double seconds = platform_.clock->now().count();
  const auto minute = static_cast<std::int64_t>(seconds / kSecondsPerMinute);
  const double untilNextMinute = kSecondsPerMinute * double(minute + 1) - seconds;
  clockTick_.start(static_cast<int>(std::ceil(untilNextMinute * 1000.0)));
  const bool barChanged = now != lastDrawn_;
  const bool minuteChanged = minute != lastClockMinute_;
  const QRegion changed = barChanged ? changedArea(lastDrawn_, now) : QRegion();
  lastDrawn_ = std::move(now);
  lastClockMinute_ = minute;
  if (barChanged) {
    update(changed);
  } else if (minuteChanged) {
    updateClocks();
  }
}

// Only where an item was or now is: a drag moves two or three items at a time, many times a
// second, and the rest of the bar and the desktop below stay as they were.
QRegion DesktopMenuBarView::changedArea(const std::vector<DrawnItem>& before,
                                        const std::vector<DrawnItem>& after) const {
  const double barHeight =
      mac_->withWorld([](const sim::World& world) { return world.screen.menuBarHeight; });
  QRegion changed;
  const auto addWhereChanged = [&](const std::vector<DrawnItem>& from,
                                   const std::vector<DrawnItem>& to) {
    for (const DrawnItem& item : from) {
      if (std::ranges::find(to, item) != to.end()) continue;
      changed += QRectF(item.x, 0, item.width, barHeight).toAlignedRect();
    }
  };
  addWhereChanged(before, after);
  addWhereChanged(after, before);
  return changed;
}

// A program that runs for weeks must not draw the whole desktop every minute for a clock.
void DesktopMenuBarView::updateClocks() {
  const double barHeight =
      mac_->withWorld([](const sim::World& world) { return world.screen.menuBarHeight; });
  for (const DrawnItem& item : lastDrawn_) {
    if (item.showsTime && item.visible && item.onScreen) {
      update(QRectF(item.x, 0, item.width, barHeight).toAlignedRect());
    }
  }
}

void DesktopMenuBarView::paintEvent(QPaintEvent* event) {
  const QRectF dirty = event->rect();
  // Only the items in the part being drawn are copied out: a drag redraws a few items at a time.
  const BarPicture picture = mac_->withWorld([&dirty](const sim::World& world) {
    BarPicture taken{world.screen, {}, world.timeZoneOffsetSeconds};
    for (const sim::SimStatusItem& item : world.statusItems) {
      const QRectF face(item.x, item.y, sim::statusItemWidth(item), world.screen.menuBarHeight);
      if (item.visible && item.onScreen && dirty.intersects(face)) taken.items.push_back(item);
    }
    return taken;
  });
  const auto localTime =
      static_cast<std::int64_t>(std::floor(platform_.clock->now().count())) + picture.localTime;

  QPainter painter(this);
  const double barHeight = picture.screen.menuBarHeight;
  const QRectF desktop(0, barHeight, width(), height() - barHeight);
  if (dirty.intersects(desktop)) paintDesktop(painter, desktop);
  painter.fillRect(QRectF(0, 0, width(), barHeight), colorOf(picture.screen.menuBarColor));
  if (const QRectF menus = appMenusArea(picture.screen); dirty.intersects(menus)) {
    paintAppMenus(painter, menus, picture.screen.menuBarColor);
  }
  for (const sim::SimStatusItem& item : picture.items) {
    painter.drawPixmap(QPointF(item.x, item.y), faces_.face(item, picture.screen, localTime));
  }
  faces_.keepOnly(lastDrawn_);
  if (picture.screen.notch) paintNotch(painter, *picture.screen.notch, barHeight);
}

double DesktopMenuBarView::menuBarHeight() const {
  return mac_->withWorld([](const sim::World& world) { return world.screen.menuBarHeight; });
}

std::unique_ptr<QMenu> DesktopMenuBarView::buildScreenMenu() {
  auto menu = std::make_unique<QMenu>();
  menu->addSection(QStringLiteral("Main Screen"));
  const sim::ScreenState now =
      mac_->withWorld([](const sim::World& world) { return world.screen; });
  for (const PluggableScreen& screen : kPluggableScreens) {
    QAction* action = menu->addAction(QString::fromUtf8(screen.name), this, [this, screen] {
      plugInScreen(screen.width, screen.height, screen.notch);
    });
    action->setCheckable(true);
    action->setChecked(now.width == screen.width && now.height == screen.height &&
                       now.notch.has_value() == screen.notch);
  }
  return menu;
}

void DesktopMenuBarView::plugInScreen(double width, double height, bool notch) {
  sim::changeMainScreen(*mac_, width, height, notch);
  setFixedSize(sizeHint());
  lastDrawn_.clear();
  update();
}

void DesktopMenuBarView::post(InputEventType type, QPointF position, bool withCommand) {
  auto event = platform_.input->createMouseEvent(EventSource::hidSystemState, type,
                                                 Point{position.x(), position.y()});
  if (!event) return;
  if (withCommand) event->flags = kEventFlagMaskCommand;
  platform_.input->post(*event);
}

void DesktopMenuBarView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (event->button() == Qt::RightButton && at.y() >= menuBarHeight()) {
    buildScreenMenu()->exec(mapToGlobal(at.toPoint()));
    return;
  }
  if (event->button() == Qt::RightButton) {
    const auto ownItem =
        mac_->withWorld([&](const sim::World& world) -> std::optional<std::uint32_t> {
          const sim::SimStatusItem* item = sim::statusItemAt(world, Point{at.x(), at.y()});
          if (!item || !item->createdByProgram) return std::nullopt;
          return item->windowNumber;
        });
    if (ownItem) sim::clickProgramButton(*mac_, *ownItem, MouseButton::right);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  commandDragging_ = isCommand(event->modifiers());
  post(InputEventType::leftMouseDown, at, commandDragging_);
  sim::noteUserClick(*mac_);
}

void DesktopMenuBarView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  post(InputEventType::leftMouseDragged, event->position(), commandDragging_);
}

void DesktopMenuBarView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  post(InputEventType::leftMouseUp, event->position(), commandDragging_);
  commandDragging_ = false;
}

}  // namespace wrenfold
