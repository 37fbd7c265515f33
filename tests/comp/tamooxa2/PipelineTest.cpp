/*
 * Checks how steps are chained: LoopNutzdaten runs a composite over the blocks, and the codes of
 * the steps are merged into the most severe one. Findings let the run go on, while a failure ends
 * it. CodeAusTicket returns the number in the ticket of its block, so the blocks alone script a
 * run. Further tests count steps by class name and look at payload lists that are empty or
 * missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/pipeline/Composite.h"
#include "comp/tamooxa2/pipeline/LoopNutzdaten.h"
#include "comp/tamooxa2/steps/CheckNutzdatenTickets.h"
#include "comp/tamooxa2/steps/CheckSammeldaten.h"
#include "comp/tamooxa2/steps/Empfaenger.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using Pipeline = FrameTest;
using Fortschritt = std::array<unsigned, 3>;

/// Answers the code that the block has as its ticket.
struct CodeAusTicket : INutzdatenProcessingStep {
  int process(iface::IVorgangsdaten* /*vorgangsdaten*/, OXADaten* block, const ProcessingContext& /*kontext*/,
              VerarbeitungsErgebnis& /*ergebnis*/) override {
    ++aufrufe;
    // std::stoi throws for a ticket that does not begin with a number, so tests with this step use
    // numeric tickets.
    return std::stoi(block->getNutzdatenTicket());
  }

  int aufrufe = 0;
};

TEST(ResultCodes, RiseInSeverityAndKeepTheFirstFailure) {
  // Ordered by rising severity, not by value: 610001003 for hints is the larger number but ranks
  // below 610001002 for errors.
  const int stufen[] = {0, 610001003, 610001002, 610301106};
  for (int a = 0; a < 4; ++a) {
    // Tries each pair in both orders, so the more severe code wins from either side.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(mergeResultCodes(stufen[a], stufen[b]), stufen[std::max(a, b)]);
  }
  // Between two failures the earlier one is kept.
  EXPECT_EQ(mergeResultCodes(610301106, 610001032), 610301106);
}

TEST_F(Pipeline, RunsOnThroughFindingsAndStopsAtAFailure) {
  const auto erster = std::make_shared<CodeAusTicket>();
  const auto zweiter = std::make_shared<CodeAusTicket>();
  const auto jeBlock = std::make_shared<NutzdatenProcessingSteps>();
  jeBlock->add(erster);
  jeBlock->add(zweiter);
  for (const char* code : {"610001003", "610001002", "0"}) addBlock(code);
  // The 0 of the last block does not lower the code that the second block has raised.
  EXPECT_EQ(run(LoopNutzdaten(jeBlock)), ResultCode::PlausibilityErrors);
  EXPECT_EQ(zweiter->aufrufe, 3);

  beginne({});
  // beginne() clears the log but not the progress entries of the first run.
  fake.progress.clear();
  fake.logAllLevels();
  for (const char* code : {"610001002", "610001032", "0"}) addBlock(code);
  EXPECT_EQ(run(LoopNutzdaten(jeBlock)), ResultCode::InternalError);
  // The first block has only findings and passes through both steps. The second fails in the first
  // step, so its second step and the third block are skipped: two more calls here and one more for
  // zweiter.
  EXPECT_EQ(erster->aufrufe, 3 + 2);
  EXPECT_EQ(zweiter->aufrufe, 3 + 1);
  // The last two values are the blocks done and their total. The final entry goes straight from 1
  // to 3, so the end is reported as complete even after a stop.
  EXPECT_THAT(fake.progress, ElementsAre(Fortschritt{30, 0, 3}, Fortschritt{30, 1, 3}, Fortschritt{30, 3, 3}));
  EXPECT_THAT(fake.log, IsEmpty());
}

TEST_F(Pipeline, CountsItsStepsByClassName) {
  const auto vergleiche = NutzdatenComparisons::create("V");
  vergleiche->add(CompareBundesland::create(1));
  vergleiche->add(CompareBundesland::create(2));
  ProcessingSteps steps("S");
  steps.add(CheckSammeldaten::create(vergleiche));
  steps.add(LoopNutzdaten::create(NutzdatenProcessingSteps::create("N")));
  // The count reaches through CheckSammeldaten into its nested comparisons.
  EXPECT_EQ(steps.countByName("tamo::oxa2::CompareBundesland"), 2);
  EXPECT_EQ(steps.countByName("tamo::oxa2::CheckSammeldaten"), 1);
  EXPECT_EQ(steps.countByName("tamo::oxa2::LoopNutzdaten"), 1);
  // A composite counts what it contains and leaves itself out.
  EXPECT_EQ(steps.countByName("tamo::oxa2::ProcessingSteps"), 0);
}

TEST_F(Pipeline, NeverReadsAMissingOrEmptyPayloadList) {
  const auto codes = [&] {
    return std::vector{run(CheckNutzdatenTickets()), run(CheckSammeldaten(CompareBundesland::create(1))),
                       run(LoopNutzdaten(std::make_shared<CodeAusTicket>())), run(AnreichernEmpfaenger())};
  };
  // The loop has nothing to do for an empty list and returns 0, while the other three steps refuse
  // it.
  EXPECT_THAT(codes(), ElementsAre(610001032, 610001032, 0, 610001032));
  EXPECT_THAT(fake.log,
              ElementsAre("4 Interner Fehler: Es liegen keine Nutzdaten vor", "4 Es liegen keine Nutzdaten vor"));
  vorgang->setNutzdaten(nullptr);
  EXPECT_THAT(codes(), testing::Each(610001017));
  // The log was not cleared in between, so Contains looks past the two earlier lines.
  EXPECT_THAT(fake.log, Contains("4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor").Times(3));
}

}  // namespace

}  // namespace tamo::oxa2
