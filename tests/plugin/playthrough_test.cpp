// The whole main quest line, played once in each career with nothing but what a player can send.
// The files are read to check the outcome, and never written.
#include <stdexcept>

#include "game/model/lookup.h"
#include "support/game_test.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

struct Way {
  std::string_view place;
  std::string_view steps;  // From the town centre.
};

constexpr Way kWays[] = {
    {.place = "府邸", .steps = "南 东"},
    {.place = "山崖之巅", .steps = "南 西 西"},
    {.place = "斗技堂", .steps = "南 南"},
    {.place = "药材店", .steps = "北"},
    {.place = "萧家坊市", .steps = "北 北"},
    {.place = "城西郊外", .steps = "西 西"},
    {.place = "魔兽山洞", .steps = "西 西 南 西 西 北"},
    {.place = "魔兽深渊", .steps = "西 西 南 西 西 北 西"},
    {.place = "汇客交易", .steps = "东 东"},
    {.place = "炼药师公会", .steps = "东 东 东 东 东 北"},
    {.place = "迦南外院", .steps = "东 东 北 北 北 北 北 北 北"},
};

// A player who knows the map and learns the rest from the answers. An answer that he cannot go on
// from ends the test.
class Adventurer {
 public:
  Adventurer(GameTest& game, TestPlayer account) : game_(game), account_(std::move(account)) {}

  // The tags of the stages whose rewards he has been given.
  const std::vector<std::string>& claimed() const { return claimed_; }

  void Do(std::string_view message, std::string_view expected) {
    Say(message);
    if (!Heard(expected)) GiveUp(expected);
  }

  // The tutorial ends each answer with what to send next, and leaves him meditating at home.
  void RegisterAndFollowTutorial(std::string_view name_and_gender) {
    Do(Join("注册", name_and_gender), "【角色创建成功！】");
    RepeatUntil("新手指导已结束", 20, [&] {
      const auto advice = SplitAtLast(answer_, "\r\n发送 ");
      if (!advice) GiveUp("the next step");
      Say(std::string(advice->after));
      if (Heard("【任务完成】")) claimed_.push_back("星河新秀");
    });
    level_ = 2;
    place_ = "府邸";
    GetUpTomorrow();
  }

  void WalkTo(std::string_view place) {
    if (place == place_) return;
    Do("回城", "当前位置：乌坦城大街");
    for (const auto step : Split(FindRow(kWays, &Way::place, place)->steps, " ")) {
      Do(step, "当前位置：");
    }
    if (!EndsWith(TextBetween(answer_, "当前位置：", "\r\n"), place)) GiveUp(place);
    place_ = place;
  }

  void Buy(std::string_view order, std::string_view shop) {
    WalkTo(shop);
    Do(Join("购买", order), "【购买成功】");
  }

  void Hunt(std::string_view loot, int count, std::string_view place) {
    WalkTo(place);
    for (int i = 0; i < count; ++i) {
      RepeatUntil(Join("获得物品[", loot, "]"), 20, [&] { Do("攻击", "普通攻击"); });
    }
  }

  void Brew(std::string_view pill, std::string_view new_grade) {
    Do(Join("炼制", pill), Join("晋升为[", new_grade, "]"));
  }

  void JoinAcademy() {
    WalkTo("迦南外院");
    Do("加入迦南", "欢迎你加入迦南学院");
    retreat_ = "迦南外院";
  }

  void LevelUpTo(Number level) {
    for (; level_ < level; ++level_) {
      const std::string_view word = level_ % 9 == 0 ? "突破" : "升级";
      RepeatUntil(Join("恭喜您升到：LV", level_ + 1, "\r\n"), 20, [&] {
        Say(word);
        if (Heard("升级经验不足")) MeditateForADay();
      });
    }
  }

  // Shows that the stage cannot be claimed yet.
  void AskTooEarly() { Do("主线任务完成", "您的任务还没有完成哦！"); }

  void Claim() {
    Do("当前任务", "当前任务：\r\n【");
    claimed_.emplace_back(TextBetween(answer_, "当前任务：\r\n【", "】"));
    Do("主线任务完成", "【任务完成】");
  }

  void ClaimAtLevel(Number level) {
    LevelUpTo(level - 1);
    AskTooEarly();
    LevelUpTo(level);
    Claim();
  }

 private:
  void Say(std::string_view message) {
    message_ = message;
    answer_ = JoinWith("\r\n", game_.Say(account_.id(), message).answers);
  }

  bool Heard(std::string_view piece) const { return Contains(answer_, piece); }

  [[noreturn]] void GiveUp(std::string_view expected) const {
    ADD_FAILURE() << testing::PrintToString(
        Join("Waiting for ", expected, ", but ", message_, " was answered with: ", answer_));
    throw std::runtime_error("The player is stuck.");
  }

  void RepeatUntil(std::string_view expected, int most_tries, const std::function<void()>& step) {
    for (int i = 0; i < most_tries; ++i) {
      step();
      if (Heard(expected)) return;
    }
    GiveUp(expected);
  }

  void MeditateForADay() {
    WalkTo(retreat_);
    Do("打坐", "【已开始打坐】");
    GetUpTomorrow();
  }

