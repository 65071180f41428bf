// Measures commands through the exports, each beside its floor: the time to write, flush and rename
// the bytes of the files that it changed. Speed is judged by ratios within one run.
//
//   xinghe-bench           stores of 100, 1,000 and 10,000 players
//   xinghe-bench --large   also a store of 100,000, which takes some minutes more
//   xinghe-bench --brief   stores of 100 and 1,000, a few rounds each: it only shows that all runs,
//                          and its tables judge no goal
//
// Other options go to Google Benchmark. A filter leaves out the goals, and a format of its own
// gives its report in place of the tables. It runs through scripts/bench, which gives the usage,
// so it speaks as that script.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/crowd.h"
#include "bench/failure_reporter.h"
#include "bench/heap_meter.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Each step is given a round, counted from 0, and measures one call.
Crowd::Cost Profile(Crowd& crowd, int round) { return crowd.Say(round % 100, "个人信息", "道友"); }

Crowd::Cost SignIn(Crowd& crowd, int round) { return crowd.Say(round, "签到", "签到成功"); }

Crowd::Cost Attack(Crowd& crowd, int round) { return crowd.Say(round, "攻击", "普通攻击"); }

Crowd::Cost Transfer(Crowd& crowd, int round) {
  return crowd.Say(round, Join("转账", Crowd::IdOf(99), "*45000"), "成功");
}

// The worst case: all four values of every player change, and three of the files must be read
// first.
Crowd::Cost DailyReset(Crowd& crowd, int) {
  crowd.UseUpDailyClaims();
  crowd.Say(0, "个人信息", "道友");
  crowd.BeginNewDay();
  return crowd.Say(0, "星河问道", "开始游戏");
}

Crowd::Cost Ranking(Crowd& crowd, int) { return crowd.Say(0, "等级排行", "统计人数"); }

Crowd::Cost Registration(Crowd& crowd, int round) {
  return crowd.Say(-1 - round, Join("注册新人", round, "女"), "角色创建成功");
}

Crowd::Cost SecondEnable(Crowd& crowd, int) { return crowd.Enable(); }

struct Scenario {
  const char* name;
  Crowd::Cost (*step)(Crowd&, int round);
  int rounds;
  // Its goals where they are set: the most floors that it may cost, and the most that its cost may
  // grow from a tenth as many players.
  double floors = 0;
  double growth = 0;
};

// A command that changes files stays near its floor. The daily reset is no command: it changes a
// value of every player in four files, all or nothing. It is measured at its worst, where three of
// them were edited behind the plugin's back and must be read again first.
constexpr Scenario kScenarios[] = {
    {.name = "profile", .step = Profile, .rounds = 5000},
    {.name = "sign-in", .step = SignIn, .rounds = 41, .floors = 1.5},
    {.name = "attack", .step = Attack, .rounds = 41, .floors = 1.5},
    {.name = "transfer", .step = Transfer, .rounds = 41, .floors = 1.5},
    {.name = "daily reset", .step = DailyReset, .rounds = 15, .floors = 5},
    {.name = "ranking", .step = Ranking, .rounds = 41, .growth = 15},
    {.name = "registration", .step = Registration, .rounds = 41, .floors = 1.5, .growth = 15},
    {.name = "second enable", .step = SecondEnable, .rounds = 41},
};
constexpr int kBriefRounds = 3;
// The counter of the library's reports: the command's time over its floor. A command that writes
// nothing has no floor, and shows 0.
constexpr char kFloors[] = "floors";

// What to measure, from the command line.
struct Plan {
  std::vector<int> sizes = {100, 1000, 10000};
  bool is_brief = false;
  // Google Benchmark reports in a format that was asked of it, in place of the tables.
  bool is_reported_by_library = false;
  // The format of Google Benchmark's report into a file, where one was asked for.
  std::optional<std::string> file_format;

  // The command that makes the same plan.
  std::string Command() const {
    if (is_brief) return "scripts/bench --brief";
    return sizes.back() == 100000 ? "scripts/bench --large" : "scripts/bench";
  }

