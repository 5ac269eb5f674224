#include "platform/sim/tools/ditto_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mac_test_fixture.h"
#include "platform/sim/tools/sim_external_tools.h"
#include "support/stored_zip.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Optional;
using ::testing::SizeIs;
using Kind = ZipMember::Kind;

bool isEmptyDirectory(const fs::path& path) { return fs::is_directory(path) && fs::is_empty(path); }

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DittoToolTest : public MacTest {
 protected:
  DittoToolTest() {
    makeMac(World{});
    mac->files().temporaryDirectory();
  }

  void writeArchive(const std::string& macPath, const std::string& bytes) {
    ASSERT_TRUE(mac->files().writeFileAtomically(macPath, bytes));
  }
  std::optional<int> ditto(const std::string& archive, const std::string& destination) {
    return SimExternalTools(mac).runAndWait("/usr/bin/ditto", {"-x", "-k", archive, destination});
  }
  fs::path host(const std::string& relative) { return scratch.path() / relative; }
};

TEST_F(DittoToolTest, ExtractsTheArchiveIntoTheDestinationOnTheMac) {
  writeArchive("/private/tmp/Update.zip",
               storedZip({{"Wrenfold.app/", "", Kind::directory},
                          {"Wrenfold.app/Contents/Info.plist", "<plist/>"},
                          {"Wrenfold.app/Contents/MacOS/wrenfold", "binary"},
                          {"Wrenfold.app/Contents/Current", "MacOS", Kind::symbolicLink}}));

  EXPECT_THAT(ditto("/private/tmp/Update.zip", "/private/tmp/TernUpdate-wrenfold-1"), Optional(0));
  const fs::path app = host("private/tmp/TernUpdate-wrenfold-1/Wrenfold.app");
  EXPECT_EQ(contentsOf(app / "Contents/Info.plist"), "<plist/>");
  EXPECT_EQ(contentsOf(app / "Contents/MacOS/wrenfold"), "binary");
  EXPECT_EQ(fs::read_symlink(app / "Contents/Current"), "MacOS");

  // Extracting again replaces what is there, as ditto does.
  writeArchive("/private/tmp/Update.zip",
               storedZip({{"Wrenfold.app/Contents/MacOS/wrenfold", "v2"}}));
  EXPECT_THAT(ditto("/private/tmp/Update.zip", "/private/tmp/TernUpdate-wrenfold-1"), Optional(0));
  EXPECT_EQ(contentsOf(app / "Contents/MacOS/wrenfold"), "v2");
  EXPECT_THAT(eventsOfKind("tool"),
              ElementsAre(Field(&SimEvent::detail,
                                ElementsAre("/usr/bin/ditto", "-x", "-k", "/private/tmp/Update.zip",
                                            "/private/tmp/TernUpdate-wrenfold-1")),
                          Field(&SimEvent::detail, SizeIs(5))));
}

TEST_F(DittoToolTest, RefusesTheWholeArchiveWhenAnEntryWouldLandOutsideTheDestination) {
  const struct {
    const char* name;
    std::vector<ZipMember> members;
  } cases[] = {
      {"climbing", {{"ok.txt", "ok"}, {"../evil", "x"}}},
      {"climbing from inside", {{"ok.txt", "ok"}, {"a/../../evil", "x"}}},
      {"absolute", {{"ok.txt", "ok"}, {"/evil", "x"}}},
      {"backslashes", {{"ok.txt", "ok"}, {"..\\evil", "x"}}},
      {"through an archived link",
       {{"ok.txt", "ok"}, {"link", "..", Kind::symbolicLink}, {"link/evil", "x"}}},
      {"a local header that climbs", {{"ok.txt", "ok"}, {"evil", "x", Kind::file, "../evil"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeArchive("/private/tmp/hostile.zip", storedZip(c.members));
    EXPECT_THAT(ditto("/private/tmp/hostile.zip", "/private/tmp/dest"), Optional(1));
    EXPECT_TRUE(isEmptyDirectory(host("private/tmp/dest")));
    EXPECT_FALSE(fs::exists(host("private/tmp/evil")));
  }
  EXPECT_THAT(eventsOfKind("ditto-refused"), SizeIs(std::size(cases)));
}

TEST_F(DittoToolTest, RefusesAnEntryThatAnExistingLinkInTheDestinationWouldCarryAway) {
  fs::create_directories(host("outside"));
  fs::create_directories(host("private/tmp/dest"));
  fs::create_symlink(host("outside"), host("private/tmp/dest/out"));
  writeArchive("/private/tmp/hostile.zip", storedZip({{"out/evil", "x"}}));

  EXPECT_THAT(ditto("/private/tmp/hostile.zip", "/private/tmp/dest"), Optional(1));
  EXPECT_TRUE(isEmptyDirectory(host("outside")));
}

TEST_F(DittoToolTest, FailsOnOtherUsageAndOnArchivesItCannotRead) {
  writeArchive("/private/tmp/good.zip", storedZip({{"a.txt", "a"}}));
  writeArchive("/private/tmp/up[1].zip", storedZip({{"a.txt", "a"}}));
  writeArchive("/private/tmp/garbage.zip", "PK not really");
  std::string truncated = storedZip({{"a.txt", "a"}});
  truncated.erase(0, 10);
  writeArchive("/private/tmp/truncated.zip", truncated);

  EXPECT_THAT(ditto("/private/tmp/missing.zip", "/private/tmp/dest"), Optional(1));
  EXPECT_THAT(ditto("/private/tmp/garbage.zip", "/private/tmp/dest"), Optional(1));
  EXPECT_THAT(ditto("/private/tmp/truncated.zip", "/private/tmp/dest"), Optional(1));
  EXPECT_THAT(ditto("/private/tmp/up[1].zip", "/private/tmp/dest"), Optional(1));
  EXPECT_THAT(ditto("/private/tmp/good.zip", "/../../../tmp/dest"), Optional(1));
  EXPECT_THAT(SimExternalTools(mac).runAndWait("/usr/bin/ditto", {"-c", "-k", "/a", "/b.zip"}),
              Optional(1));
  EXPECT_FALSE(fs::exists(host("private/tmp/dest/a.txt")));
}

}  // namespace
}  // namespace wrenfold::sim