  void GetUpTomorrow() {
    game_.Wait(24 * 60 * 60);
    Do("结束打坐", "打坐时间：1440分钟");
    Do("签到", "【签到成功】");
  }

  GameTest& game_;
  TestPlayer account_;
  std::string message_, answer_;
  Number level_ = 1;
  std::string_view place_, retreat_ = "府邸";
  std::vector<std::string> claimed_;
};

class Playthrough : public GameTest {
 protected:
  // Low rolls are the lucky ones, but a kill's would turn every drop into the rare fire.
  Playthrough() {
    platform.dice.otherwise = [](Number low, Number high) { return high == 5000 ? high : low; };
  }

  void GrowUpInTown(std::string_view career) {
    WillRoll({100, 999});  // His soul power, and the top aptitude.
    hero.RegisterAndFollowTutorial("萧炎男");
    hero.Do("领取新手礼包", "【已领取】");
    hero.LevelUpTo(4);
    hero.AskTooEarly();
    hero.Do(Join("职业选择", career), "【职业选择成功】");
    hero.Claim();

    // Levels 6 to 9 each take a pill. The quest gives one of the four.
    hero.Buy("筑基灵液*2", "汇客交易");
    hero.Buy("聚气散*1", "汇客交易");
    hero.ClaimAtLevel(7);
    hero.ClaimAtLevel(11);
  }

  void RiseThroughAcademy() {
    hero.ClaimAtLevel(30);
    hero.LevelUpTo(37);
    hero.AskTooEarly();
    hero.JoinAcademy();
    hero.Claim();
    hero.ClaimAtLevel(64);
    hero.ClaimAtLevel(73);
    hero.Claim();
  }

  void ExpectFinished(std::string_view career_stage) {
    EXPECT_THAT(hero.claimed(), ElementsAre("星河新秀", "明确道路", "提升实力", "魔兽山脉",
                                            career_stage, "仙侣奇缘", "远近闻名", "人生导师",
                                            "迦南弟子", "中州疆域", "虚无空间", "妖火降世"));
    const FolderContents files = Files();
    EXPECT_THAT(account.Say("主线任务完成"), IsSilent());
    EXPECT_THAT(account.Say("当前任务"), Answers("当前任务：\r\n无\r\n"));
    EXPECT_TRUE(Files() == files);

    EXPECT_EQ(account.Get(kLevel), 73);
    EXPECT_EQ(account.Get(kRealm), "一星斗尊");
    EXPECT_EQ(account.Get(kEquippedFire), "骨灵冷火");
    EXPECT_EQ(account.Get(kSkillBooks), "焰分噬浪尺|三千雷动|");
    // The rewards that he never spent, with the newcomer's gift.
    EXPECT_EQ(account.Count(kPoints), 200 + 200);
    EXPECT_EQ(account.Count("地火莲子"), 1 + 2);
    EXPECT_EQ(account.Count("玄黄炎"), 1 + 1);
    EXPECT_EQ(account.Count("三纹清灵丹"), 1);
    EXPECT_EQ(account.Count("紫心破障丹"), 1);
    EXPECT_EQ(account.Count("伴生紫晶源"), 2);
  }

  TestPlayer account = Stranger("0123456789ABCDEF0123456789ABCDEF");
  Adventurer hero{*this, account};
};

TEST_F(Playthrough, ACultivatorFinishesTheMainQuest) {
  GrowUpInTown("修炼者");
  hero.ClaimAtLevel(19);
  hero.ClaimAtLevel(25);
  hero.ClaimAtLevel(28);
  RiseThroughAcademy();

  ExpectFinished("斗师强者");
  EXPECT_EQ(account.Get(kCareer), "修炼者");
  EXPECT_EQ(account.Count("回气丹"), 5);
}

TEST_F(Playthrough, AnAlchemistFinishesTheMainQuest) {
  GrowUpInTown("炼药师");
  hero.Hunt("凝血草", 3, "山崖之巅");  // The tutorial gave him the fourth.
  hero.Hunt("活气果", 1, "斗技堂");
  hero.Hunt("罂粟花", 2, "城西郊外");
  hero.Brew("凝血散", "一品炼药师");
  hero.AskTooEarly();

  hero.WalkTo("府邸");
  hero.Do("了解筑基灵液", "【获得丹方】");
  hero.Buy("洗骨花*2", "药材店");
  hero.Buy("紫叶兰草*3", "药材店");
  hero.Buy("一阶木系魔核*1", "萧家坊市");
  hero.Brew("筑基灵液", "二品炼药师");
  hero.Claim();
  hero.ClaimAtLevel(25);

  hero.Hunt("回阳草", 3, "魔兽山洞");
  hero.Hunt("二阶木系魔核", 1, "魔兽深渊");
  hero.Buy("蛇涎果*1", "萧家坊市");
  hero.AskTooEarly();
  hero.Brew("回阳丹", "三品炼药师");
  hero.WalkTo("炼药师公会");
  hero.Do("考核三品炼药师", "考核炼制聚气散");
  hero.Do("考核炼制聚气散", "【考核成功】");
  hero.Claim();
  RiseThroughAcademy();

  ExpectFinished("炼药奇才");
  EXPECT_EQ(account.Get(kAlchemistGrade), "三品炼药师");
}

}  // namespace
}  // namespace xinghe