  // The goals hold from 10,000 players on; a brief run shows what they measure at its largest
  // store, but it has too few players and rounds to judge them.
  std::vector<int> GoalSizes() const {
    std::vector<int> goal_sizes;
    std::ranges::copy_if(sizes, std::back_inserter(goal_sizes),
                         [](int size) { return size >= 10000; });
    if (goal_sizes.empty()) goal_sizes.push_back(sizes.back());
    return goal_sizes;
  }
};

// Takes out the options that are the plan's, and leaves the rest to Google Benchmark. Nothing if
// they contradict each other.
std::optional<Plan> TakePlan(int& argc, char** argv) {
  bool is_large = false, is_brief = false, is_reported_by_library = false, has_file = false;
  std::string file_format = "json";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--large") {
      is_large = true;
    } else if (argument == "--brief") {
      is_brief = true;
    } else {
      is_reported_by_library |= argument.starts_with("--benchmark_format=");
      has_file |= argument.starts_with("--benchmark_out=");
      if (argument.starts_with("--benchmark_out_format=")) {
        file_format = argument.substr(argument.find('=') + 1);
      }
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  if (is_large && is_brief) return std::nullopt;

  Plan plan;
  if (is_large) plan.sizes.push_back(100000);
  if (is_brief) plan = {.sizes = {100, 1000}, .is_brief = true};
  plan.is_reported_by_library = is_reported_by_library;
  if (has_file) plan.file_format = file_format;
  return plan;
}

// 100000 as "100,000".
std::string Grouped(int number) {
  std::string digits = std::to_string(number);
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// The times are medians, in seconds.
struct Result {
  double time = 0;
  double floor = 0;
  int files_read = 0;
  int files_changed = 0;
};
using Results = std::map<std::pair<std::string, int>, Result>;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

Result Measure(benchmark::State& state, const Scenario& scenario) {
  Crowd crowd(state.range(0));
  int round = 0;
  crowd.Floor(scenario.step(crowd, round++).files_changed);  // Warms up both.

  Result result;
  std::vector<double> times, floors;
  for (auto _ : state) {
    const Crowd::Cost cost = scenario.step(crowd, round++);
    state.SetIterationTime(cost.seconds);
    times.push_back(cost.seconds);
    floors.push_back(crowd.Floor(cost.files_changed));
    result.files_read += cost.files_read;
    result.files_changed += cost.files_changed.size();
  }
  result.time = Median(times);
  result.floor = Median(floors);
  if (result.floor > 0) state.counters[kFloors] = result.time / result.floor;
  return result;
}

// The most that the plugin holds at any moment, from a cold start through commands that use all the
// large files, over the size of the data folder.
double MeasureMemory(int size) {
  Crowd crowd(size);
  crowd.Restart();
  const std::size_t before = HeapInUse();
  TakeHeapPeak();
  crowd.BeginNewDay();
  for (const auto step : {Profile, SignIn, Attack, Transfer, Ranking, Registration, SecondEnable}) {
    step(crowd, 0);
  }
  const double peak = TakeHeapPeak() - before, folder = crowd.FolderSize();
  std::printf("At %s players the data folder has %.1f MB, and the heap peaks at %.1f MB.\n",
              Grouped(size).c_str(), folder / 1e6, peak / 1e6);
  return peak / folder;
}

// Milliseconds to three figures, which is all that a run tells apart; below one, to the
// microsecond.
std::string Milliseconds(double seconds) {
  const double milliseconds = seconds * 1e3;
  const int decimals = milliseconds >= 100 ? 0 : milliseconds >= 10 ? 1 : milliseconds >= 1 ? 2 : 3;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, milliseconds);
  return text;
}

// The rows and columns of what ran: all of them, unless a filter chose some.
void PrintTimes(const Plan& plan, const Results& results) {
  const auto ran = [&](const char* name, int size) { return results.contains({name, size}); };
  std::vector<int> sizes;
  std::ranges::copy_if(plan.sizes, std::back_inserter(sizes), [&](int size) {
    return std::ranges::any_of(kScenarios,
                               [&](const Scenario& row) { return ran(row.name, size); });
  });
  std::printf("\n| Median in ms (and its floor) |");
  for (const int size : sizes) {
    std::printf(size == sizes.front() ? " %s players |" : " %s |", Grouped(size).c_str());
  }
  std::printf("\n|---|");
  for (std::size_t i = 0; i < sizes.size(); ++i) std::printf("--:|");
  std::printf("\n");
  for (const Scenario& scenario : kScenarios) {
    if (std::ranges::none_of(sizes, [&](int size) { return ran(scenario.name, size); })) continue;
    std::printf("| %s |", scenario.name);
    for (const int size : sizes) {
      const auto found = results.find({scenario.name, size});
      if (found == results.end()) {
        std::printf(" - |");
        continue;
      }
      std::printf(" %s", Milliseconds(found->second.time).c_str());
      if (found->second.floor > 0) std::printf(" (%s)", Milliseconds(found->second.floor).c_str());
      std::printf(" |");
    }
    std::printf("\n");
  }
}

