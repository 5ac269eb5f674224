#include "platform/host/host_alerts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace wrenfold::host {
namespace {

using ::testing::ElementsAre;

class FixedScreen final : public UserInterface {
 public:
  AlertResponse runModalAlert(const AlertRequest&) override { return {}; }
  std::optional<Screen> mainScreen() override {
    return Screen{Rect{0, 0, 1512, 982}, Rect{0, 37, 1512, 945}};
  }
  void observeScreenChanges(std::function<void()>) override {}
  void observeClicksElsewhere(std::function<void(Point)>) override {}
};

QPushButton* buttonTitled(QMessageBox& box, const QString& title) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == title) return static_cast<QPushButton*>(button);
  }
  return nullptr;
}

// Plays the user: waits for the alert to come up and hands it to `act`. A box still open after
// the watchdog's time is closed, so that a broken test fails instead of hanging.
class AlertUser {
 public:
  explicit AlertUser(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll_.stop();
      act_(*box);
    });
    poll_.start();
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        timedOut = true;
        box->hide();
      }
    });
    watchdog_.start(10000);
  }

  bool timedOut = false;

 private:
  std::function<void(QMessageBox&)> act_;
  QTimer poll_;
  QTimer watchdog_;
};

AlertRequest uninstallRequest() {
  return AlertRequest{
      .style = AlertStyle::warning,
      .messageText = "Uninstall Kempt.app & Stop Background Processes?",
      .informativeText = "App Bundle to Move to Trash:\n  \u2022 /Applications/Kempt.app",
      .buttonTitles = {"Move to Trash & Uninstall", "Cancel"},
      .suppressionTitle = "Also move Application Support, Caches & Preferences to Trash (2 items)",
      .suppressionChecked = true,
  };
}

TEST(HostAlertsTest, ShowsTheRequestAndAnswersWithThePressedButtonsPlace) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  const std::vector<std::string> titles = {"Keep", "Replace", "Cancel"};
  for (std::size_t pressed = 0; pressed < titles.size(); ++pressed) {
    SCOPED_TRACE(titles[pressed]);
    QStringList shown;
    AlertUser user([&](QMessageBox& box) {
      shown = {box.text(), box.informativeText()};
      for (QAbstractButton* button : box.buttons()) shown << button->text();
      buttonTitled(box, QString::fromStdString(titles[pressed]))->click();
    });

    const AlertResponse response = alerts.runModalAlert(AlertRequest{
        .style = AlertStyle::critical,
        .messageText = "Replace the preset?",
        .informativeText = "Its order is lost.",
        .buttonTitles = titles,
    });
    EXPECT_EQ(response.button, kAlertFirstButtonReturn + static_cast<int>(pressed));
    EXPECT_FALSE(response.suppressionChecked);
    EXPECT_THAT(shown,
                ::testing::UnorderedElementsAre(
                    QStringLiteral("Replace the preset?"), QStringLiteral("Its order is lost."),
                    QStringLiteral("Keep"), QStringLiteral("Replace"), QStringLiteral("Cancel")));
    EXPECT_FALSE(user.timedOut);
  }
}

TEST(HostAlertsTest, MapsEachStyleToAnIcon) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  struct Case {
    AlertStyle style;
    QMessageBox::Icon icon;
  };
  for (const Case& expected : {Case{AlertStyle::warning, QMessageBox::Warning},
                               Case{AlertStyle::informational, QMessageBox::Information},
                               Case{AlertStyle::critical, QMessageBox::Critical}}) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AlertUser user([&](QMessageBox& box) {
      icon = box.icon();
      box.buttons().front()->click();
    });
    const AlertResponse response = alerts.runModalAlert(AlertRequest{.style = expected.style});
    EXPECT_EQ(icon, expected.icon);
    EXPECT_EQ(response.button, kAlertFirstButtonReturn) << "the OK button stands in for none";
  }
}

