/*
 * Spawns the program, waits for exactly that process and converts the peak memory that the kernel
 * reports for it.
 */
#include "bench/Process.h"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamo::bench {

// The argument pointers lead into the strings of commandLine, which must hold at least the
// program's name.
double runProcess(std::vector<std::string> commandLine) {
  std::vector<char*> arguments;
  arguments.reserve(commandLine.size() + 1);
  for (auto& argument : commandLine) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t silence;
  posix_spawn_file_actions_init(&silence);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&silence, stream, "/dev/null", O_WRONLY, 0);
  }
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments.front(), &silence, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&silence);
  if (error != 0) throw std::runtime_error("cannot start " + commandLine.front());

  int status = 0;
  rusage usage{};
  // The raw status is 0 only after a normal exit with code 0, so death by a signal counts as
  // failure too.
  if (wait4(process, &status, 0, &usage) != process || status != 0) {
    throw std::runtime_error(commandLine.front() + " failed");
  }
  // Linux gives ru_maxrss in KiB: 100,000 become 102.4 MB.
  constexpr double kMegabytesPerKibibyte = 1024 / 1e6;
  return static_cast<double>(usage.ru_maxrss) * kMegabytesPerKibibyte;
}

}  // namespace tamo::bench
