#include "comp/tamooxa2/steps/ExclusiveOpen.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tamo::oxa2 {
namespace {

/// Linux grants a write lease only to a file's sole opener. Closing the descriptor gives the lease up.
bool isOpenElsewhere(int descriptor) {
  // Whoever opens the file during the lease makes the kernel signal us: SIGURG is ignored by default, SIGIO is fatal.
  if (fcntl(descriptor, F_SETSIG, SIGURG) == 0) {
    if (fcntl(descriptor, F_SETLEASE, F_WRLCK) == 0) return false;
    if (errno == EAGAIN) return true;
  }
  return flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

bool canOpenExclusively(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return false;
  const bool alone = !isOpenElsewhere(descriptor);
  close(descriptor);
  return alone;
}

}  // namespace tamo::oxa2
