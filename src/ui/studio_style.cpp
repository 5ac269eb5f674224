#include "ui/studio_style.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

#include "ui/symbol_icons.h"

namespace wrenfold::studio_style {
namespace {

constexpr int kSymbolSize = 14;
constexpr int kCompactSymbolSize = 12;
constexpr char kPanelProperty[] = "panel";

void giveSymbol(QAbstractButton* button, std::string_view symbol, int size) {
  if (symbol.empty()) return;
  button->setIcon(symbolIcon(symbol, kText));
  button->setIconSize(QSize(size, size));
}

}  // namespace

void setPanel(QWidget* widget, Panel panel) {
  widget->setProperty(kPanelProperty, static_cast<int>(panel));
}

Panel panelOf(const QWidget* widget) {
  return static_cast<Panel>(widget->property(kPanelProperty).toInt());
}

QFrame* makeCard(QWidget* parent) {
  auto* card = new QFrame(parent);
  setPanel(card, Panel::card);
  return card;
}

QLabel* makeCaption(const QString& text, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setProperty("caption", true);
  return caption;
}

QLabel* makeTitle(const QString& text, QWidget* parent) {
  auto* title = new QLabel(text, parent);
  title->setProperty("title", true);
  return title;
}

QLabel* makeListHeading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  heading->setProperty("heading", true);
  return heading;
}

QPushButton* makeButton(const QString& text, std::string_view symbol, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  giveSymbol(button, symbol, kSymbolSize);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QPushButton* makeAccentButton(const QString& text, std::string_view symbol, QWidget* parent) {
  QPushButton* button = makeButton(text, symbol, parent);
  button->setIcon(symbolIcon(symbol, Qt::white));
  button->setProperty("accent", true);
  return button;
}

QPushButton* makeCompactButton(const QString& text, std::string_view symbol, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  giveSymbol(button, symbol, kCompactSymbolSize);
  button->setProperty("compact", true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QToolButton* makeSymbolButton(std::string_view symbol, const QString& help, QWidget* parent) {
  auto* button = new QToolButton(parent);
  giveSymbol(button, symbol, kCompactSymbolSize);
  button->setToolTip(help);
  button->setProperty("symbolOnly", true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

void clearLayout(QLayout* layout) {
  while (QLayoutItem* entry = layout->takeAt(0)) {
    if (QWidget* widget = entry->widget()) {
      widget->hide();
      widget->deleteLater();
    } else if (QLayout* inner = entry->layout()) {
      clearLayout(inner);
    }
    delete entry;
  }
}

}  // namespace wrenfold::studio_style
