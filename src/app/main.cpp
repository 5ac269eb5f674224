#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  wrenfold::CliContext context{wrenfold::defaultDataDirectory(), std::cout, std::cerr};
  return wrenfold::runCommandLine(words, context);
}
