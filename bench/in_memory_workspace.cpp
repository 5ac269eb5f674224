#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "in_memory_services.h"

namespace wrenfold {
namespace {

// The running applications and their icons as they were first asked for; requests to other
// processes reach the live workspace.
class RememberedWorkspace final : public Workspace {
 public:
  RememberedWorkspace(std::shared_ptr<Workspace> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {
    recall_->compactions.emplace_back([this] {
      if (running_) running_.emplace(std::vector<RunningApplication>(*running_));
    });
  }

  std::vector<RunningApplication> runningApplications() override {
    return recall_->answer(running_, [&] { return live_->runningApplications(); });
  }
  std::optional<RunningApplication> runningApplication(std::int32_t pid) override {
    return recall_->answer(byPid_, pid, [&] { return live_->runningApplication(pid); });
  }
  std::vector<RunningApplication> runningApplications(const std::string& bundleId) override {
    return live_->runningApplications(bundleId);
  }
  std::optional<Image> applicationIcon(std::int32_t pid) override {
    return recall_->answer(icons_, pid, [&] { return live_->applicationIcon(pid); });
  }
  bool terminate(std::int32_t pid) override { return live_->terminate(pid); }
  bool forceTerminate(std::int32_t pid) override { return live_->forceTerminate(pid); }
  bool activate(std::int32_t pid, unsigned options) override {
    return live_->activate(pid, options);
  }
  std::optional<std::string> urlForApplication(const std::string& bundleId) override {
    return live_->urlForApplication(bundleId);
  }
  bool openURL(const std::string& url) override { return live_->openURL(url); }
  void activateFileViewerSelecting(const std::vector<std::string>& paths) override {
    live_->activateFileViewerSelecting(paths);
  }
  std::int32_t currentProcessIdentifier() override {
    return recall_->answer(ownPid_, [&] { return live_->currentProcessIdentifier(); });
  }
  std::uint32_t currentUserIdentifier() override { return live_->currentUserIdentifier(); }
  void setActivationPolicy(ActivationPolicy policy) override { live_->setActivationPolicy(policy); }

 private:
  std::shared_ptr<Workspace> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<std::vector<RunningApplication>> running_;
  std::unordered_map<std::int32_t, std::optional<RunningApplication>> byPid_;
  std::unordered_map<std::int32_t, std::optional<Image>> icons_;
  std::optional<std::int32_t> ownPid_;
};

// Property lists as they were first read; every other file operation reaches the live disk.
class RememberedFiles final : public FileSystem {
 public:
  RememberedFiles(std::shared_ptr<FileSystem> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  std::string homeDirectory() override { return live_->homeDirectory(); }
  std::string temporaryDirectory() override { return live_->temporaryDirectory(); }
  bool fileExists(const std::string& path) override { return live_->fileExists(path); }
  bool isDirectory(const std::string& path) override { return live_->isDirectory(path); }
  std::optional<std::uintmax_t> totalSize(const std::string& path) override {
    return live_->totalSize(path);
  }
  bool isSymbolicLink(const std::string& path) override { return live_->isSymbolicLink(path); }
  bool createDirectories(const std::string& path) override {
    return live_->createDirectories(path);
  }
  std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path) override {
    return live_->contentsOfDirectory(path);
  }
  std::optional<std::string> readFile(const std::string& path) override {
    return live_->readFile(path);
  }
  bool writeFileAtomically(const std::string& path, const std::string& bytes) override {
    return live_->writeFileAtomically(path, bytes);
  }
  bool renameItem(const std::string& from, const std::string& to) override {
    return live_->renameItem(from, to);
  }
  bool removeFile(const std::string& path) override { return live_->removeFile(path); }
  std::optional<std::string> trashItem(const std::string& path) override {
    return live_->trashItem(path);
  }
  std::optional<PropertyList::Dictionary> readPropertyListDictionary(
      const std::string& path) override {
    return recall_->answer(propertyLists_, path,
                           [&] { return live_->readPropertyListDictionary(path); });
  }

 private:
  std::shared_ptr<FileSystem> live_;
  std::shared_ptr<Recall> recall_;
  std::unordered_map<std::string, std::optional<PropertyList::Dictionary>> propertyLists_;
};

}  // namespace

std::shared_ptr<Workspace> workspaceFromMemory(std::shared_ptr<Workspace> live,
                                               std::shared_ptr<Recall> recall) {
  return std::make_shared<RememberedWorkspace>(std::move(live), std::move(recall));
}

std::shared_ptr<FileSystem> filesFromMemory(std::shared_ptr<FileSystem> live,
                                            std::shared_ptr<Recall> recall) {
  return std::make_shared<RememberedFiles>(std::move(live), std::move(recall));
}

}  // namespace wrenfold
