#include "host/services/Logger.h"

#include <utility>

namespace tamo::host {
namespace {

const LogScope* innermost = nullptr;

}  // namespace

class Logger : public iface::IPluginLogger {
 public:
  void log(const std::string& text, int level) override {
    if (isEnabled(level)) innermost->sink_(text, level);
  }
  bool isEnabled(int level) const override { return innermost != nullptr && level >= innermost->lowestLevel_; }
};

iface::IPluginLogger& getLogger() {
  static Logger logger;
  return logger;
}

LogScope::LogScope(int lowestLevel, Sink sink)
    : lowestLevel_(lowestLevel), sink_(std::move(sink)), outer_(std::exchange(innermost, this)) {}

LogScope::~LogScope() { innermost = outer_; }

}  // namespace tamo::host
