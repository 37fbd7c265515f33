#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/HostFactory.h"

namespace tamo::test {

/// Takes the place of the host library's factories while it lives, so that a test can watch them and make them fail.
/// Link tamo_fake_host. Paths and files are the real host's; for requests take host::Vorgang. One at a time.
struct FakeHost {
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  /// The logger is fetched once in a process: only a new process notices when it is listed in one of these two.
  std::set<iface::HostFactoryId> missingFactories;
  std::set<iface::HostFactoryId> nullFactories;

  /// By the keys in iface::setting; numbers in decimal.
  std::map<std::string, std::string> settings;

  std::set<int> logLevels = {iface::LogLevel::Error};
  /// As "4 text".
  std::vector<std::string> log;
  /// Phase, current, total.
  std::vector<std::array<unsigned, 3>> progress;

  void logAllLevels() { logLevels = {0, 1, 2, 3, 4}; }
};

}  // namespace tamo::test
