/*
 * Drives the data cleanup page through fake controls and compares the files that a run leaves
 * behind. The page's button puts accounts into a numbered list in 清理.ini, or a test writes that
 * list itself. Run then works through the list and returns the closing message. Whole file texts
 * are compared in several tests, so a line cut too many shows up as well as one that was missed.
 */
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DataCleanup : public SettingsTest {
 protected:
  void Queue(std::string_view id) {
    page.Field("QQ：").Type(id);
    page.Click("指定QQ加入清理名单");
  }

  std::string Run() {
    page.Click("清理数据");
    return Message();
  }

  FakePanel& page = Page("数据清理");
};

constexpr char kDone[] = "星河数据清理: 清理完毕！";

TEST_F(DataCleanup, OnlyARegisteredAccountIsQueuedAndOnlyOnce) {
  const std::string id = NewPlayer("萧炎", "0123456789ABCDEF0123456789ABCDEF").id();
  Store(TextField{kRegistry}, "2", kNone);
  // 0123 is just the start of the registered id, and 无 stands for a registry place without an
  // account, so neither may match.
  for (const char* stranger : {"0123", "无", ""}) {
    Queue(stranger);
    EXPECT_EQ(Message(), "星河问道: 该账号未注册！");
    EXPECT_EQ(page.Field("QQ：").text, stranger);
  }
  Queue(id);
  Queue(Join("　", id, "\t"));
  EXPECT_EQ(page.Field("QQ：").text, "");
  EXPECT_EQ(File("清理.ini"), "[账号]\r\n1=" + id + "\r\n");
}

TEST_F(DataCleanup, CutsAPlayersLinesFromTwelveFilesAndNothingElse) {
  const char* const cleaned[] = {"玩家信息.ini", "纳戒.ini",   "任务.ini", "迦南.ini",
                                 "丹药.ini",     "会员.ini",   "客栈.ini", "新手.ini",
                                 "对战.ini",     "防刷屏.ini", "提醒.ini", "炼药考核.ini"};
  // 1234 is also part of the key 91234 and is its value, yet only the line with the key 1234 may
  // go. In the list below number 4 is missing, and 91234 behind that gap keeps its line.
  const std::string lines = "[甲]\r\n1234=1\r\n91234=1234\r\n[乙]\r\n5678=2\r\n无=3\r\n";
  for (const char* file : cleaned) WriteFile(file, lines);
  WriteFile("活动.ini", lines);
  WriteFile("申请.ini", "[拜师91234]\r\n1=123456\r\n");
  WriteFile("清理.ini", "[账号]\r\n1=1234\r\n2=无\r\n3=5678\r\n5=91234\r\n");

  EXPECT_EQ(Run(), kDone);
  for (const char* file : cleaned) {
    EXPECT_EQ(File(file), "[甲]\r\n91234=1234\r\n[乙]\r\n无=3\r\n") << file;
  }
  EXPECT_EQ(File("活动.ini"), lines);
  EXPECT_EQ(File("申请.ini"), "");
  EXPECT_EQ(File("清理.ini"), "");
}

TEST_F(DataCleanup, FreesThePlaceInTheRegistryAndKeepsNumberedListsWhole) {
  const TestPlayer gone = NewPlayer("萧炎", "10"), kept = NewPlayer("薰儿");
  // The leaving player's id, 10, is also a place number here. Cutting by key alone would take
  // 10=100010 along.
  Store(TextField{kRegistry}, "10", "100010");
  Queue(gone.id());
  EXPECT_EQ(Run(), kDone);
  EXPECT_THAT(File("玩家信息.ini"), HasSubstr("[账号]\r\n1=无\r\n2=100001\r\n10=100010\r\n"));
  EXPECT_NE(Stored(kBountyPool, "10"), "");
  EXPECT_EQ(gone.Get(kName), "");
  EXPECT_EQ(kept.Get(kName), "薰儿");
  EXPECT_TRUE(Files().contains("申请.ini"));
}

TEST_F(DataCleanup, RemovesDissolvedSectsButNotOneFoundedAgain) {
  const std::string list = "[宗门列表]\r\n1=云岚宗\r\n2=无\r\n10=花宗\r\n";
  WriteFile("宗门.ini", list + "[宗门等级]\r\n云岚宗=1\r\n魂殿=2\r\n10=3\r\n");
  WriteFile("宗门仓库.ini", "[龙晶]\r\n魂殿=5\r\n云岚宗=6\r\n");
  // 云岚宗 is in the sect list again and keeps its lines. The sect named 10 loses its level, but
  // place 10 of the list stays.
  WriteFile("清理.ini", "[宗门]\r\n1=魂殿\r\n2=云岚宗\r\n3=10\r\n");
  EXPECT_EQ(Run(), kDone);
  EXPECT_EQ(File("宗门.ini"), list + "[宗门等级]\r\n云岚宗=1\r\n");
  EXPECT_EQ(File("宗门仓库.ini"), "[龙晶]\r\n云岚宗=6\r\n");
}

TEST_F(DataCleanup, AFailedRunChangesNothingAndKeepsItsList) {
  const TestPlayer xiao = NewPlayer("萧炎");
  Queue(xiao.id());
  const auto before = Files();
  // The count runs on past 3, so one write fails and the second run gets through.
  platform.files.before = [writes = 0](WatchedFiles::Operation operation, const Path&) mutable {
    if (operation == WatchedFiles::Operation::kWrite && ++writes == 3) throw FileError("disk full");
  };
  EXPECT_EQ(Run(), "星河数据清理: 保存失败");
  EXPECT_EQ(Files(), before);
  EXPECT_THAT(toolkit.Titles(), ElementsAre(kOwnerWindowTitle, ""));

  EXPECT_EQ(Run(), kDone);
  EXPECT_THAT(File("玩家信息.ini"), Not(HasSubstr(xiao.id())));
}

TEST_F(DataCleanup, TheProgressWindowCountsSecondsInDots) {
  Queue(NewPlayer("萧炎").id());
  for (const char* file : {"迦南.ini", "丹药.ini", "客栈.ini"}) WriteFile(file, "[甲]\r\n");
  platform.files.before = [&](auto&&...) { Wait(1); };
  EXPECT_EQ(Run(), kDone);
  // Six dots are followed by none again. Later repaints are dropped.
  toolkit.repaints.resize(8);
  EXPECT_THAT(toolkit.repaints,
              ElementsAre("正在清理中", "正在清理中.", "正在清理中..", "正在清理中...",
                          "正在清理中....", "正在清理中.....", "正在清理中......", "正在清理中"));
}

}  // namespace
}  // namespace xinghe
