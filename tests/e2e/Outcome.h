#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/api/IPluginLogger.h"
#include "host/api/ResultCode.h"
#include "host/cli/Request.h"
#include "tests/e2e/EndToEnd.h"

namespace tamo::test {

namespace iface = plugin2::iface;

/// In the place of a result code: the service threw a std::runtime_error.
inline constexpr int kThrown = -1;

/// All that a host learns from one request.
struct Outcome {
  bool accepted() const { return code == iface::Ok || code == iface::HintsOnly; }
  bool judged() const { return accepted() || code == iface::PlausibilityErrors; }
  std::vector<std::string> fehlerIds() const { return valuesAt(ergebnis, "//FachlicheFehlerId"); }

  int code = kThrown;
  std::string ergebnis;
  std::string empfaenger;
  std::vector<std::string> complaints;  ///< the error lines of the log, and what was thrown
};

struct Request {
  std::string envelope;
  decltype(&host::check) steps = host::check;
  host::Auftrag auftrag{};
  std::string ergebnis{};  ///< the incoming result document
  int logLevel = iface::Error;
};

/// Steps of a host that prints a filing even when it has errors, which nothing forbids.
int checkAndPrintAnyway(iface::IQueltoDataProcessingService& service, host::Vorgang& vorgang,
                        iface::IDefinitionsdatenService& definitionen, std::string& ergebnis);

Outcome run(iface::IQueltoDataProcessingService& service, const Request& request);

/// Checks the envelope with a new service.
Outcome check(const host::Plugin& plugin, const std::string& envelope, const host::HostContext& context = {});

/// What holds for any input: only a well-formed envelope is judged, and then in a well-formed result document; a
/// request that ends otherwise says why.
testing::AssertionResult isSound(const Outcome& outcome, const std::string& envelope);

/// Settings that have the built-in template printed into the directory.
host::HostContext printingInto(const std::string& directory);

/// The relative paths of everything below the directory.
std::set<std::string> filesIn(const std::filesystem::path& directory);

/// The bytes that are allocated at this moment.
std::size_t heapInUse();

}  // namespace tamo::test
