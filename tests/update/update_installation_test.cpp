#include <QtCore/qtestsupport_core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host_network.h"
#include "platform/sim/sim_network.h"
#include "support/loopback_http_server.h"
#include "support/simulated_mac_fixture.h"
#include "support/stored_zip.h"
#include "update/relaunch_script.h"
#include "update/sha256.h"
#include "update/update_checker.h"

namespace wrenfold {
namespace {

namespace fs = std::filesystem;
using host::testing::CannedResponse;
using host::testing::LoopbackHttpServer;
using sim::storedZip;
using sim::ZipMember;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr int kLongestWaitMilliseconds = 20000;
constexpr host::NetworkTimeouts kShortTimeouts{Seconds{0.3}, Seconds{0.3}};
constexpr char kArchivePath[] = "/downloads/Wrenfold-1.2.0.zip";
constexpr char kRunningBundle[] = "/Applications/Wrenfold.app";
// Named after the virtual clock's start, in whole seconds.
constexpr char kUnpackDirectory[] = "/private/tmp/TernUpdate-wrenfold-1797076800";

std::string releaseArchive() {
  return storedZip({{"Wrenfold.app/", "", ZipMember::Kind::directory},
                    {"Wrenfold.app/Contents/Info.plist", "<plist/>"},
                    {"Wrenfold.app/Contents/MacOS/Wrenfold", "new build"},
                    {"README.txt", "Drag Wrenfold to Applications."}});
}

// The program on the laptop installing a release from a server on loopback, downloading with
// the network of this machine into the Mac's temporary directory.
class UpdateInstallationTest : public testing::SimulatedMacFixture {
 protected:
  UpdateInstallationTest() {
    startMac();
    startProgram();
  }

  void startProgram() {
    platform_.network = std::make_shared<sim::SimNetwork>(
        std::make_shared<host::HostNetwork>(kShortTimeouts), mac_);
    UpdateSettings settings;
    settings.currentVersion = "1.0.0";
    settings.baseURL = server.url("");
    settings.terminateApplication = [this] { ++terminations; };
    checker = UpdateChecker::createWithoutAutomaticChecks(platform_, settings);
  }

  void knowRelease(const std::string& downloadURL, std::optional<std::string> sha256 = {}) {
    checker->applyRemoteReleaseInfo({"1.2.0", "Sharper icons.", downloadURL, {}, sha256});
  }
  // Starts the installation and waits until it handed over or gave up.
  void install() {
    checker->downloadAndInstallUpdate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !checker->installingUpdate() || terminations > 0; },
                                kLongestWaitMilliseconds));
  }
  fs::path onMac(const std::string& path) { return root_.path() / path.substr(1); }

  LoopbackHttpServer server;
  std::shared_ptr<UpdateChecker> checker;
  int terminations = 0;
};

TEST_F(UpdateInstallationTest, AGoodArchiveReplacesTheBundleThroughTheScriptAndQuits) {
  const std::string archive = releaseArchive();
  server.respond(kArchivePath, {200, archive});
  knowRelease(server.url(kArchivePath), sha256Hex(archive));

  install();

  EXPECT_EQ(terminations, 1);
  EXPECT_TRUE(checker->installingUpdate());
  EXPECT_EQ(checker->updateStatusText(), "Installing v1.2.0 & relaunching...");
  const auto tools = eventDetails("tool");
  ASSERT_THAT(tools, SizeIs(2));
  EXPECT_THAT(tools[0],
              ElementsAre("/usr/bin/ditto", "-x", "-k",
                          StartsWith("/private/tmp/wrenfold-download-"), kUnpackDirectory));
  std::vector<std::string> shell{"/bin/sh"};
  for (auto& argument : relaunchShellArguments(804, kRunningBundle,
                                               std::string(kUnpackDirectory) + "/Wrenfold.app")) {
    shell.push_back(std::move(argument));
  }
  EXPECT_EQ(tools[1], shell);
  EXPECT_TRUE(
      fs::is_regular_file(onMac(kUnpackDirectory) / "Wrenfold.app/Contents/MacOS/Wrenfold"));
  EXPECT_THAT(eventDetails("open-url"), IsEmpty());
}

TEST_F(UpdateInstallationTest, WithoutAKnownVersionTheMessageSaysLatest) {
  server.respond(kArchivePath, {200, releaseArchive()});
  knowRelease(server.url(kArchivePath));
  checker->applyRemoteReleaseInfo({"0.5", "", "https://d.example/old.zip"});  // keeps the URL

  install();

  EXPECT_EQ(terminations, 1);
  EXPECT_EQ(checker->updateStatusText(), "Installing vlatest & relaunching...");
}