// The most that a figure may be at one size.
struct Goal {
  std::string name;  // As in "transfer".
  std::string what;  // As in "times its floor".
  double measured = 0;
  double at_most = 0;
  // A time can be missed through other work on the machine; a count of files or of bytes cannot.
  bool is_timed = true;

  bool IsMet() const { return measured <= at_most; }

  // To three figures, or as many more as it takes to tell a missed goal from its bound.
  std::string Measured() const {
    char text[32];
    for (int figures = 3;; ++figures) {
      std::snprintf(text, sizeof text, "%.*g", figures, measured);
      if (IsMet() || std::strtod(text, nullptr) > at_most || figures == 17) return text;
    }
  }
};

std::vector<Goal> GoalsAt(const Plan& plan, int size, Results& results, double memory) {
  const auto at = [&](const char* name, int players) { return results[{name, players}]; };
  const auto growth = [&](const char* name, int from) {
    return at(name, size).time / at(name, from).time;
  };
  const int smallest = plan.sizes.front(), tenth = size / 10;

  std::vector<Goal> goals = {
      {"profile", "files read or written",
       double(at("profile", size).files_read + at("profile", size).files_changed), 0, false},
      {"profile", Join("times its cost at ", Grouped(smallest)), growth("profile", smallest), 1.5},
  };
  for (const Scenario& scenario : kScenarios) {
    if (scenario.floors == 0) continue;
    const Result& result = at(scenario.name, size);
    goals.push_back(
        {scenario.name, "times its floor", result.time / result.floor, scenario.floors});
  }
  for (const Scenario& scenario : kScenarios) {
    if (scenario.growth == 0) continue;
    goals.push_back({scenario.name, Join("times its cost at ", Grouped(tenth)),
                     growth(scenario.name, tenth), scenario.growth});
  }
  goals.push_back({"second enable", "files written",
                   double(at("second enable", size).files_changed), 0, false});
  goals.push_back({"memory", "times the data folder", memory, 4, false});
  return goals;
}

void PrintGoals(const Plan& plan, int size, const std::vector<Goal>& goals) {
  std::printf(plan.is_brief ? "\n| At %s players | Measured |\n|---|--:|\n"
                            : "\n| At %s players | Measured | At most | Met |\n|---|--:|--:|---|\n",
              Grouped(size).c_str());
  for (const Goal& goal : goals) {
    std::printf("| %s: %s | %s |", goal.name.c_str(), goal.what.c_str(), goal.Measured().c_str());
    if (!plan.is_brief) std::printf(" %g | %s |", goal.at_most, goal.IsMet() ? "yes" : "NO");
    std::printf("\n");
  }
}

// One line on all the goals, which names each that was missed: the last thing that a run prints.
void PrintVerdict(const std::map<int, std::vector<Goal>>& goals_by_size) {
  std::vector<std::string> sizes, missed;
  std::size_t count = 0;
  bool is_a_time_missed = false;
  for (const auto& [size, goals] : goals_by_size) {
    sizes.push_back(Grouped(size));
    count += goals.size();
    for (const Goal& goal : goals) {
      if (goal.IsMet()) continue;
      is_a_time_missed |= goal.is_timed;
      char bound[32];
      std::snprintf(bound, sizeof bound, "%g", goal.at_most);
      const std::string figures = Join(goal.Measured(), " ", goal.what, " (at most ", bound, ")");
      missed.push_back(goals_by_size.size() == 1
                           ? Join(goal.name, ", ", figures)
                           : Join(goal.name, " at ", Grouped(size), " players, ", figures));
    }
  }
  const std::string where = Join(JoinWith(" and ", sizes), " players");
  if (missed.empty()) {
    std::printf("\nAll %zu goals met at %s.\n", count, where.c_str());
    return;
  }
  std::printf("\n%zu of %zu goals met at %s; missed: %s. %s\n", count - missed.size(), count,
              where.c_str(), JoinWith("; ", missed).c_str(),
              is_a_time_missed
                  ? "A busy machine can miss a goal: run it again when it is idle."
                  : "A count of files or of memory does not depend on the machine: the build "
                    "falls short of it.");
}

