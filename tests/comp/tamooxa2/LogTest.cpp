/*
 * Checks what reaches the log of the host: unwanted lines are dropped before they are formatted, a
 * TraceScope writes one line on entry and one on exit, and OxaLoggerAdapter maps its methods to
 * numbered levels. Each test has its own FakeHost, whose logLevels select the lines that are
 * recorded as level and text.
 */
#include <cstdlib>
#include <locale>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/logging/OxaLoggerAdapter.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

struct Gruppiert : std::numpunct<char> {
  std::string do_grouping() const override { return "\3"; }
};

struct NieZuFormatieren {};
// Makes a test fail if a line that nobody wants is formatted after all.
std::ostream& operator<<(std::ostream& /*aus*/, NieZuFormatieren /*teil*/) { throw std::logic_error("formatted"); }

TEST(Log, FormatsOnlyWantedLinesAndIgnoresTheLocale) {
  test::FakeHost fake;
  // With groups of three, a stream that follows the global locale would insert a separator into
  // 1234. The locale object takes ownership of the facet.
  const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Gruppiert));
  logWarn(NieZuFormatieren());
  logError("Anzahl ", 1234);
  std::locale::global(vorher);
  EXPECT_THAT(fake.log, ElementsAre("4 Anzahl 1234"));
}

TEST(Log, TracesTheExitByAnException) {
  test::FakeHost fake;
  fake.logLevels = {2};
  const auto scheitere = [] {
    const TraceScope trace(2, "a::b", "n=", 3);
    throw std::runtime_error("");
  };
  EXPECT_THROW(scheitere(), std::runtime_error);
  // The second line comes from the destructor of the scope, which runs while the exception unwinds
  // the stack.
  EXPECT_THAT(fake.log, ElementsAre("2 {{ Einstieg >>a::b<< n=3", "2 }} Ausstieg >>a::b<<"));
}

TEST(Log, MapsTheLevelsOfTheRuntime) {
  test::FakeHost fake;
  fake.logLevels = {0, 1, 3, 4};
  OxaLoggerAdapter logger;
  logger.trace("t");
  logger.debug("d");
  logger.info("i");
  logger.warn("w");
  logger.error("e");
  logger.fatal("f");
  EXPECT_THAT(fake.log, ElementsAre("0 OXA  t", "1 OXA  d", "1 OXA  i", "3 OXA  w", "4 OXA  e", "4 OXA  f"));
  // Level 2 is not among the wanted ones, so this is false even though info() itself wrote at
  // level 1.
  EXPECT_FALSE(logger.isInfoEnabled());
  EXPECT_TRUE(logger.isDebugEnabled());
}

[[noreturn]] void loggeOhneLogger() {
  test::FakeHost fake;
  fake.missingFactories = {iface::Logger};
  logError(NieZuFormatieren());
  // The factory is available again, but the logger stays silent because the first attempt to fetch
  // it has failed. Exit code 0 stands for this outcome.
  fake.missingFactories.clear();
  std::_Exit(OxaLoggerAdapter().isFatalEnabled() ? 1 : 0);
}

TEST(Log, StaysSilentWhenTheHostHadNoLoggerAtFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, which has not fetched the logger yet
  EXPECT_EXIT(loggeOhneLogger(), testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace tamo::oxa2
