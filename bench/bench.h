#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kreto::bench {

/// Two figures from the same run; smaller is better.
struct Measurement {
  double ours = 0;
  double rival = 0;
  /// Seconds are shown in a fitting unit, anything else as it is.
  std::string unit = "s";
};

/// The limit of a row whose ratio is only shown.
constexpr std::nullopt_t kReport = std::nullopt;

/// A line of the table, defined at namespace scope in any file of this folder:
///
///     const Row row("INI_READ / by hand", 1.3, [] { return bestOf(5, readOurs, readByHand); });
///
/// Each row runs in a process and a program folder of its own, and fails by throwing.
struct Row {
  Row(const std::string& name, std::optional<double> limit, std::function<Measurement()> measure);
};

using Work = std::function<void()>;

double secondsOf(const Work& work);

/// The shortest time of each, over rounds in which they take turns.
Measurement bestOf(int rounds, const Work& ours, const Work& rival);

/// The same for work that times itself, so as to leave its preparation out.
Measurement bestOfTimed(int rounds, const std::function<double()>& ours,
                        const std::function<double()>& rival);

/// The two times of the round whose ratio is the median, over rounds in which ours and the
/// rival's run side by side and take turns at going first. For work whose times swing with the load
/// of the machine: the two runs of a round share it.
Measurement medianPairOf(int rounds, const Work& ours, const Work& rival);

/// The same for work made of many short steps whose times swing with the state of the disk: ours
/// and the rival's take their steps in turns, each going first in every other one, and a round
/// gives the sums of their steps' times.
Measurement medianPairOfSteps(int rounds, int steps, const std::function<void(int step)>& ours,
                              const std::function<void(int step)>& rival);

/// The path of the program made from hosts/NAME.cpp.
std::string hostPath(const std::string& name);

}  // namespace kreto::bench
