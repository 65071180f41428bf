/*
 * Edits players on the owner's page and compares the boxes, the closing message and the stored
 * fields. 查询 fills the player list, and a click on an entry loads that player's values into the
 * boxes. 修改保存 checks the input, then writes the boxes that differ from what was last shown for the
 * account and loads them afresh. Most tests therefore call Show, change a box and call Save, in
 * that order.
 */
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

class PlayerEditing : public SettingsTest {
 protected:
  // The query comes first because it fills the list that the entry is picked from. Loading the
  // player again also clears away what a refused case left in the boxes.
  void Show(const TestPlayer& player) {
    page.Click("查询");
    page.Field("玩家列表").ClickEntry(player.id());
  }

  std::string Save() {
    page.Click("修改保存");
    return Message();
  }

  FakePanel& page = Page("玩家信息");
  // Members are initialised in the order of their declaration, so xiao is registered before xun,
  // and the list is expected in that order.
  TestPlayer xiao = NewPlayer("萧炎", "0123456789ABCDEF0123456789ABCDEF");
  TestPlayer xun = NewPlayer("薰儿");
};

TEST_F(PlayerEditing, TheButtonAndEnterListEachPlayerOnce) {
  page.Field("玩家QQ：").Click();
  EXPECT_THAT(page.Field("玩家列表").entries, ElementsAre(xiao.id(), xun.id()));
  // This fills a list that already has both players. Without emptying it first there would be four
  // entries.
  page.Click("查询");
  EXPECT_THAT(page.Field("玩家列表").entries, ElementsAre(xiao.id(), xun.id()));
}

TEST_F(PlayerEditing, EveryBoxIsSavedToItsPlaceAndShownFromIt) {
  // The values differ from box to box, so a mix-up shows. Health, qi and soul each go to two
  // sections, the current value and its maximum. 3000000000 does not fit into 32 bits, and the
  // experience is the largest signed 64-bit number.
  const struct {
    const char *caption, *typed;
    std::vector<Section> sections;
  } boxes[] = {
      {"攻击力：", "11", {kAttack}},
      {"防御力：", "12", {kDefence}},
      {"生命值：", "13", {kHealth, kMaxHealth}},
      {"斗气值：", "14", {kQi, kMaxQi}},
      {"灵魂力：", "15", {kSoul, kMaxSoul}},
      {"等级：", "16", {kLevel}},
      {"境界：", "斗帝", {kRealm}},
      {"经验值：", "9223372036854775807", {kExperience}},
      {"金币余额：", "3000000000", {{kInventoryFile, kGold}}},
      {"元宝余额：", "17", {{kInventoryFile, kPoints}}},
      {"VIP等级：", "6", {kVipLevel}},
      {"职业：", "炼药师", {kCareer}},
      {"资  质：", "顶级", {kAptitude}},
  };
  page.Field("玩家QQ：").Type(xiao.id());
  for (const auto& box : boxes) page.Field(box.caption).Type(box.typed);
  EXPECT_EQ(Save(), "提示: 修改成功！");
  for (const auto& box : boxes) {
    for (const Section section : box.sections) EXPECT_EQ(xiao.Get(TextField{section}), box.typed);
  }

  Show(xun);
  EXPECT_EQ(page.Field("资  质：").text, "普通");
  // Current health drops to 1 while the maximum stays 13. The box must still show 13, so it is
  // filled from the maximum.
  Show(xiao.With(kHealth, 1));
  for (const auto& box : boxes) EXPECT_EQ(page.Field(box.caption).text, box.typed);
}

