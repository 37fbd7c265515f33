/*
 * Keeps the program's results on standard output apart from messages on standard error. Lines and
 * progress both go through show, which remembers the text on display, so a line first wipes the
 * progress.
 */
#include "host/cli/Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "host/api/IProgressCallback.h"
#include "host/services/HostError.h"
#include "host/services/Namespaces.h"

namespace tamo::host {
namespace {

void writeError(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace

void writeOutput(std::string_view bytes) {
  const bool endsLine = bytes.empty() || bytes.back() == '\n';
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      (!endsLine && std::fputc('\n', stdout) == EOF) || std::fflush(stdout) != 0) {
    // Taken first, before building the message can change errno.
    const std::string reason = std::strerror(errno);
    throw HostError("cannot write to standard output: " + reason);
  }
}

bool Console::isTerminal() { return isatty(STDERR_FILENO) != 0; }

void Console::writeLine(std::string_view utf8) {
  show("");
  writeError(std::string(utf8) + '\n');
}

void Console::showProgress(int phase, unsigned current, unsigned total) {
  // Ends the display and also keeps a total of 0 from the division below.
  if (current >= total) return show("");
  const std::string doing = phase == iface::Einlesen ? "reading " : "checking ";
  show(doing + std::to_string(100ULL * current / total) + '%');
}

void Console::show(const std::string& progress) {
  constexpr const char* kClearLine = "\r\033[K";
  // Repeats cost no output, and without progress no control sequence is written.
  if (progress == shown_) return;
  shown_ = progress;
  writeError(kClearLine + progress);
}

}  // namespace tamo::host
