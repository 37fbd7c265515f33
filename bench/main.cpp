// Measures `tamo` against two yardsticks and prints the ratios. It asserts no time.
// Usage: tamo_bench TAMO DIRECTORY, with an empty directory for the envelopes and PDF files.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/BarePdf.h"
#include "bench/Envelope.h"
#include "bench/Process.h"

namespace tamo::bench {
namespace {

using Work = std::function<void()>;

// The steady clock never jumps when the system time is adjusted.
double milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, which must not be empty. Of 11 values it takes the one at index 5; an even
// count would give the upper of the two middle ones.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Median times in milliseconds.
struct Times {
  double product;
  double yardstick;

  // Makes runs of different size comparable: 5000 ms for 100,000 returns and 400 ms for 10,000
  // become 0.05 and 0.04, a ratio of 1.25.
  Times per(int productUnits, int yardstickUnits) const { return {product / productUnits, yardstick / yardstickUnits}; }
};

/// Runs the two in turn, so that a change in the machine's load meets both alike. The first round only warms up.
Times compare(const Work& product, const Work& yardstick, int rounds) {
  yardstick();
  product();
  std::vector<double> productTimes, yardstickTimes;
  for (int round = 0; round < rounds; ++round) {
    yardstickTimes.push_back(milliseconds(yardstick));
    productTimes.push_back(milliseconds(product));
  }
  return {median(productTimes), median(yardstickTimes)};
}

// The goal is printed beside the ratio but not compared with it. The flush shows each row as soon
// as it is measured, even through a pipe.
void report(const char* work, Times times, double goal) {
  std::printf("%-42s %9.3f ms %9.3f ms %7.2f %7.1f\n", work, times.product, times.yardstick,
              times.product / times.yardstick, goal);
  std::fflush(stdout);
}

void run(const std::string& tamo, const std::string& directory) {
  constexpr int kMany = 10'000, kMost = 100'000, kPrinted = 300;
  const auto envelope = [&](int returns) { return directory + '/' + std::to_string(returns) + ".xml"; };
  // All envelopes exist before the first measurement, so no time includes writing them.
  for (const int returns : {1, kPrinted, kMany, kMost}) writeEnvelope(envelope(returns), returns);

  // The inner lambda outlives this call and therefore copies `returns`; what it takes by reference
  // belongs to run. Its result, the peak memory, is dropped by Work and used only in the last line
  // of the report.
  const auto check = [&](int returns) {
    return [&, returns] { return runProcess({tamo, "check", envelope(returns)}); };
  };
  const auto parse = [&](int returns) {
    return [&, returns] { runProcess({"SAX2Count", "-v=never", envelope(returns)}); };
  };
  const auto print = [&] { runProcess({tamo, "print", envelope(kPrinted), "--pdf", directory + "/ustva_%t.pdf"}); };
  // These files are written within this process, so the cost of starting a program counts only on
  // the side of `tamo`.
  const auto printBare = [&] {
    for (int number = 1; number <= kPrinted; ++number)
      writeBarePdf(directory + "/bare_" + std::to_string(number) + ".pdf");
  };

  std::printf("A return has 24 fields and %ju bytes.\n\n", std::filesystem::file_size(envelope(kMany)) / kMany);
  std::printf("%-42s %12s %12s %7s %7s\n", "median of", "tamo", "yardstick", "ratio", "goal");
  // Short work gets more rounds, from 201 for one return down to 5 for 100,000. Odd counts give
  // the median a true middle.
  report("check 10,000 returns : SAX2Count", compare(check(kMany), parse(kMany), 11), 10);
  report("check one return : SAX2Count", compare(check(1), parse(1), 201), 1.5);
  report("per return at 100,000 : at 10,000", compare(check(kMost), check(kMany), 5).per(kMost, kMany), 1.3);
  report("print, per PDF of 300 : bare libharu page", compare(print, printBare, 7).per(kPrinted, kPrinted), 8);
  std::printf("\nPeak memory at 10,000 returns: %.0f MB (goal: 200 MB)\n", check(kMany)());
}

}  // namespace
}  // namespace tamo::bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: tamo_bench TAMO DIRECTORY\n", stderr);
    return 2;
  }
  // Any failed program or unwritable file ends the whole run with status 1; status 2 is kept for
  // wrong usage.
  try {
    tamo::bench::run(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tamo_bench: %s\n", error.what());
    return 1;
  }
}
