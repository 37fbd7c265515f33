/*
 * Runs the plugin against a `FakeHost` that withholds single factories or settings, and checks
 * which result code follows and whether a PDF appears. `expectCodes` carries each scenario: it
 * checks a faulty filing, then prints a sound one with and without `mitDruck`, and removes the
 * printout after each. The tests change the public fields of `fake` beforehand, and `print` loads
 * the library anew, so each call meets the host as it is set at that moment.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/api/ResultCode.h"
#include "host/cli/Request.h"
#include "host/services/DefinitionsdatenService.h"
#include "tests/e2e/EndToEnd.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/host/FakeHost.h"

namespace tamo::test {
namespace {

class FailingHost : public testing::Test {
 protected:
  /// The library is loaded anew, so that it asks for the logger again.
  int print(const char* name, bool mitDruck) const {
    const host::Plugin plugin(host::Plugin::besideProgram());
    host::Auftrag auftrag;
    auftrag.mitDruck = mitDruck;
    host::Vorgang vorgang(example(name), host::withTransferHeader(auftrag, example(name)));
    host::DefinitionsdatenService definitionen;
    std::string ergebnis;
    return host::checkAndPrint(*plugin.createDataProcessing(), vorgang, definitionen, ergebnis);
  }

  /// The codes of a sound filing: when its printout is tried beforehand, and when it is not.
  void expectCodes(int tried, int untried) const {
    // Checking needs nothing from the host that a test takes away, so this code is the same in
    // every scenario.
    EXPECT_EQ(print("fehlerhaft", false), iface::PlausibilityErrors);
    for (const bool mitDruck : {true, false}) {
      const int code = mitDruck ? tried : untried;
      EXPECT_EQ(print("voranmeldung", mitDruck), code);
      // `remove` returns true only if there was a file. The line thus checks that a PDF exists
      // exactly when the code is Ok, and clears the place for the next round.
      EXPECT_EQ(std::filesystem::remove(files / "ustva.pdf"), code == iface::Ok);
    }
  }

  const TemporaryDirectory files;
  FakeHost fake;
};

TEST_F(FailingHost, ChecksWithoutAnyOneFactoryAndPrintsIfItCan) {
  // Trying the printout needs more of the host than printing does: without the `FileSystemObject`
  // the trial fails, yet an untried printout succeeds.
  const struct {
    iface::HostFactoryId id;
    int tried;
    int untried;
  } cases[] = {{iface::Einstellungen, iface::InternalError, iface::PdfFileNotWritable},
               {iface::Dateipfad, iface::InternalError, iface::PdfFileNotWritable},
               {iface::FileSystemObject, iface::InternalError, iface::Ok},
               {iface::ProgressCallback, iface::Ok, iface::Ok},
               {iface::Logger, iface::Ok, iface::Ok}};
  fake.settings = {{iface::setting::kDataDir, files.path()}, {iface::setting::kDruckvorlage, ""}};
  fake.logAllLevels();
  for (const auto& [id, tried, untried] : cases) {
    // A factory can fail in two ways, by not being there or by yielding null, and both must lead
    // to the same codes.
    for (auto* failing : {&fake.missingFactories, &fake.nullFactories}) {
      SCOPED_TRACE(std::to_string(id) + (failing == &fake.nullFactories ? " yields null" : " is missing"));
      *failing = {id};
      fake.log.clear();
      expectCodes(tried, untried);
      // All levels are logged, so the log is empty only if the logger itself is the one that
      // fails.
      EXPECT_EQ(fake.log.empty(), id == iface::Logger);
      // Leaves the host whole again, so that each round has a single defect.
      failing->clear();
    }
  }
}

TEST_F(FailingHost, PrintsOnlyWithTheDataDirectoryOfAllSettings) {
  expectCodes(iface::InternalError, iface::PdfFileNotWritable);
  fake.settings = {{iface::setting::kDataDir, files.path()}};
  expectCodes(iface::Ok, iface::Ok);
}

}  // namespace
}  // namespace tamo::test
