#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "studio_fixture.h"
#include "ui/studio_view.h"

namespace wrenfold::testing {

// The studio view at the window's size over the launched laptop.
class StudioViewFixture : public StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    view_ = std::make_unique<StudioView>(program_.store, StudioView::Actions{});
    view_->resize(1240, 780);
    view_->show();
  }

  void destroyViews() override { view_.reset(); }

  // Lets widgets added to a shown layout appear, and replaced ones go, as the event loop would.
  static void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <typename Widget = QWidget>
  Widget* child(QObject* parent, const char* name) {
    auto* found = parent->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  template <typename Widget = QWidget>
  Widget* child(const char* name) {
    return child<Widget>(view_.get(), name);
  }

  // What a button or label shows, with Qt's doubled ampersands read as one.
  static std::string shown(const QAbstractButton* button) {
    return button->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
  }
  static std::string shown(const QLabel* label) { return label->text().toStdString(); }

  static std::vector<std::string> idsOf(ItemListView items) {
    std::vector<std::string> ids;
    for (const MenuBarItemRecord& item : items) ids.push_back(item->id);
    return ids;
  }

  std::unique_ptr<StudioView> view_;
};

}  // namespace wrenfold::testing