TEST_F(UpdateInstallationTest, WhatCannotBeInstalledInPlaceOpensInTheBrowser) {
  const std::string refused = host::testing::refusingUrl() + "Wrenfold.zip";
  const struct {
    const char* name;
    std::string downloadURL;
    CannedResponse answer;
    std::string opened;
    const char* status;
  } cases[] = {
      {"a page, not an archive",
       server.url("/downloads/latest"),
       {200, releaseArchive()},
       server.url("/downloads/latest"),
       ""},
      {"no known download", "", {}, server.url("/wrenfold#downloads"), ""},
      {"a transport error", refused, {}, refused, "Opened download in browser."},
      {"a status other than 200",
       server.url(kArchivePath),
       {404, "gone"},
       server.url("/wrenfold"),
       "Opened download page in browser."},
      {"an archive without an application",
       server.url(kArchivePath),
       {200, storedZip({{"Wrenfold/Contents/MacOS/Wrenfold", "x"}, {"Wrenfold.app", "a file"}})},
       server.url(kArchivePath),
       "Opened installer download in browser."},
      {"an archive whose application is a link to a folder",
       server.url(kArchivePath),
       {200, storedZip({{"Payload/", "", ZipMember::Kind::directory},
                        {"Payload/Contents/MacOS/Wrenfold", "x"},
                        {"Wrenfold.app", "Payload", ZipMember::Kind::symbolicLink}})},
       server.url(kArchivePath),
       "Opened installer download in browser."},
      {"an archive that would write outside its directory",
       server.url(kArchivePath),
       {200, storedZip({{"Wrenfold.app/Contents/MacOS/Wrenfold", "x"}, {"../../evil.app/x", "x"}})},
       server.url(kArchivePath),
       "Opened installer download in browser."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startMacOnEmptyDisk();
    startProgram();
    server.respond(kArchivePath, c.answer);
    if (!c.downloadURL.empty()) knowRelease(c.downloadURL);
    const std::string statusBefore = checker->updateStatusText();

    install();

    EXPECT_THAT(eventDetails("open-url"), ElementsAre(ElementsAre(c.opened)));
    EXPECT_EQ(checker->updateStatusText(), *c.status ? c.status : statusBefore);
    EXPECT_FALSE(checker->installingUpdate());
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(fs::exists(onMac("/private/evil.app")));
    EXPECT_FALSE(fs::exists(onMac("/evil.app")));
    for (const auto& tool : eventDetails("tool")) EXPECT_EQ(tool.front(), "/usr/bin/ditto");
  }
}

TEST_F(UpdateInstallationTest, AnArchiveThatDoesNotMatchItsDigestIsNeitherUnpackedNorRun) {
  server.respond(kArchivePath, {200, releaseArchive()});
  knowRelease(server.url(kArchivePath), sha256Hex("another archive"));

  install();

  EXPECT_EQ(checker->updateStatusText(), "Opened download in browser.");
  EXPECT_THAT(eventDetails("open-url"), ElementsAre(ElementsAre(server.url(kArchivePath))));
  EXPECT_THAT(eventDetails("tool"), IsEmpty());
  EXPECT_EQ(terminations, 0);
}

TEST_F(UpdateInstallationTest, AProgramOutsideAnApplicationBundleAlwaysOpensTheBrowser) {
  world([](sim::World& world) {
    for (auto& process : world.applications) {
      if (process.pid != world.programPid) continue;
      process.app.bundlePath.clear();
      process.app.executablePath = "/usr/local/bin/wrenfold";
    }
  });
  server.respond(kArchivePath, {200, releaseArchive()});
  knowRelease(server.url(kArchivePath));

  checker->downloadAndInstallUpdate();

  EXPECT_FALSE(checker->installingUpdate());
  EXPECT_THAT(eventDetails("open-url"), ElementsAre(ElementsAre(server.url(kArchivePath))));
  EXPECT_THAT(checker->updateStatusText(), StartsWith("Out of date"));
}

TEST_F(UpdateInstallationTest, ATargetThatIsNoWebAddressChangesNothing) {
  knowRelease("file:///Applications/Calculator.app?platform=x");

  checker->downloadAndInstallUpdate();

  EXPECT_FALSE(checker->installingUpdate());
  EXPECT_THAT(eventDetails("open-url"), IsEmpty());
}

}  // namespace
}  // namespace wrenfold
