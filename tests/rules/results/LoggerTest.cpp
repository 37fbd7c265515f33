/*
 * Checks two loggers that wrap another one, by reading back the lines a recording logger received
 * or the text written to standard error. One wrapper passes messages through, while the other
 * phrases messages about rules and their timing.
 */
#include <gmock/gmock.h>

#include "rules/results/RiloLoggerImpl.h"
#include "rules/results/ValidationLogger.h"
#include "rules/values/DatenImpl.h"
#include "tests/support/RecordingLogger.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(RiloLogger, WithoutAnInnerLoggerWritesWarningsToStandardError) {
  RiloLoggerImpl logger(nullptr);
  // Capturing has to start before the first message. The info message must leave no trace in the
  // captured text.
  testing::internal::CaptureStderr();
  logger.info("x");
  logger.warn("x");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::x\n");
}

TEST(RiloLogger, TakesItsLevelsFromTheInnerLoggerAndForwardsEverything) {
  RecordingLogger inner;
  inner.warnEnabled = false;
  RiloLoggerImpl logger(&inner);
  EXPECT_TRUE(logger.isDebugEnabled());
  EXPECT_FALSE(logger.isWarnEnabled());
  // The disabled level is only reported by the query; the message itself is still forwarded.
  logger.warn("x");
  EXPECT_THAT(inner.lines, ElementsAre("warn: x"));
}

// Makes the same calls with the trace level on or off, so that the two recordings differ by the
// level alone.
std::vector<std::string> ruleTrace(bool traceEnabled) {
  RecordingLogger inner;
  inner.traceEnabled = traceEnabled;
  const ValidationLogger logger(&inner);
  logger.logRegelWirdGeprueft("R");
  // Index 2 and sub-area 4 appear in the message as '/[4]/A[2]'.
  logger.logRegelFeuert("R", IdentifierImpl("A", {2}, 4), DatenImpl());
  logger.logRegelNichtAusgewertet("R", "Grund");
  logger.logDauer("R", 1, logger.startZeitmessung());
  // A count above one is printed after the name, as "R(3)", while the count of 1 is left out.
  logger.logDauer("R", 3, logger.startZeitmessung());
  return inner.lines;
}

// With tracing off even the lines written at info level disappear. The durations vary from run to
// run, so they are matched by pattern.
TEST(ValidationLogger, TheTraceLevelGatesRuleTraceAndTimings) {
  EXPECT_THAT(ruleTrace(true),
              ElementsAre("trace: Regel 'R' wird geprüft.", "info: Regel 'R' feuert für '/[4]/A[2]'",
                          "info: Regel <R> wird nicht ausgewertet. Grund", MatchesRegex("trace: R: [0-9]+ microsec"),
                          MatchesRegex(R"(trace: R\(3\): [0-9]+ microsec)")));
  EXPECT_THAT(ruleTrace(false), testing::IsEmpty());
}

}  // namespace
}  // namespace queltorules_30_0
