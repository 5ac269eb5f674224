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

QString rgba(const QColor& color, double alpha) {
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(alpha);
}

void giveSymbol(QAbstractButton* button, std::string_view symbol, int size) {
  if (symbol.empty()) return;
  button->setIcon(symbolIcon(symbol, kText));
  button->setIconSize(QSize(size, size));
}

}  // namespace

QString styleSheet() {
  return QStringLiteral(R"(
QWidget#studio { background: %1; color: %2; font-size: 12px; }
QFrame[card="true"] { background: %3; border: 1px solid rgba(255, 255, 255, 0.08);
                      border-radius: 10px; }
QFrame#inspector { background: rgba(255, 255, 255, 0.035);
    border: 1px solid rgba(255, 255, 255, 0.06); border-radius: 8px; }
QFrame#userSwitcherBanner { background: rgba(255, 159, 10, 0.12);
    border: 1px solid rgba(255, 159, 10, 0.45); border-radius: 8px; }
QLabel { color: %2; background: transparent; border: none; }
QLabel[caption="true"] { color: %4; font-size: 11px; }
QLabel[title="true"] { font-size: 13px; font-weight: 600; }
QLabel[heading="true"] { color: %4; font-size: 10.5px; font-weight: 700; letter-spacing: 0.4px; }
QLabel[badge="true"] { padding: 1px 7px; font-size: 10px; font-weight: 700; }
QLabel[strong="true"] { font-weight: 600; }
QPushButton, QToolButton { color: %2; background: rgba(255, 255, 255, 0.09);
    border: 1px solid rgba(255, 255, 255, 0.10); border-radius: 6px; padding: 3px 9px; }
QPushButton:hover, QToolButton:hover { background: rgba(255, 255, 255, 0.15); }
QPushButton:pressed, QToolButton:pressed { background: rgba(255, 255, 255, 0.05); }
QPushButton:disabled, QToolButton:disabled { color: rgba(236, 236, 238, 0.35);
    background: rgba(255, 255, 255, 0.04); }
QPushButton[accent="true"] { background: %5; border-color: %5; color: white; font-weight: 600; }
QPushButton[accent="true"]:hover { background: %6; }
QPushButton[accent="true"]:disabled { background: %7; border-color: transparent;
    color: rgba(255, 255, 255, 0.6); }
QPushButton[compact="true"], QToolButton[compact="true"] { padding: 1px 7px; font-size: 11px;
    border-radius: 5px; }
QPushButton[chip="true"] { border-radius: 10px; padding: 2px 10px; font-size: 11px; }
QPushButton[chip="true"]:checked { background: %8; border-color: %9; color: white; }
QToolButton[symbolOnly="true"] { padding: 2px; border-radius: 5px; }
QToolButton::menu-indicator { image: none; width: 0; }
QLineEdit, QComboBox { color: %2; background: rgba(0, 0, 0, 0.25);
    border: 1px solid rgba(255, 255, 255, 0.12); border-radius: 6px; padding: 3px 7px; }
QLineEdit:focus { border-color: %5; }
QComboBox QAbstractItemView { background: %3; color: %2; selection-background-color: %5; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.22); border-radius: 3px;
    min-height: 24px; }
QScrollBar:horizontal { background: transparent; height: 6px; margin: 0; }
QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 0.22); border-radius: 3px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QMenu { background: %3; color: %2; border: 1px solid rgba(255, 255, 255, 0.14);
        border-radius: 8px; padding: 4px; }
QMenu::item { padding: 4px 18px 4px 12px; border-radius: 4px; }
QMenu::item:selected { background: %5; color: white; }
QMenu::item:disabled { color: rgba(236, 236, 238, 0.35); }
QMenu::separator { height: 1px; background: rgba(255, 255, 255, 0.12); margin: 4px 8px; }
QToolTip { color: %2; background: %3; border: 1px solid rgba(255, 255, 255, 0.16); }
)")
      .arg(kWindow.name(), kText.name(), kCard.name(), kSecondaryText.name(), kBlue.name(),
           kBlue.lighter(115).name(), rgba(kBlue, 0.35), rgba(kBlue, 0.55), kBlue.name());
}

QFrame* makeCard(QWidget* parent) {
  auto* card = new QFrame(parent);
  card->setProperty("card", true);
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