// The game goes on while the owner edits, and what a player earns meanwhile stays.
TEST_F(PlayerEditing, ASaveWritesOnlyTheBoxesThatTheOwnerChanged) {
  Show(xun.With(kGold, 5000).With(kHealth, 1));
  // The boxes still show the 5000 gold from before. Writing them all back would undo these gains,
  // and the untouched health box would raise the current health from 1 to its maximum.
  xun.With(kGold, 5032).With(kExperience, 107).With(kAptitude, "顶级");
  const auto before = Files();
  page.Field("攻击力：").Type("150");
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xun.Get(kAttack), 150);
  EXPECT_EQ(xun.Count(kGold), 5032);
  EXPECT_EQ(xun.Get(kExperience), 107);
  EXPECT_EQ(xun.Get(kAptitude), "顶级");
  EXPECT_EQ(xun.Get(kHealth), 1);
  auto after = Files();
  // Taking the player file out of the copy leaves the files that must be unchanged; the size check
  // catches one that vanished.
  EXPECT_NE(after.extract("玩家信息.ini").mapped(), before.at("玩家信息.ini"));
  EXPECT_EQ(after.size(), before.size() - 1);
  for (const auto& [name, text] : after) EXPECT_EQ(text, before.at(name)) << name;
  // The boxes show what the files hold now, and the next save compares with that.
  EXPECT_EQ(page.Field("金币余额：").text, "5032");
  EXPECT_EQ(page.Field("经验值：").text, "107");
  EXPECT_EQ(page.Field("资  质：").text, "顶级");

  page.Field("生命值：").Type("500");
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xun.Get(kHealth), 500);
  EXPECT_EQ(xun.Get(kAttack), 150);
  // The file now has 6000 and the box 5032, but 5032 is what was last shown, so this is no change
  // by the owner.
  xun.With(kGold, 6000);
  const auto saved = Files();
  EXPECT_EQ(Save(), "提示: 未修改任何数据！");
  EXPECT_EQ(Files(), saved);

  // Nothing was shown from an account typed by hand, so every box is the owner's.
  page.Field("玩家QQ：").Type(xiao.id());
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xiao.Count(kGold), 5032);
  EXPECT_EQ(xiao.Get(kAttack), 150);
  EXPECT_EQ(xiao.Get(kAptitude), "顶级");

  // Back to the account that was shown: what the boxes last showed for him still counts.
  page.Field("玩家QQ：").Type(xun.id());
  page.Field("攻击力：").Type("160");
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xun.Get(kAttack), 160);
  EXPECT_EQ(xun.Count(kGold), 6000);
  // The save before this loaded 6000 into the box. 5032 was no change until then and is one now,
  // so it is written.
  page.Field("金币余额：").Type("5032");
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xun.Count(kGold), 5032);
}

// No id has blanks at its ends, so one pasted with them is the same player.
TEST_F(PlayerEditing, TheAccountIsFoundWithoutTheBlanksAtItsEnds) {
  for (const std::string_view blank : kBlanks) {
    SCOPED_TRACE(blank);
    Show(xun);
    page.Field("玩家QQ：").Type(Join(blank, xun.id(), blank));
    page.Field("攻击力：").Type("16");
    EXPECT_EQ(Save(), "提示: 修改成功！");
    EXPECT_EQ(xun.Get(kAttack), 16);
    EXPECT_EQ(page.Field("玩家QQ：").text, xun.id());
    // Back to 1, or the next round would be shown 16 already and typing 16 would change nothing.
    xun.With(kAttack, 1);
  }
}

TEST_F(PlayerEditing, WarnsOnlyWhenAllFourMainValuesAreZero) {
  Show(xun.With(kAttack, 0).With(kDefence, 0).With(kMaxHealth, 0));
  EXPECT_EQ(Message(), "");
  // A value that is no number counts as zero. Until now the maximum qi was the one main value
  // above zero and held the warning back.
  Show(xun.With(TextField{kMaxQi}, "坏"));
  EXPECT_EQ(Message(), "提示: 请检查账号是否正确！若没有错误则该账户还未在游戏中创建角色！");
}

