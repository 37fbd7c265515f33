// A longer run: TAMO_MUTATION_COUNT=200000 TAMO_MUTATION_SEED=1000000 e2e_test --gtest_filter='Mutants.*'
// Each input has a seed of its own, counted up from the given one, so a count of 1 repeats a single input.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "tests/e2e/Mutator.h"
#include "tests/e2e/Outcome.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

// Text that does not start with a number makes std::stoull throw, so a mistyped setting fails the
// test instead of silently giving the standard run.
std::uint64_t fromEnvironment(const char* name, std::uint64_t standard) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::stoull(text) : standard;
}

// The seed alone decides the flags, so repeating it repeats the whole request. The divisors are
// distinct primes, so every combination turns up within 2310 seeds in a row; seed 42, for one,
// prints a preview through checkAndPrintAnyway.
Request requestFor(std::string envelope, std::uint64_t seed) {
  Request request{std::move(envelope), seed % 7 == 0 ? checkAndPrintAnyway : host::checkAndPrint};
  request.auftrag.pdfDateiname = "out/%t.pdf";
  request.auftrag.mitDruck = seed % 2 == 0;
  request.auftrag.vorschau = seed % 3 == 0;
  request.auftrag.signiert = seed % 5 == 0;
  if (seed % 11 == 0) request.logLevel = 0;
  return request;
}

/// Removes the files that a request has left and counts them; each must be a whole PDF in the folder "out".
unsigned takePdfs(const TemporaryDirectory& files) {
  unsigned count = 0;
  for (const std::string& name : filesIn(files.path())) {
    // filesIn() lists folders as well, and remove() would take this one away once it is empty.
    if (name == "out") continue;
    const std::string pdf = host::readFile(files / name);
    EXPECT_TRUE(name.starts_with("out/") && pdf.starts_with("%PDF-") && pdf.ends_with("%%EOF\n")) << name;
    count += std::filesystem::remove(files / name) ? 1 : 0;
  }
  return count;
}

TEST(Mutants, AreAnsweredSoundly) {
  const std::uint64_t first = fromEnvironment("TAMO_MUTATION_SEED", 1);
  const std::uint64_t count = fromEnvironment("TAMO_MUTATION_COUNT", 1000);
  const TemporaryDirectory files;
  const TemporaryDirectory afterACrash;
  std::filesystem::create_directory(files / "out");
  const host::Plugin plugin(host::Plugin::besideProgram());
  const auto service = plugin.createDataProcessing(printingInto(files.path()));

  Mutator mutator;
  std::map<int, unsigned> codes;
  unsigned printed = 0;
  for (std::uint64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
    const Request request = requestFor(mutator.mutant(seed), seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + request.envelope);
    // Written before the run, so that the file still names the seed when the process dies and the
    // trace is never shown. It has a folder of its own because takePdfs() would report it as a
    // stray file.
    afterACrash.write("seed", std::to_string(seed));
    const Outcome outcome = run(*service, request);
    EXPECT_TRUE(isSound(outcome, request.envelope));
    const bool hasPdf = takePdfs(files) > 0;
    // An accepted request must leave a PDF. The reverse is not asked for, since
    // checkAndPrintAnyway also prints filings with errors.
    EXPECT_TRUE(hasPdf || !outcome.accepted());
    printed += hasPdf ? 1 : 0;
    ++codes[outcome.code];
  }

  if (HasFailure()) return;
  std::cout << count << " inputs, " << printed << " printed; by code: " << testing::PrintToString(codes) << '\n';
  if (count < 1000) return;
  // With 1000 inputs, each of the three needs at least 101. A code that never came up is counted
  // as 0 by operator[] and fails here.
  for (const unsigned reached : {codes[iface::XmlReadError], codes[iface::PlausibilityErrors], printed}) {
    EXPECT_GT(reached, count / 10) << "too few mutants end in one of the stages";
  }
}

}  // namespace
}  // namespace tamo::test
