/*
 * Collects the benchmark rows and runs one of them per process. Row objects register themselves in
 * a shared map while static objects are constructed, so the table is full before main starts.
 * `--row NAME` measures that row, prints its line and reports through the exit code; `--heading`
 * prints the column titles, and otherwise the names are listed. The timing helpers turn two pieces
 * of work into a Measurement, whose ratio runRow compares with the limit.
 */
#include "bench/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include "support/files.h"
#include "support/host.h"
#include "support/wait.h"

namespace kreto::bench {
namespace {

constexpr std::chrono::minutes kRowTimeLimit(10);
constexpr char kLine[] = "%-52s %11s %11s %8s %7s  %s\n";

struct Entry {
  std::optional<double> limit;
  std::function<Measurement()> measure;
};

// A local static is built on first use. Rows register from other source files, whose
// initialization order is not fixed, so a plain global might not exist yet.
std::map<std::string, Entry>& rows() {
  static std::map<std::string, Entry> rows;
  return rows;
}

std::string figure(double amount, const std::string& unit) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f%s", amount, unit.c_str());
  return text;
}

// Seconds are multiplied by 1000 until the figure reaches 1: 0.0025 fails at " s", becomes 2.5 and
// prints as "2.50 ms". What is still below 1 as microseconds ends as nanoseconds.
std::string shown(double amount, const std::string& unit) {
  if (unit != "s") return figure(amount, " " + unit);
  for (const char* step : {" s", " ms", " us"}) {
    if (amount >= 1) return figure(amount, step);
    amount *= 1000;
  }
  return figure(amount, " ns");
}

bool runRow(const std::string& name) {
  test::startWatchdog();
  test::setTimeLimit(kRowTimeLimit);
  try {
    // at() throws for an unknown name, so a mistyped row prints as FAILED through the handler
    // below.
    const auto& [limit, measure] = rows().at(name);
    const auto [ours, rival, unit] = measure();
    // Equal figures count as 1, which also keeps 0 / 0 from giving a NaN that would miss every
    // limit.
    const double ratio = ours == rival ? 1 : ours / rival;
    const bool met = !limit || ratio <= *limit;
    std::printf(kLine, name.c_str(), shown(ours, unit).c_str(), shown(rival, unit).c_str(),
                figure(ratio, "x").c_str(), limit ? figure(*limit, "x").c_str() : "report",
                met ? "ok" : "MISSED");
    return met;
  } catch (const std::exception& error) {
    std::printf("%-52s FAILED: %s\n", name.c_str(), error.what());
    return false;
  }
}

}  // namespace

Row::Row(const std::string& name, std::optional<double> limit,
         std::function<Measurement()> measure) {
  // emplace leaves an existing entry alone and returns false. Rows are constructed before main,
  // where an exception could not be caught.
  if (!rows().emplace(name, Entry{limit, std::move(measure)}).second) {
    test::abandonTest("two rows are named " + name);
  }
}

double secondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Measurement bestOf(int rounds, const Work& ours, const Work& rival) {
  return bestOfTimed(
      rounds, [&] { return secondsOf(ours); }, [&] { return secondsOf(rival); });
}

// Load on the machine can only lengthen a run, so the minimum is the steadiest figure. Starting
// from infinity lets the first round replace both values; the two minimums may come from different
// rounds.
Measurement bestOfTimed(int rounds, const std::function<double()>& ours,
                        const std::function<double()>& rival) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  Measurement best{kNever, kNever};
  for (int round = 0; round < rounds; ++round) {
    best.ours = std::min(best.ours, ours());
    best.rival = std::min(best.rival, rival());
  }
  return best;
}

namespace {

// Needs at least one pair. nth_element sorts only as far as needed to place the middle one: index
// 3 of 7, or index 2 of 4, the upper of the two middle ones.
Measurement medianPair(std::vector<Measurement> pairs) {
  const auto middle = pairs.begin() + pairs.size() / 2;
  std::ranges::nth_element(pairs, middle, {},
                           [](const Measurement& pair) { return pair.ours / pair.rival; });
  return *middle;
}

/// Adds the times of one of ours and one of the rival's to `pair`, in the order that `turn` gives.
void addInTurns(int turn, Measurement& pair, const Work& ours, const Work& rival) {
  // The times are added, not assigned, so one pair can gather many steps. It has to start at zero,
  // as a default Measurement does.
  if (turn % 2 == 0) {
    pair.ours += secondsOf(ours);
    pair.rival += secondsOf(rival);
  } else {
    pair.rival += secondsOf(rival);
    pair.ours += secondsOf(ours);
  }
}

}  // namespace

Measurement medianPairOf(int rounds, const Work& ours, const Work& rival) {
  std::vector<Measurement> pairs(rounds);
  for (int round = 0; round < rounds; ++round) addInTurns(round, pairs[round], ours, rival);
  return medianPair(std::move(pairs));
}

Measurement medianPairOfSteps(int rounds, int steps, const std::function<void(int step)>& ours,
                              const std::function<void(int step)>& rival) {
  std::vector<Measurement> pairs(rounds);
  for (int round = 0; round < rounds; ++round) {
    for (int step = 0; step < steps; ++step) {
      // The turn follows the step, not the round, so the order alternates within each round.
      addInTurns(
          step, pairs[round], [&] { ours(step); }, [&] { rival(step); });
    }
  }
  return medianPair(std::move(pairs));
}

std::string hostPath(const std::string& name) {
  return test::environmentVariable("KRETO_TOOLS") + "\\" + name + ".EXE";
}

}  // namespace kreto::bench

int main(int argumentCount, char** arguments) {
  using namespace kreto::bench;
  // Must come before the arguments are read as a command: a process started to play a host role
  // ends here.
  if (kreto::test::playHostRole(argumentCount, arguments)) return 0;
  const std::string command = argumentCount > 1 ? arguments[1] : "";
  if (command == "--row" && argumentCount == 3) return runRow(arguments[2]) ? 0 : 1;
  if (command == "--heading") {
    std::printf(kLine, "ours / rival", "ours", "rival", "ratio", "limit", "");
  } else {
    for (const auto& [name, entry] : rows()) std::puts(name.c_str());
  }
}