TEST_F(PlayerEditing, ARefusalOrAFailureChangesNothing) {
  Store(TextField{kRegistry}, "3", kNone);
  struct Case {
    std::string_view caption, typed, message;
  };
  // Career is compared exactly, so a blank behind 无 is refused. 普通 is what the box shows already.
  // 9223372036854775808 is one more than a signed 64-bit number can hold. The last case has valid
  // input and gets as far as the save.
  std::vector<Case> cases = {
      {"VIP等级：", "7", "VIP等级仅限于0-6级！"},
      {"VIP等级：", "", "请完整填写数据！"},
      {"职业：", "无 ", "职业仅修炼者和炼药师，不需要请填无，请正确填写！"},
      {"职业：", "", "职业仅修炼者和炼药师，不需要请填无，请正确填写！"},
      {"资  质：", "", "请完整填写数据！"},
      {"资  质：", "普通", "未修改任何数据！"},
      {"金币余额：", "9223372036854775808", "金币余额超出范围！"},
      {"等级：", "99999999999999999999", "等级超出范围！"},
      {"玩家QQ：", "", "请完整填写数据！"},
      {"玩家QQ：", "10000", "该账号无游戏角色，请检查账号是否正确！"},
      {"玩家QQ：", "无", "该账号无游戏角色，请检查账号是否正确！"},
      {"攻击力：", "5", "保存失败"},
  };
  for (const std::string_view blank : kBlanks) {
    for (const char* caption : {"境界：", "等级：", "资  质：", "玩家QQ："}) {
      cases.push_back({caption, blank, "请完整填写数据！"});
    }
  }
  const auto before = Files();
  // With each save failing, a case that reports something else shows that its refusal comes before
  // the save.
  FailEverySave();
  for (const auto& [caption, typed, message] : cases) {
    Show(xun);
    page.Field(caption).Type(typed);
    EXPECT_EQ(Save(), Join("提示: ", message)) << caption << typed;
  }
  EXPECT_EQ(Files(), before);
}

// Typing is limited to digits, pasting is not.
TEST_F(PlayerEditing, ABoxForAnIntegerRefusesPastedText) {
  struct Case {
    const char* caption;
    std::u16string pasted;
    const char* message;
  };
  // A sign needs digits behind it and a plus is not taken. The last number is well formed but one
  // below the signed 64-bit minimum, so it is refused for its range.
  std::vector<Case> cases = {
      {"攻击力：", u"12abc", "攻击力只能填写整数！"},
      {"金币余额：", u"12abc", "金币余额只能填写整数！"},
      {"元宝余额：", u"+5", "元宝余额只能填写整数！"},
      {"生命值：", u" 5", "生命值只能填写整数！"},
      {"防御力：", u"-", "防御力只能填写整数！"},
      {"灵魂力：", u"１２", "灵魂力只能填写整数！"},
      {"VIP等级：", u"a", "VIP等级只能填写整数！"},
      {"经验值：", u"-9223372036854775809", "经验值超出范围！"},
  };
  // Blanks alone count as an empty box, not as a malformed number, unlike the " 5" above.
  for (const std::string_view blank : kBlanks) {
    cases.push_back({"斗气值：", GbkToUtf16(blank), "请完整填写数据！"});
  }
  const auto before = Files();
  for (const auto& [caption, pasted, message] : cases) {
    Show(xun);
    page.Field(caption).Paste(pasted);
    EXPECT_EQ(Save(), Join("提示: ", message)) << caption;
  }
  EXPECT_EQ(Files(), before);

  // A negative attack passes the check and stays. 等级 is no box for an integer: it takes 16级 and
  // stores the text whole.
  Show(xun.With(kAttack, -5));
  page.Field("等级：").Type("16级");
  EXPECT_EQ(Save(), "提示: 修改成功！");
  EXPECT_EQ(xun.Get(kAttack), -5);
  EXPECT_EQ(xun.Get(TextField{kLevel}), "16级");
}

}  // namespace
}  // namespace xinghe
