#pragma once

#include <string>
#include <string_view>

namespace tamo::host {

/// Writes the bytes as they are, then a line break unless they are empty or end with one. Throws HostError when they
/// do not all arrive.
void writeOutput(std::string_view bytes);

/// Standard error: lines of UTF-8 and, on a terminal, a progress display that makes way for them.
class Console {
 public:
  static bool isTerminal();

  void writeLine(std::string_view utf8);
  void showProgress(int phase, unsigned current, unsigned total);

 private:
  void show(const std::string& progress);

  std::string shown_;
};

}  // namespace tamo::host
