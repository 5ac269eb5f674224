#pragma once

#include <memory>

#include "platform/platform.h"
#include "recall.h"

namespace wrenfold {

// Each stands before the live service and keeps its answers; see InMemoryPort.
std::shared_ptr<WindowList> windowListFromMemory(std::shared_ptr<WindowList> live,
                                                 std::shared_ptr<Recall> recall);
std::shared_ptr<WindowImages> windowImagesFromMemory(std::shared_ptr<WindowImages> live,
                                                     std::shared_ptr<Recall> recall);
std::shared_ptr<Accessibility> accessibilityFromMemory(std::shared_ptr<Accessibility> live,
                                                       std::shared_ptr<Recall> recall);
std::shared_ptr<Workspace> workspaceFromMemory(std::shared_ptr<Workspace> live,
                                               std::shared_ptr<Recall> recall);
std::shared_ptr<FileSystem> filesFromMemory(std::shared_ptr<FileSystem> live,
                                            std::shared_ptr<Recall> recall);

}  // namespace wrenfold
