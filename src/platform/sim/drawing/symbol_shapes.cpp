#include "platform/sim/drawing/symbol_shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace wrenfold::sim {
namespace {

constexpr double kPi = std::numbers::pi;

// Whether (x, y) lies within `radius` of (centerX, centerY). Every sample of every symbol asks
// this, and std::hypot, careful of overflows no unit square can hold, costs several times more.
bool within(double x, double y, double centerX, double centerY, double radius) {
  const double dx = x - centerX;
  const double dy = y - centerY;
  return dx * dx + dy * dy <= radius * radius;
}

Shape disc(double centerX, double centerY, double radius) {
  return [=](double x, double y) { return within(x, y, centerX, centerY, radius); };
}

// A band of `width` around the circle, kept where its direction from the centre lies within
// `spread` radians of `facing` (0 is up, growing clockwise).
Shape arc(double centerX, double centerY, double radius, double width, double facing,
          double spread) {
  return [=](double x, double y) {
    const double distance =
        std::sqrt((x - centerX) * (x - centerX) + (y - centerY) * (y - centerY));
    if (std::abs(distance - radius) > width / 2) {
      return false;
    }
    const double direction = std::atan2(x - centerX, centerY - y);
    return std::abs(std::remainder(direction - facing, 2 * kPi)) <= spread;
  };
}

Shape ring(double centerX, double centerY, double radius, double width) {
  return arc(centerX, centerY, radius, width, 0, kPi);
}

Shape segment(double fromX, double fromY, double toX, double toY, double width) {
  return [=](double x, double y) {
    const double dx = toX - fromX;
    const double dy = toY - fromY;
    const double along =
        std::clamp(((x - fromX) * dx + (y - fromY) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return within(x, y, fromX + along * dx, fromY + along * dy, width / 2);
  };
}

Shape roundedRect(double left, double top, double right, double bottom, double radius) {
  return [=](double x, double y) {
    const double nearestX = std::clamp(x, left + radius, right - radius);
    const double nearestY = std::clamp(y, top + radius, bottom - radius);
    return within(x, y, nearestX, nearestY, radius);
  };
}

Shape outline(double left, double top, double right, double bottom, double radius, double width) {
  const Shape outer = roundedRect(left, top, right, bottom, radius);
  const Shape inner = roundedRect(left + width, top + width, right - width, bottom - width,
                                  std::max(radius - width, 0.0));
  return [=](double x, double y) { return outer(x, y) && !inner(x, y); };
}

// A convex polygon, corners given clockwise on screen.
Shape polygon(std::vector<std::pair<double, double>> corners) {
  return [corners = std::move(corners)](double x, double y) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
      const auto [fromX, fromY] = corners[index];
      const auto [toX, toY] = corners[(index + 1) % corners.size()];
      if ((toX - fromX) * (y - fromY) - (toY - fromY) * (x - fromX) < 0) {
        return false;
      }
    }
    return true;
  };
}

Shape anyOf(std::vector<Shape> parts) {
  return [parts = std::move(parts)](double x, double y) {
    return std::any_of(parts.begin(), parts.end(), [&](const Shape& part) { return part(x, y); });
  };
}

Shape wifi() {
  return anyOf({disc(0.5, 0.8, 0.08), arc(0.5, 0.8, 0.27, 0.1, 0, kPi / 4),
                arc(0.5, 0.8, 0.47, 0.1, 0, kPi / 4), arc(0.5, 0.8, 0.67, 0.1, 0, kPi / 4)});
}

// The charge a battery symbol's name gives ("battery.25" is a quarter); three quarters when
// the name gives none.
double batteryLevel(std::string_view name) {
  const auto digits = name.find_first_of("0123456789");
  if (digits == std::string_view::npos) {
    return 0.75;
  }
  int percent = 0;
  for (std::size_t index = digits; index < name.size() && std::isdigit(name[index]); ++index) {
    percent = std::min(percent * 10 + (name[index] - '0'), 100);
  }
  return percent / 100.0;
}

Shape battery(double level) {
  std::vector<Shape> parts{outline(0.04, 0.3, 0.84, 0.7, 0.09, 0.06),
                           roundedRect(0.87, 0.42, 0.94, 0.58, 0.02)};
  if (level > 0) {
    parts.push_back(roundedRect(0.12, 0.38, 0.12 + 0.64 * level, 0.62, 0.03));
  }
  return anyOf(std::move(parts));
}

Shape speaker(std::string_view name) {
  std::vector<Shape> parts{roundedRect(0.08, 0.38, 0.26, 0.62, 0.02),
                           polygon({{0.24, 0.38}, {0.46, 0.18}, {0.46, 0.82}, {0.24, 0.62}})};
  if (name.find("slash") != std::string_view::npos) {
    parts.push_back(segment(0.12, 0.12, 0.88, 0.88, 0.08));
    return anyOf(std::move(parts));
  }
  int waves = 2;
  for (const int count : {1, 2, 3}) {
    if (name.find("wave." + std::to_string(count)) != std::string_view::npos) {
      waves = count;
    }
  }
  for (int wave = 0; wave < waves; ++wave) {
    parts.push_back(arc(0.44, 0.5, 0.17 + 0.14 * wave, 0.07, kPi / 2, kPi / 4));
  }
  return anyOf(std::move(parts));
}

Shape bluetooth() {
  return anyOf({segment(0.5, 0.08, 0.5, 0.92, 0.08), segment(0.5, 0.08, 0.74, 0.3, 0.08),
                segment(0.74, 0.3, 0.28, 0.7, 0.08), segment(0.5, 0.92, 0.74, 0.7, 0.08),
                segment(0.74, 0.7, 0.28, 0.3, 0.08)});
}

Shape magnifyingGlass() {
  return anyOf({ring(0.42, 0.42, 0.26, 0.09), segment(0.62, 0.62, 0.86, 0.86, 0.12)});
}

Shape moon() {
  const Shape body = disc(0.5, 0.5, 0.36);
  const Shape shadow = disc(0.68, 0.34, 0.3);
  return [=](double x, double y) { return body(x, y) && !shadow(x, y); };
}

Shape sun() {
  std::vector<Shape> parts{disc(0.5, 0.5, 0.18)};
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * kPi / 4;
    parts.push_back(segment(0.5 + 0.3 * std::sin(angle), 0.5 - 0.3 * std::cos(angle),
                            0.5 + 0.42 * std::sin(angle), 0.5 - 0.42 * std::cos(angle), 0.07));
  }
  return anyOf(std::move(parts));
}

