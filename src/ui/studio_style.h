#pragma once

#include <QColor>
#include <QString>
#include <string_view>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;

// The studio's look: a dark window of rounded cards, in the system's accent colours.
namespace wrenfold::studio_style {

inline const QColor kWindow{28, 29, 33};
inline const QColor kCard{38, 40, 45};
inline const QColor kText{236, 236, 238};
inline const QColor kSecondaryText{156, 159, 166};
inline const QColor kBlue{10, 132, 255};

// The rounded grounds the studio's look draws beneath a widget: a card groups one section, an
// inset sets a part of a card apart, a warning asks for the user's attention.
enum class Panel { none, card, inset, warning };
void setPanel(QWidget* widget, Panel panel);
Panel panelOf(const QWidget* widget);

// A card of its own, for a section without a class.
QFrame* makeCard(QWidget* parent);

// Text in the secondary colour at the caption size.
QLabel* makeCaption(const QString& text, QWidget* parent);

// A section title in bold, and the small capitals heading of a list.
QLabel* makeTitle(const QString& text, QWidget* parent);
QLabel* makeListHeading(const QString& text, QWidget* parent);

// Labels and buttons name their variant in a property ("caption", "accent", "chip"...), which
// the studio's look reads when it polishes them.

// Buttons with an optional leading symbol. The accent button is the window's main action; the
// compact one sits in rows of a list.
QPushButton* makeButton(const QString& text, std::string_view symbol, QWidget* parent);
QPushButton* makeAccentButton(const QString& text, std::string_view symbol, QWidget* parent);
QPushButton* makeCompactButton(const QString& text, std::string_view symbol, QWidget* parent);
// A square button showing only a symbol, with its help text.
QToolButton* makeSymbolButton(std::string_view symbol, const QString& help, QWidget* parent);

// Takes every item out of the layout; widgets go at the next turn of the event loop, so a
// button whose click led here may still finish its own handling.
void clearLayout(QLayout* layout);

}  // namespace wrenfold::studio_style
