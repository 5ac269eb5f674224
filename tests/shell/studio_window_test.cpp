#include "shell/studio_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "ui/on_menu_bar_column_view.h"
#include "ui/on_menu_bar_row_list.h"
#include "ui/studio_fixture.h"
#include "ui/studio_view.h"

namespace wrenfold {
namespace {

class StudioWindowTest : public testing::StudioFixture {};

TEST_F(StudioWindowTest, ClosingTheWindowForgetsTheFilter) {
  StudioWindow window(program_.store, UpdateChecker::createWithoutAutomaticChecks(platform_, {}),
                      {});
  window.show();
  QLineEdit* filter = window.studioView()->onMenuBarColumn()->filterField();
  filter->setText(QStringLiteral("wi"));
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(filter->text(), "");
  EXPECT_EQ(window.studioView()->onMenuBarColumn()->rows()->rows().size(),
            store().onBarRightToLeftItems().size());
}

}  // namespace
}  // namespace wrenfold