Shape person() {
  const Shape head = disc(0.5, 0.32, 0.16);
  return [=](double x, double y) {
    const double dx = (x - 0.5) / 0.3;
    const double dy = (y - 0.88) / 0.34;
    return head(x, y) || (y <= 0.88 && dx * dx + dy * dy <= 1);
  };
}

Shape switches() {
  return anyOf({outline(0.08, 0.16, 0.92, 0.44, 0.14, 0.06), disc(0.78, 0.3, 0.09),
                outline(0.08, 0.56, 0.92, 0.84, 0.14, 0.06), disc(0.22, 0.7, 0.09)});
}

Shape display() {
  return anyOf({outline(0.08, 0.16, 0.92, 0.7, 0.05, 0.07), segment(0.5, 0.7, 0.5, 0.84, 0.07),
                segment(0.3, 0.86, 0.7, 0.86, 0.07)});
}

Shape play() { return polygon({{0.3, 0.18}, {0.82, 0.5}, {0.3, 0.82}}); }

Shape bars() {
  std::vector<Shape> parts;
  for (int bar = 0; bar < 4; ++bar) {
    const double left = 0.1 + 0.22 * bar;
    parts.push_back(roundedRect(left, 0.7 - 0.18 * bar, left + 0.15, 0.88, 0.03));
  }
  return anyOf(std::move(parts));
}

Shape radioWaves() {
  return anyOf({disc(0.5, 0.5, 0.1), arc(0.5, 0.5, 0.24, 0.07, kPi / 2, kPi / 4.5),
                arc(0.5, 0.5, 0.38, 0.07, kPi / 2, kPi / 4.5),
                arc(0.5, 0.5, 0.24, 0.07, -kPi / 2, kPi / 4.5),
                arc(0.5, 0.5, 0.38, 0.07, -kPi / 2, kPi / 4.5)});
}

// Draws `inner` at a smaller size in the middle of the unit square.
Shape shrunk(Shape inner, double scale) {
  return
      [=](double x, double y) { return inner(0.5 + (x - 0.5) / scale, 0.5 + (y - 0.5) / scale); };
}

std::optional<Shape> symbolShapeOf(std::string_view name);

// A ring round the shape the name starts with, or that shape cut out of a disc for ".fill".
Shape circled(std::string_view name) {
  const bool filled = name.ends_with(".fill");
  const std::string_view base = name.substr(0, name.find('.'));
  const auto baseShape = base == "circle" ? std::nullopt : symbolShapeOf(base);
  const Shape inner =
      baseShape ? shrunk(*baseShape, 0.55) : Shape([](double, double) { return false; });
  if (filled) {
    const Shape body = disc(0.5, 0.5, 0.42);
    return [=](double x, double y) { return body(x, y) && !inner(x, y); };
  }
  return anyOf({ring(0.5, 0.5, 0.38, 0.08), inner});
}

// Symbols by the start of their names; circled variants are recognised first.
const std::vector<std::pair<std::string_view, Shape (*)(std::string_view)>>& shapesByPrefix() {
  static const std::vector<std::pair<std::string_view, Shape (*)(std::string_view)>> table = {
      {"wifi", [](std::string_view) { return wifi(); }},
      {"battery", [](std::string_view name) { return battery(batteryLevel(name)); }},
      {"speaker", [](std::string_view name) { return speaker(name); }},
      {"bluetooth", [](std::string_view) { return bluetooth(); }},
      {"magnifyingglass", [](std::string_view) { return magnifyingGlass(); }},
      {"moon", [](std::string_view) { return moon(); }},
      {"sun", [](std::string_view) { return sun(); }},
      {"person", [](std::string_view) { return person(); }},
      {"switch", [](std::string_view) { return switches(); }},
      {"display", [](std::string_view) { return display(); }},
      {"play", [](std::string_view) { return play(); }},
      {"dot.radiowaves", [](std::string_view) { return radioWaves(); }},
      {"cellularbars", [](std::string_view) { return bars(); }},
      {"chart.bar", [](std::string_view) { return bars(); }},
      {"cpu", [](std::string_view) { return bars(); }},
  };
  return table;
}

bool isCircled(std::string_view name) {
  return name == "circle" || name.starts_with("circle.") ||
         name.find(".circle") != std::string_view::npos;
}

std::optional<Shape> symbolShapeOf(std::string_view name) {
  if (isCircled(name)) {
    return circled(name);
  }
  for (const auto& [prefix, make] : shapesByPrefix()) {
    if (name.starts_with(prefix)) {
      return make(name);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Shape> symbolShape(const std::string& symbol) { return symbolShapeOf(symbol); }

Shape fallbackSymbolShape() { return roundedRect(0.16, 0.16, 0.84, 0.84, 0.18); }

}  // namespace wrenfold::sim
