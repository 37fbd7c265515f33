/*
 * Runs the built program through the shell and collects its exit status, output and error lines.
 */
#include "tests/e2e/EndToEnd.h"

#include <cstdlib>

#include <sys/wait.h>

#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {

CommandRun::CommandRun(const std::string& arguments) {
  const TemporaryDirectory streams;
  const std::string program = host::Plugin::besideProgram().parent_path().parent_path() / "bin" / "tamo";
  // The arguments follow, so redirections in them override these.
  const std::string line = "'" + program + "' </dev/null >'" + streams / "out" + "' 2>'" + streams / "err" + "' ";
  const int outcome = std::system((line + arguments).c_str());
  if (WIFEXITED(outcome)) status = WEXITSTATUS(outcome);
  out = host::readFile(streams / "out");
  errorLines = util::split(host::readFile(streams / "err"), "\n");
  // The last line break leaves an empty piece.
  errorLines.pop_back();
}

}  // namespace tamo::test
