#include "app/desktop_menu_bar_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/sim/menu_bar_layout.h"
#include "platform/sim/program_button_click.h"
#include "platform/sim/status_item_lookup.h"
#include "platform/sim/status_item_rendering.h"
#include "ui/image_pixmap.h"

namespace wrenfold {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr char kOwnItemAutosaveName[] = "WrenfoldStatusItem";
constexpr double kNotchCornerRadius = 9.0;
constexpr char kAppMenus[] = "Finder     File     Edit     View     Go     Window     Help";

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

void paintAppMenus(QPainter& painter, const sim::ScreenState& screen) {
  const double end = screen.notch ? screen.notch->fromX : screen.appMenusEndX;
  QFont font = painter.font();
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(QColor(30, 30, 30));
  painter.drawText(QRectF(16, 0, end - 24, screen.menuBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   kAppMenus);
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
  const sim::ScreenState screen = mac_->withWorld([](const sim::World& world) { return world.screen; });
  return QSize(static_cast<int>(std::ceil(screen.width)),
               static_cast<int>(std::ceil(screen.menuBarHeight)) + kDesktopBelowMenuBar);
}

QPoint DesktopMenuBarView::ownItemMenuPosition() const {
  const QPointF local = mac_->withWorld([](const sim::World& world) {
    for (const sim::SimStatusItem& item : world.statusItems) {
      if (item.createdByProgram && item.onScreen && item.spec.autosaveName == kOwnItemAutosaveName) {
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
      drawn.push_back({item.windowNumber, item.x, sim::statusItemWidth(item), item.visible, item.onScreen});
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
  if (now == lastDrawn_ && minute == lastClockMinute_) return;
  lastDrawn_ = std::move(now);
  lastClockMinute_ = minute;
  update();
}

void DesktopMenuBarView::paintEvent(QPaintEvent*) {
  const BarPicture picture = mac_->withWorld([](const sim::World& world) {
    BarPicture taken{world.screen, {}, world.timeZoneOffsetSeconds};
    for (const sim::SimStatusItem& item : world.statusItems) {
      if (item.visible && item.onScreen) taken.items.push_back(item);
    }
    return taken;
  });
  const auto localTime = static_cast<std::int64_t>(std::floor(platform_.clock->now().count())) +
                         picture.localTime;

  QPainter painter(this);
  const double barHeight = picture.screen.menuBarHeight;
  paintDesktop(painter, QRectF(0, barHeight, width(), height() - barHeight));
  painter.fillRect(QRectF(0, 0, width(), barHeight), colorOf(picture.screen.menuBarColor));
  paintAppMenus(painter, picture.screen);
  for (const sim::SimStatusItem& item : picture.items) {
    painter.drawPixmap(QPointF(item.x, item.y),
                       pixmapFromImage(sim::renderStatusItem(item, picture.screen, localTime)));
  }
  if (picture.screen.notch) paintNotch(painter, *picture.screen.notch, barHeight);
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
  if (event->button() == Qt::RightButton) {
    const auto ownItem = mac_->withWorld([&](const sim::World& world) -> std::optional<std::uint32_t> {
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
