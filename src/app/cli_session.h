#pragma once

#include <memory>

#include "app/cli.h"
#include "app/command_line.h"
#include "store/wrenfold_store.h"

namespace wrenfold {

// One command's view of the persisted simulated Mac and the store on top of it. The store is
// built on first use, so commands that need no store never touch the files.
class CliSession {
 public:
  CliSession(CliContext& context, CommandLine line);
  ~CliSession();

  const CommandLine& line() const { return line_; }
  bool wantsJson() const { return line_.has("--json"); }
  std::ostream& out() { return context_.out; }
  std::ostream& err() { return context_.err; }
  WrenfoldStore& store();

 private:
  struct Simulation;

  CliContext& context_;
  CommandLine line_;
  std::unique_ptr<Simulation> simulation_;
  std::shared_ptr<WrenfoldStore> store_;
};

}  // namespace wrenfold
