/*
 * Puts one request through the service and gathers what a test can judge it by. run() performs the
 * request's steps while a log scope collects the error lines, and isSound() then holds the outcome
 * against rules that fit any input; check() does the same as run() with a service made for that
 * one call. The remaining functions set up printing, list the files it leaves and measure the
 * heap.
 */
#include "tests/e2e/Outcome.h"

#include <stdexcept>

#include <malloc.h>

#include "host/api/IEinstellungen.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Logger.h"
#include "host/services/PrintEngineFactory.h"
#include "tests/e2e/WellFormed.h"

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer puts its own allocator in the place of glibc's, so heapInUse() has to ask it
// and not mallinfo2().
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tamo::test {

int checkAndPrintAnyway(iface::IQueltoDataProcessingService& service, host::Vorgang& vorgang,
                        iface::IDefinitionsdatenService& definitionen, std::string& ergebnis) {
  const int code = host::checkAndPrint(service, vorgang, definitionen, ergebnis);
  if (code != iface::PlausibilityErrors) return code;
  const int printed = service.print(&vorgang, &definitionen, host::createPrintEngine().get());
  // A failed print replaces the code, but a successful one keeps PlausibilityErrors, so the
  // outcome counts as judged and not as accepted although there is a PDF.
  return printed != iface::Ok ? printed : code;
}

Outcome run(iface::IQueltoDataProcessingService& service, const Request& request) {
  static host::DefinitionsdatenService definitionen;
  Outcome outcome;
  outcome.ergebnis = request.ergebnis;
  // The callback refers to the outcome, so the scope is declared after it and ends before it.
  // Whatever level the request sets, only error lines become complaints.
  const host::LogScope log(request.logLevel, [&outcome](const std::string& text, int level) {
    if (level == iface::Error) outcome.complaints.push_back(text);
  });
  host::Vorgang vorgang(request.envelope, host::withTransferHeader(request.auftrag, request.envelope));
  try {
    // When this throws, the code stays at kThrown and the message becomes a complaint. Exceptions
    // of other types pass on to the test.
    outcome.code = request.steps(service, vorgang, definitionen, outcome.ergebnis);
  } catch (const std::runtime_error& failure) {
    outcome.complaints.emplace_back(failure.what());
  }
  outcome.empfaenger = vorgang.getVorgangsdaten()->getEmpfaenger();
  return outcome;
}

Outcome check(const host::Plugin& plugin, const std::string& envelope, const host::HostContext& context) {
  return run(*plugin.createDataProcessing(context), {envelope});
}

testing::AssertionResult isSound(const Outcome& outcome, const std::string& envelope) {
  const auto fail = [&outcome](const char* fault) {
    return testing::AssertionFailure() << fault << " (code " << outcome.code << ')';
  };
  // Codes other than acceptance or plausibility errors need at least one complaint; the result
  // document is not looked at then.
  if (!outcome.judged()) return outcome.complaints.empty() ? fail("no line says why") : testing::AssertionSuccess();
  if (!isWellFormed(envelope)) return fail("an ill-formed envelope was judged");
  if (!isWellFormed(outcome.ergebnis)) return fail("the result document is ill-formed");
  // The open search text also finds the tag when it carries attributes. The rule works one way
  // only: an accepted outcome without this element passes.
  const bool erfolg = outcome.ergebnis.find("<Erfolg") != std::string::npos;
  if (erfolg && !outcome.accepted()) return fail("errors are reported as a success");
  return testing::AssertionSuccess();
}

host::HostContext printingInto(const std::string& directory) {
  host::HostContext context;
  context.settings = {{iface::setting::kDataDir, directory}, {iface::setting::kDruckvorlage, ""}};
  return context;
}

std::set<std::string> filesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    // Folders are entries too, so callers that want only files have to skip them.
    names.insert(entry.path().lexically_relative(directory));
  }
  return names;
}

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  // The allocator counts the small blocks that it caches as in use. With that cache full, their number is constant.
  constexpr std::size_t kLargestCached = 1032, kSizeStep = 16, kMoreThanCached = 64;
  // Sizes 24, 40 and so on up to 1032 make 64 rounds, one for each block size of the cache. The
  // blocks are freed at the end of each round, which is what fills it.
  for (std::size_t size = 24; size <= kLargestCached; size += kSizeStep) {
    const std::vector<std::vector<char>> blocks(kMoreThanCached, std::vector<char>(size));
  }
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks and counted in hblkhd.
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace tamo::test
