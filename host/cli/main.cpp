#include <csignal>
#include <exception>
#include <string>

#include "host/cli/Commands.h"

int main(int argc, char** argv) {
  using namespace tamo::host;

  // A closed pipe or a size limit is to be a failed write like any other.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  Console console;
  try {
    return runCommand(parseOptions(argc, argv), console);
  } catch (const std::exception& failure) {
    console.writeLine(std::string("tamo: ") + failure.what());
    return Failure;
  }
}