TEST(HostAlertsTest, TheCheckboxStartsAsRequestedAndAnswersAsTheUserLeftIt) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  for (const bool untick : {false, true}) {
    SCOPED_TRACE(untick ? "unticked" : "left alone");
    QString checkBoxTitle;
    bool initiallyTicked = false;
    AlertUser user([&](QMessageBox& box) {
      checkBoxTitle = box.checkBox()->text();
      initiallyTicked = box.checkBox()->isChecked();
      if (untick) QTest::mouseClick(box.checkBox(), Qt::LeftButton);
      buttonTitled(box, QStringLiteral("Move to Trash & Uninstall"))->click();
    });

    const AlertResponse response = alerts.runModalAlert(uninstallRequest());
    EXPECT_EQ(response.button, kAlertFirstButtonReturn);
    EXPECT_EQ(response.suppressionChecked, !untick);
    EXPECT_EQ(
        checkBoxTitle,
        QStringLiteral("Also move Application Support, Caches & Preferences to Trash (2 items)"));
    EXPECT_TRUE(initiallyTicked);
  }
}

TEST(HostAlertsTest, WithoutASuppressionTitleThereIsNoCheckboxToTick) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  AlertRequest request = uninstallRequest();
  request.suppressionTitle.reset();
  bool hadCheckBox = true;
  AlertUser user([&](QMessageBox& box) {
    hadCheckBox = box.checkBox() != nullptr;
    box.buttons().front()->click();
  });

  EXPECT_FALSE(alerts.runModalAlert(request).suppressionChecked);
  EXPECT_FALSE(hadCheckBox);
}

// The uninstall confirmation must not be given by a key that means "no".
TEST(HostAlertsTest, EscapeAndReturnAnswerCancelAndTheFirstButton) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  struct Case {
    Qt::Key key;
    int button;
  };
  for (const Case& expected : {Case{Qt::Key_Escape, kAlertFirstButtonReturn + 1},
                               Case{Qt::Key_Return, kAlertFirstButtonReturn}}) {
    SCOPED_TRACE(expected.key);
    AlertUser user([&](QMessageBox& box) { QTest::keyClick(&box, expected.key); });
    EXPECT_EQ(alerts.runModalAlert(uninstallRequest()).button, expected.button);
    EXPECT_FALSE(user.timedOut);
  }
}

TEST(HostAlertsTest, ShowsMarkupInNamesAndPathsAsWritten) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  AlertRequest request = uninstallRequest();
  request.messageText = "Uninstall <b>Kempt</b>.app?";
  request.informativeText = "<a href=\"https://example.com\">/Applications/Kempt.app</a>";
  std::vector<Qt::TextFormat> formats;
  AlertUser user([&](QMessageBox& box) {
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      if (label->text() == QString::fromStdString(request.messageText) ||
          label->text() == QString::fromStdString(request.informativeText)) {
        formats.push_back(label->textFormat());
      }
    }
    box.buttons().front()->click();
  });

  alerts.runModalAlert(request);
  EXPECT_THAT(formats, ElementsAre(Qt::PlainText, Qt::PlainText));
}

TEST(HostAlertsTest, AnAlertAskedForOnAnotherThreadRunsOnTheMainThread) {
  HostAlerts alerts(std::make_shared<FixedScreen>());
  bool shownOnMainThread = false;
  AlertUser user([&](QMessageBox& box) {
    shownOnMainThread = box.thread() == QApplication::instance()->thread();
    buttonTitled(box, QStringLiteral("Cancel"))->click();
  });
  AlertResponse response;
  std::atomic<bool> answered = false;
  std::thread asking([&] {
    response = alerts.runModalAlert(uninstallRequest());
    answered = true;
  });

  const bool answeredInTime = QTest::qWaitFor([&] { return answered.load(); }, 15000);
  asking.join();
  ASSERT_TRUE(answeredInTime);
  EXPECT_EQ(response.button, kAlertFirstButtonReturn + 1);
  EXPECT_TRUE(shownOnMainThread);
}

}  // namespace
}  // namespace wrenfold::host
