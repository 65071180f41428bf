// Measures commands through the exports, each beside its floor: the time to write, flush and rename
// the bytes of the files that it changed. Speed is judged by ratios within one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "bench/crowd.h"
#include "bench/heap_meter.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr int kCrowdSizes[] = {100, 1000, 10000};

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
};

constexpr Scenario kScenarios[] = {
    {"profile", Profile, 5000},
    {"sign-in", SignIn, 41},
    {"attack", Attack, 41},
    {"transfer", Transfer, 41},
    {"daily reset", DailyReset, 15},
    {"ranking", Ranking, 41},
    {"registration", Registration, 41},
    {"second enable", SecondEnable, 41},
};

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
  if (result.floor > 0) state.counters["floors"] = result.time / result.floor;
  return result;
}

// The most that the plugin holds at any moment, from a cold start through commands that use all the
// large files, over the size of the data folder.
double MeasureMemory() {
  Crowd crowd(10000);
  crowd.Restart();
  const std::size_t before = HeapInUse();
  TakeHeapPeak();
  crowd.BeginNewDay();
  for (const auto step : {Profile, SignIn, Attack, Transfer, Ranking, Registration, SecondEnable}) {
    step(crowd, 0);
  }
  const double peak = TakeHeapPeak() - before, folder = crowd.FolderSize();
  std::printf("\nAt 10,000 players the data folder has %.1f MB, and the heap peaks at %.1f MB.\n",
              folder / 1e6, peak / 1e6);
  return peak / folder;
}

void PrintTimes(Results& results) {
  std::printf(
      "\n| Median in ms (and its floor) | 100 players | 1,000 | 10,000 |\n|---|--:|--:|--:|\n");
  for (const Scenario& scenario : kScenarios) {
    std::printf("| %s |", scenario.name);
    for (const int size : kCrowdSizes) {
      const Result& result = results[{scenario.name, size}];
      std::printf(" %.3f", result.time * 1e3);
      if (result.floor > 0) std::printf(" (%.3f)", result.floor * 1e3);
      std::printf(" |");
    }
    std::printf("\n");
  }
}

void PrintGoals(Results& results, double memory) {
  const auto at_most = [](const char* what, double measured, double goal) {
    std::printf("| %s | %.3g | %g | %s |\n", what, measured, goal, measured <= goal ? "yes" : "NO");
  };
  const auto largest = [&](const char* name) { return results[{name, 10000}]; };
  const auto floors = [&](const char* name) { return largest(name).time / largest(name).floor; };
  const auto growth = [&](const char* name, int from) {
    return largest(name).time / results[{name, from}].time;
  };

  std::printf("\n| At 10,000 players | Measured | At most | Met |\n|---|--:|--:|---|\n");
  at_most("profile: files read or written",
          largest("profile").files_read + largest("profile").files_changed, 0);
  at_most("profile: times its cost at 100", growth("profile", 100), 1.5);
  at_most("sign-in: times its floor", floors("sign-in"), 2);
  at_most("attack: times its floor", floors("attack"), 2);
  at_most("transfer: times its floor", floors("transfer"), 2);
  at_most("daily reset: times its floor", floors("daily reset"), 5);
  at_most("ranking: times its cost at 1,000", growth("ranking", 1000), 15);
  at_most("registration: times its cost at 1,000", growth("registration", 1000), 15);
  at_most("second enable: files written", largest("second enable").files_changed, 0);
  at_most("memory: times the data folder", memory, 4);
}

}  // namespace
}  // namespace xinghe

int main(int argc, char** argv) {
  using namespace xinghe;
  Results results;
  for (const Scenario& scenario : kScenarios) {
    for (const int size : kCrowdSizes) {
      benchmark::RegisterBenchmark(scenario.name,
                                   [&, size](benchmark::State& state) {
                                     results[{scenario.name, size}] = Measure(state, scenario);
                                   })
          ->Arg(size)
          ->Iterations(scenario.rounds)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  const std::size_t runs = benchmark::RunSpecifiedBenchmarks();
  if (runs < std::size(kScenarios) * std::size(kCrowdSizes)) return 0;  // Filtered.

  PrintTimes(results);
  PrintGoals(results, MeasureMemory());
}