// The library's own complaint was kept back. A filter that matches nothing is told in the
// benchmark's words; any other complaint, such as a filter that is no regular expression, as the
// library made it.
void SayWhyNoneRan(const Plan& plan, const std::string& complaint) {
  if (!complaint.starts_with("Failed to match any benchmarks")) {
    std::fputs(complaint.c_str(), stderr);
    return;
  }
  std::fprintf(
      stderr, "No benchmark matches the filter \"%s\": %s --benchmark_list_tests lists them all.\n",
      benchmark::GetBenchmarkFilter().c_str(), plan.Command().c_str());
}

}  // namespace
}  // namespace xinghe

int main(int argc, char** argv) {
  using namespace xinghe;
  const std::optional<Plan> plan = TakePlan(argc, argv);
  if (!plan) {
    std::fprintf(stderr, "scripts/bench: --large and --brief exclude each other: choose one.\n");
    return 2;
  }
  Results results;
  for (const Scenario& scenario : kScenarios) {
    for (const int size : plan->sizes) {
      benchmark::RegisterBenchmark(scenario.name,
                                   [&, size](benchmark::State& state) {
                                     // A command that was refused ends its benchmark, which the
                                     // failures report, and the run judges nothing.
                                     try {
                                       results[{scenario.name, size}] = Measure(state, scenario);
                                     } catch (const std::exception& error) {
                                       state.SkipWithError(error.what());
                                     }
                                   })
          ->Arg(size)
          ->Iterations(plan->is_brief ? kBriefRounds : scenario.rounds)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (argc > 1) {
    const std::vector<std::string_view> unknown(argv + 1, argv + argc);
    std::fprintf(stderr, "scripts/bench: unknown option%s %s\n--help lists the options.\n",
                 argc > 2 ? "s" : "", JoinWith(" and ", unknown).c_str());
    return 2;
  }
  FailureReporter failures(
      plan->Command(),
      plan->is_reported_by_library
          ? std::make_unique<LibraryReport>(std::unique_ptr<benchmark::BenchmarkReporter>(
                                                benchmark::CreateDefaultDisplayReporter()),
                                            std::vector<std::string>{kFloors})
          : nullptr);
  // The library has checked the format; it makes the file's report itself for one that it added.
  const std::unique_ptr<LibraryReport> file =
      plan->file_format ? LibraryReport::ForFile(*plan->file_format, {kFloors}) : nullptr;
  if (benchmark::RunSpecifiedBenchmarks(&failures, file.get()) == 0) {
    SayWhyNoneRan(*plan, failures.Complaint());
    return 1;
  }
  if (failures.Count() > 0) return 1;
  if (plan->is_reported_by_library) return 0;
  if (results.empty()) return 0;  // It only listed them.

  PrintTimes(*plan, results);
  if (results.size() < std::size(kScenarios) * plan->sizes.size()) {
    std::printf("\nA filter chose some of the benchmarks, so no goal is judged.\n");
    return 0;
  }
  std::printf("\n");
  std::map<int, double> memory;
  for (const int size : plan->GoalSizes()) memory[size] = MeasureMemory(size);
  std::map<int, std::vector<Goal>> goals;
  for (const int size : plan->GoalSizes()) {
    goals[size] = GoalsAt(*plan, size, results, memory[size]);
    PrintGoals(*plan, size, goals[size]);
  }
  if (plan->is_brief) {
    std::printf(
        "\nA brief run only shows that the benchmark runs: it has too few players and "
        "rounds to judge a goal, which scripts/bench does.\n");
    return 0;
  }
  PrintVerdict(goals);
}
