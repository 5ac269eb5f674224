#include "platform/host/host_alerts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>
#include <string>
#include <utility>
#include <vector>

namespace wrenfold::host {
namespace {

QMessageBox::Icon icon(AlertStyle style) {
  switch (style) {
    case AlertStyle::informational:
      return QMessageBox::Information;
    case AlertStyle::critical:
      return QMessageBox::Critical;
    case AlertStyle::warning:
      break;
  }
  return QMessageBox::Warning;
}

std::vector<QAbstractButton*> addButtons(QMessageBox& box, std::vector<std::string> titles) {
  if (titles.empty()) titles.emplace_back("OK");
  std::vector<QAbstractButton*> buttons;
  for (const std::string& title : titles) {
    const bool cancels = title == "Cancel";
    QPushButton* button = box.addButton(
        QString::fromStdString(title), cancels ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (cancels) box.setEscapeButton(button);
    buttons.push_back(button);
  }
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  return buttons;
}

int answer(const std::vector<QAbstractButton*>& buttons, const QAbstractButton* clicked) {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    if (buttons[index] == clicked) return kAlertFirstButtonReturn + static_cast<int>(index);
  }
  return kAlertNoButtonReturn;
}

AlertResponse showAlert(const AlertRequest& request) {
  QMessageBox box;
  box.setIcon(icon(request.style));
  box.setText(QString::fromStdString(request.messageText));
  box.setInformativeText(QString::fromStdString(request.informativeText));
  // Names and paths are not markup, and the informative label would open links.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  const std::vector<QAbstractButton*> buttons = addButtons(box, request.buttonTitles);
  QCheckBox* checkBox = nullptr;
  if (request.suppressionTitle) {
    checkBox = new QCheckBox(QString::fromStdString(*request.suppressionTitle), &box);
    checkBox->setChecked(request.suppressionChecked);
    box.setCheckBox(checkBox);
  }
  box.exec();
  return AlertResponse{answer(buttons, box.clickedButton()), checkBox && checkBox->isChecked()};
}

}  // namespace

HostAlerts::HostAlerts(std::shared_ptr<UserInterface> screens) : screens_(std::move(screens)) {}

AlertResponse HostAlerts::runModalAlert(const AlertRequest& request) {
  QCoreApplication* application = QApplication::instance();
  if (!qobject_cast<QApplication*>(application)) return AlertResponse{kAlertNoButtonReturn, false};
  if (QThread::currentThread() == application->thread()) return showAlert(request);
  AlertResponse response{kAlertNoButtonReturn, false};
  QMetaObject::invokeMethod(
      application, [&] { response = showAlert(request); }, Qt::BlockingQueuedConnection);
  return response;
}

std::optional<Screen> HostAlerts::mainScreen() { return screens_->mainScreen(); }

}  // namespace wrenfold::host
