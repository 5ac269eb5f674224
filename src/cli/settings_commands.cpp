#include "cli/settings_commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "cli/cli_session.h"
#include "cli/status_report.h"
#include "system/launch_at_login.h"

namespace wrenfold {
namespace {

const std::map<std::string, std::string>& settingsPanes() {
  static const std::map<std::string, std::string> panes = {
      {"accessibility",
       "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"},
      {"control-center", "x-apple.systempreferences:com.apple.ControlCenter-Settings.extension"},
      {"login-items", "x-apple.systempreferences:com.apple.LoginItems-Settings.extension"},
  };
  return panes;
}

void printState(CliSession& session, const std::string& key, bool on, const std::string& text) {
  if (session.wantsJson()) {
    session.out() << nlohmann::json{{key, on}}.dump(2) << '\n';
  } else {
    session.out() << text << '\n';
  }
}

}  // namespace

int runGrantAccessCommand(CliSession& session) {
  WrenfoldStore& store = session.store();
  store.itemActions().promptAccessibility();
  session.settle();
  printState(session, "axTrusted", store.axTrusted(),
             store.axTrusted() ? "Accessibility permission granted: apply can move icons"
                               : "Accessibility permission not granted: System Settings is open "
                                 "at Privacy & Security, Accessibility");
  return store.axTrusted() ? 0 : kExitFailure;
}

int runSettingsCommand(CliSession& session) {
  const std::string& pane = session.line().positional.front();
  const auto url = settingsPanes().find(pane);
  if (url == settingsPanes().end()) {
    session.err() << "wrenfold: settings takes accessibility, control-center or login-items, not '"
                  << pane << "'\n";
    return kExitUsage;
  }
  return printReport(session, runStoreOperation(session, [&](WrenfoldStore& store) {
                       store.itemActions().openSystemSettingsPane(url->second);
                     }));
}

int runLaunchAtLoginCommand(CliSession& session) {
  LoginItem& loginItem = *session.platform().loginItem;
  const auto& wanted = session.line().positional;
  if (!wanted.empty() && wanted.front() != "on" && wanted.front() != "off") {
    session.err() << "wrenfold: launch-at-login takes on or off, not '" << wanted.front() << "'\n";
    return kExitUsage;
  }
  const bool on = wanted.empty() ? isLaunchAtLoginOn(loginItem)
                                 : setLaunchAtLogin(loginItem, wanted.front() == "on");
  printState(session, "launchAtLogin", on, std::string("Launch at login: ") + (on ? "on" : "off"));
  return wanted.empty() || on == (wanted.front() == "on") ? 0 : kExitFailure;
}

}  // namespace wrenfold
