#include "platform/sim/files/sim_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;

std::string hostRead(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void hostWrite(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> hostNames(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A Mac rooted in "root" inside a scratch directory; the scratch directory itself stands for
// everything outside the Mac and must never be touched through it.
class SimFileSystemTest : public ::testing::Test {
 protected:
  SimFileSystemTest() { fs::create_directories(root); }

  wrenfold::testing::TempDir scratch;
  fs::path root = scratch.path() / "root";
  SimFileSystem files{root, "ivarrow"};
};

TEST_F(SimFileSystemTest, MapsMacPathsIntoTheRoot) {
  EXPECT_EQ(files.homeDirectory(), "/Users/ivarrow");
  EXPECT_TRUE(fs::is_directory(root / "Users/ivarrow"));
  EXPECT_EQ(files.temporaryDirectory(), "/private/tmp");
  EXPECT_TRUE(files.isDirectory("/private/tmp"));

  const std::string agents = "/Users/ivarrow/Library/LaunchAgents";
  ASSERT_TRUE(files.createDirectories(agents));
  ASSERT_TRUE(files.writeFileAtomically(agents + "/com.example.agent.plist", "agent"));
  EXPECT_EQ(hostRead(root / "Users/ivarrow/Library/LaunchAgents/com.example.agent.plist"), "agent");
  EXPECT_THAT(files.readFile("//Users/ivarrow/./Library/../Library/LaunchAgents/"
                             "com.example.agent.plist"),
              Optional(std::string("agent")));
  EXPECT_THAT(files.contentsOfDirectory(agents + "/"),
              Optional(ElementsAre(agents + "/com.example.agent.plist")));
  EXPECT_THAT(files.contentsOfDirectory("/"), Optional(UnorderedElementsAre("/Users", "/private")));

  EXPECT_TRUE(files.fileExists(agents));
  EXPECT_FALSE(files.isDirectory(agents + "/com.example.agent.plist"));
  EXPECT_FALSE(files.fileExists(agents + "/missing.plist"));
  EXPECT_EQ(files.readFile(agents), std::nullopt);
  EXPECT_EQ(files.contentsOfDirectory(agents + "/missing"), std::nullopt);
}

TEST_F(SimFileSystemTest, RefusesPathsThatAreNotAbsoluteOrLeaveTheRoot) {
  hostWrite(scratch.path() / "outside.txt", "secret");
  const std::string cases[] = {
      "",
      "outside.txt",
      "../outside.txt",
      "/..",
      "/../outside.txt",
      "/Users/../../outside.txt",
      "/Users/ivarrow/../../../outside.txt",
      std::string("/Users/ivarrow/a\0b", 18),
  };
  for (const auto& path : cases) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.fileExists(path));
    EXPECT_FALSE(files.isDirectory(path));
    EXPECT_EQ(files.readFile(path), std::nullopt);
    EXPECT_EQ(files.contentsOfDirectory(path), std::nullopt);
    EXPECT_EQ(files.readPropertyListDictionary(path), std::nullopt);
    EXPECT_FALSE(files.createDirectories(path));
    EXPECT_FALSE(files.writeFileAtomically(path, "overwritten"));
    EXPECT_EQ(files.trashItem(path), std::nullopt);
  }
  EXPECT_EQ(hostRead(scratch.path() / "outside.txt"), "secret");
  EXPECT_THAT(hostNames(scratch.path()), UnorderedElementsAre("root", "outside.txt"));
}

TEST_F(SimFileSystemTest, SymbolicLinksResolveInsideTheRoot) {
  hostWrite(scratch.path() / "outside.txt", "secret");
  fs::create_directories(root / "private/tmp");
  fs::create_symlink("private/tmp", root / "tmp");
  fs::create_directories(root / "Users/ivarrow");
  fs::create_symlink("/private/tmp", root / "Users/ivarrow/Temporary");
  fs::create_symlink(scratch.path(), root / "Users/ivarrow/absolute");
  fs::create_symlink("../../..", root / "Users/ivarrow/climbing");
  fs::create_symlink("loop", root / "Users/ivarrow/loop");

  ASSERT_TRUE(files.writeFileAtomically("/tmp/through-link.txt", "inside"));
  EXPECT_EQ(hostRead(root / "private/tmp/through-link.txt"), "inside");

  // An absolute target is a Mac path: it starts again at the Mac's "/", not at this machine's.
  EXPECT_THAT(files.readFile("/Users/ivarrow/Temporary/through-link.txt"),
              Optional(std::string("inside")));
  EXPECT_FALSE(files.fileExists("/Users/ivarrow/absolute/outside.txt"));
  EXPECT_EQ(files.readFile("/Users/ivarrow/climbing/outside.txt"), std::nullopt);
  EXPECT_FALSE(files.writeFileAtomically("/Users/ivarrow/climbing/outside.txt", "overwritten"));
  EXPECT_FALSE(files.fileExists("/Users/ivarrow/loop"));
  EXPECT_EQ(hostRead(scratch.path() / "outside.txt"), "secret");

  // Trashing a link moves the link, never what it points at.
  EXPECT_THAT(files.trashItem("/tmp"), Optional(std::string("/Users/ivarrow/.Trash/tmp")));
  EXPECT_TRUE(fs::is_symlink(root / "Users/ivarrow/.Trash/tmp"));
  EXPECT_TRUE(fs::exists(root / "private/tmp/through-link.txt"));
}

TEST_F(SimFileSystemTest, AtomicWriteReplacesTheFileWhole) {
  const fs::path host = root / "config.json";
  ASSERT_TRUE(files.writeFileAtomically("/config.json", "a longer first version"));
  std::ifstream oldReader(host, std::ios::binary);

  ASSERT_TRUE(files.writeFileAtomically("/config.json", "short"));

  EXPECT_EQ(hostRead(host), "short");
  // A reader that opened the old file keeps reading it whole: the new file replaced it rather
  // than being written into it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), "a longer first version");
  EXPECT_THAT(hostNames(root), ElementsAre("config.json"));
  EXPECT_EQ(fs::status(host).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// A save cut off by a kill leaves its temporary; the next save of the same file removes it, and
// leaves those of other files alone.
TEST_F(SimFileSystemTest, AtomicWriteRemovesWhatAKilledSaveOfTheSameFileLeft) {
  hostWrite(root / ".saving-config.json-a1B2c3", "half");
  hostWrite(root / ".saving-window-map.json-d4E5f6", "other");

  ASSERT_TRUE(files.writeFileAtomically("/config.json", "whole"));

  EXPECT_THAT(hostNames(root),
              UnorderedElementsAre(".saving-window-map.json-d4E5f6", "config.json"));
}

TEST_F(SimFileSystemTest, FailedAtomicWriteLeavesNothingBehind) {
  fs::create_directories(root / "Folder/inner");
  hostWrite(root / "Folder/inner/kept.txt", "kept");

  EXPECT_FALSE(files.writeFileAtomically("/Missing/file.txt", "bytes"));
  EXPECT_FALSE(files.writeFileAtomically("/Folder/inner", "bytes"));
  EXPECT_FALSE(files.writeFileAtomically("/", "bytes"));

  EXPECT_THAT(hostNames(root), ElementsAre("Folder"));
  EXPECT_THAT(hostNames(root / "Folder"), ElementsAre("inner"));
  EXPECT_EQ(hostRead(root / "Folder/inner/kept.txt"), "kept");
  EXPECT_THAT(hostNames(scratch.path()), ElementsAre("root"));
}

TEST_F(SimFileSystemTest, TrashNumbersNamesAsTheFinderDoesAndNeverOverwrites) {
  struct Case {
    std::string path;
    bool directory;
    std::vector<std::string> landings;
  };
  const Case cases[] = {
      {"/Users/ivarrow/Report.txt", false, {"Report.txt", "Report 2.txt", "Report 3.txt"}},
      {"/Applications/Kempt.app", true, {"Kempt.app", "Kempt 2.app"}},
      {"/Users/ivarrow/.hidden", false, {".hidden", ".hidden 2"}},
      {"/Users/ivarrow/README", true, {"README", "README 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (std::size_t copy = 0; copy < c.landings.size(); ++copy) {
      const std::string content = "copy " + std::to_string(copy);
      const fs::path host = root / c.path.substr(1);
      hostWrite(c.directory ? host / "Contents/Info.plist" : host, content);

      EXPECT_THAT(files.trashItem(c.path), Optional("/Users/ivarrow/.Trash/" + c.landings[copy]));
      EXPECT_FALSE(fs::exists(host));
    }
    for (std::size_t copy = 0; copy < c.landings.size(); ++copy) {
      const fs::path landed = root / "Users/ivarrow/.Trash" / c.landings[copy];
      EXPECT_EQ(hostRead(c.directory ? landed / "Contents/Info.plist" : landed),
                "copy " + std::to_string(copy));
    }
  }
}

TEST_F(SimFileSystemTest, TrashRefusesWhatCannotMove) {
  EXPECT_EQ(files.trashItem("/Users/ivarrow/missing.txt"), std::nullopt);
  EXPECT_EQ(files.trashItem("/"), std::nullopt);
  // The home holds the Trash itself.
  files.homeDirectory();
  EXPECT_EQ(files.trashItem("/Users/ivarrow"), std::nullopt);
  EXPECT_EQ(files.trashItem("/Users/ivarrow/.Trash"), std::nullopt);
  EXPECT_TRUE(files.isDirectory("/Users/ivarrow/.Trash"));
}

TEST_F(SimFileSystemTest, ReadsPropertyListDictionariesAndNothingElse) {
  hostWrite(root / "Library/LaunchAgents/com.example.xml.plist",
            R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>Label</key>
	<string>com.example.xml</string>
	<key>ProgramArguments</key>
	<array>
		<string>/Applications/Kempt.app/Contents/MacOS/Kempt</string>
		<string>--background</string>
	</array>
	<key>RunAtLoad</key>
	<true/>
	<key>Nice</key>
	<integer>-5</integer>
</dict>
</plist>
)");
  hostWrite(root / "Library/LaunchAgents/array.plist",
            "<plist version=\"1.0\"><array><string>a</string></array></plist>");
  hostWrite(root / "Library/LaunchAgents/corrupt.plist", "<plist version=\"1.0\"><dict><key>");

  const auto agent =
      files.readPropertyListDictionary("/Library/LaunchAgents/com.example.xml.plist");
  ASSERT_TRUE(agent.has_value());
  EXPECT_EQ(agent->at("Label"), PropertyList{std::string("com.example.xml")});
  const PropertyList arguments{
      PropertyList::Array{{std::string("/Applications/Kempt.app/Contents/MacOS/Kempt")},
                          {std::string("--background")}}};
  EXPECT_EQ(agent->at("ProgramArguments"), arguments);
  EXPECT_EQ(agent->at("RunAtLoad"), PropertyList{true});
  EXPECT_EQ(agent->at("Nice"), PropertyList{std::int64_t{-5}});

  for (const char* path :
       {"/Library/LaunchAgents/array.plist", "/Library/LaunchAgents/corrupt.plist",
        "/Library/LaunchAgents/missing.plist", "/Library/LaunchAgents"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(files.readPropertyListDictionary(path), std::nullopt);
  }
}

TEST(SimFileSystemUserTest, RefusesUserNamesThatAreNotOnePathComponent) {
  wrenfold::testing::TempDir scratch;
  for (const char* name : {"", ".", "..", "../root", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(SimFileSystem(scratch.path(), name), std::invalid_argument);
  }
}

}  // namespace
}  // namespace wrenfold::sim
