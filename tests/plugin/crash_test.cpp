// Whatever happens to the process or the disk, a command is stored wholly or not at all, and what
// was answered as done stays done.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <thread>

#include "plugin/exports.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

using Operation = WatchedFiles::Operation;

constexpr Number kStock = 1'000'000;
constexpr char kList[] = "拍卖上架传送石*1*7";
constexpr char kBuy[] = "拍卖购买6";

class Crashes : public GameTest {
 protected:
  // The folder before and after a sale, which changes two files.
  std::pair<FolderContents, FolderContents> RehearseSale() {
    seller.Say(kList);
    const FolderContents before = Files();
    EXPECT_THAT(buyer.Say(kBuy), Answers("成功"));
    const FolderContents after = Files();
    EXPECT_NE(after.at("拍卖.ini"), before.at("拍卖.ini"));
    EXPECT_NE(after.at("纳戒.ini"), before.at("纳戒.ini"));
    return {before, after};
  }

  // Runs `work` with the file operations from `first` to `last` failing. A write that fails leaves
  // half a file. False if `work` ended before the first of them.
  bool WithFailures(int first, int last, const std::function<void()>& work) {
    int count = 0;
    platform.files.before = [&](Operation operation, const Path& file) {
      if (++count < first || count > last) return;
      if (count == first && operation == Operation::kWrite) WriteWholeFile(file, "[金币");
      throw FileError("injected");
    };
    work();
    platform.files.before = nullptr;
    return count >= first;
  }

  // To the files, a process that has stopped is one whose every further operation fails.
  bool StoppingAt(int operation, const std::function<void()>& work) {
    return WithFailures(operation, std::numeric_limits<int>::max(), work);
  }

  static bool IsDone(const Response& response) { return testing::Value(response, Answers("成功")); }

  // Lists and buys for ever, and writes a byte to `report` for each sale that was answered as done.
  [[noreturn]] void TradeUntilKilled(int report) {
    while (true) {
      if (!IsDone(Say(buyer.id(), kBuy))) {
        Say(seller.id(), kList);
      } else if (write(report, "+", 1) != 1) {
        _exit(1);
      }
    }
  }

  TestPlayer seller = NewPlayer("萧炎").With(kLocation, "米特尔拍卖场").With("传送石", kStock);
  TestPlayer buyer = NewPlayer("薰儿").With(kLocation, "米特尔拍卖场").With(kGold, 7 * kStock);
};

TEST_F(Crashes, AStopAtAnyFileOperationLeavesAllOrNothing) {
  const auto [before, after] = RehearseSale();
  std::set<FolderContents> outcomes;
  for (int stop = 1;; ++stop) {
    RestoreFiles(before);
    Response response;
    if (!StoppingAt(stop, [&] { response = Say(buyer.id(), kBuy); })) break;

    // The restart may be stopped as well, ever later until one gets through.
    for (int next_stop = 1; StoppingAt(next_stop, [&] { Restart(); });) ++next_stop;
    EXPECT_TRUE(Files() == (IsDone(response) ? after : before)) << "stopped at " << stop;
    outcomes.insert(Files());
  }
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(Crashes, AFailureOfAnyFileOperationIsAnsweredTruthfully) {
  const auto [before, after] = RehearseSale();
  std::set<FolderContents> outcomes;
  for (int failure = 1;; ++failure) {
    RestoreFiles(before);
    Response response;
    if (!WithFailures(failure, failure, [&] { response = Say(buyer.id(), kBuy); })) break;

    outcomes.insert(Files());
    if (!IsDone(response)) {
      EXPECT_THAT(response, AnswersExactly(kSaveFailed));
      EXPECT_THAT(response.notices, testing::IsEmpty());
      EXPECT_TRUE(Files() == before) << "failed at " << failure;
      EXPECT_TRUE(IsDone(Say(buyer.id(), kBuy)));
    }
    EXPECT_TRUE(Files() == after) << "failed at " << failure;
  }
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(Crashes, AKilledProcessLosesNoAnsweredSale) {
  std::mt19937 random(1);
  Number sold = 0;
  for (int round = 0; round < 60; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) TradeUntilKilled(report[1]);

    close(report[1]);
    char byte;
    Number answered = read(report[0], &byte, 1);
    usleep(random() % 5000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(report[0], &byte, 1) == 1) ++answered;
    close(report[0]);
    ASSERT_GE(answered, 1);

    Restart();
    // The last sale may have been saved without its answer getting out.
    ASSERT_THAT(buyer.Count("传送石") - sold, testing::AnyOf(answered, answered + 1));
    sold = buyer.Count("传送石");
    const Number listed = Stored(kLotListing, "6").starts_with('[');
    ASSERT_EQ(seller.Count("传送石") + listed + sold, kStock);
    ASSERT_EQ(seller.Count(kGold), 7 * sold);
    ASSERT_EQ(buyer.Count(kGold), 7 * (kStock - sold));
    for (const auto& [name, text] : Files()) ASSERT_THAT(name, testing::EndsWith(".ini"));
  }
}

TEST_F(Crashes, MessagesFromSeveralThreadsLoseNoUpdate) {
  constexpr int kThreads = 8, kTransfers = 100;
  const std::string transfer = "转账" + seller.id() + "*1";
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      const FakeHost own_host;
      for (int j = 0; j < kTransfers; ++j) {
        BeeGroupMessage(FakeHost::Context().c_str(), kGroup, buyer.id().c_str(), transfer.c_str(),
                        "");
      }
    });
  }
  threads.clear();
  EXPECT_EQ(seller.Count(kGold), kThreads * kTransfers);
  EXPECT_EQ(buyer.Count(kGold), 7 * kStock - kThreads * kTransfers);
}

}  // namespace
}  // namespace xinghe
