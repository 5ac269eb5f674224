#include "ui/studio_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/studio_style.h"

namespace wrenfold {
namespace {

QColor textColour(const QWidget& widget, QPalette::ColorRole role) {
  return widget.palette().color(QPalette::Active, role);
}

TEST(StudioLook, EachLabelAndButtonVariantTakesItsFontAndColour) {
  useStudioLook();
  QWidget window;
  QFont base = window.font();
  base.setPixelSize(12);
  window.setFont(base);
  auto* layout = new QVBoxLayout(&window);
  QLabel* plain = new QLabel(QStringLiteral("plain"), &window);
  QLabel* caption = studio_style::makeCaption(QStringLiteral("caption"), &window);
  QLabel* title = studio_style::makeTitle(QStringLiteral("title"), &window);
  QLabel* heading = studio_style::makeListHeading(QStringLiteral("HEADING"), &window);
  QPushButton* accent = studio_style::makeAccentButton(QStringLiteral("Apply"), {}, &window);
  QPushButton* compact = studio_style::makeCompactButton(QStringLiteral("Hide"), {}, &window);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{plain, caption, title, heading, accent, compact}) {
    layout->addWidget(widget);
  }
  window.show();

  struct Expected {
    QWidget* widget;
    int pixelSize;
    int weight;
    QPalette::ColorRole role;
    QColor colour;
  };
  const Expected cases[] = {
      {plain, 12, QFont::Normal, QPalette::WindowText, studio_style::kText},
      {caption, 11, QFont::Normal, QPalette::WindowText, studio_style::kSecondaryText},
      {title, 13, QFont::DemiBold, QPalette::WindowText, studio_style::kText},
      {heading, 10, QFont::Bold, QPalette::WindowText, studio_style::kSecondaryText},
      {accent, 12, QFont::DemiBold, QPalette::ButtonText, Qt::white},
      {compact, 11, QFont::Normal, QPalette::ButtonText, studio_style::kText},
  };
  for (const Expected& expected : cases) {
    SCOPED_TRACE(expected.widget->metaObject()->className() + std::string(" ") +
                 expected.widget->property("text").toString().toStdString());
    EXPECT_EQ(expected.widget->font().pixelSize(), expected.pixelSize);
    EXPECT_EQ(expected.widget->font().weight(), expected.weight);
    EXPECT_EQ(textColour(*expected.widget, expected.role), expected.colour);
  }
}

TEST(StudioLook, ACardDrawsItsGroundBeneathItsContentsAndAPlainFrameNone) {
  useStudioLook();
  QWidget window;
  window.setAutoFillBackground(true);
  window.resize(200, 100);
  QFrame* card = studio_style::makeCard(&window);
  card->setGeometry(10, 10, 80, 80);
  auto* plain = new QFrame(&window);
  plain->setGeometry(110, 10, 80, 80);
  window.show();

  const QImage picture = window.grab().toImage();
  const qreal scale = picture.devicePixelRatio();
  const auto colourAt = [&](int x, int y) { return picture.pixelColor(x * scale, y * scale); };
  EXPECT_EQ(colourAt(50, 50), studio_style::kCard);
  EXPECT_EQ(colourAt(150, 50), studio_style::kWindow);
  // Rounded: the card's corner shows the window behind it.
  EXPECT_EQ(colourAt(10, 10), studio_style::kWindow);
}

}  // namespace
}  // namespace wrenfold
