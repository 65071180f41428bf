/*
 * Types into the recharge, bot and time settings, presses their buttons and compares the stored
 * fields with the input. The switches store on a click, and boxes such as the exchange rate and
 * the revive times when they are left. The review mode and the operators wait for the save button
 * of their page. Reopen shows the pages from what is stored, which tells a saved value from one
 * that merely stands in a control, and the tests look their controls up again after it.
 */
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

class GeneralSettings : public SettingsTest {
 protected:
  FakePanel& Recharge() { return Page("充值设置"); }
  FakePanel& Bot() { return Page("机器设置"); }
  FakePanel& Times() { return Page("游戏设置").Page("时间配置"); }
  FakeControl& WelcomeBox() { return Bot().Field("换行符为“#”"); }

  // The account box is found one step before the button 添加 and serves both buttons, so the caption
  // of the pressed button alone decides between adding and deleting.
  void Blacklist(std::string_view button, std::string_view account) {
    Bot().Find("添加", -1).Type(account);
    Bot().Click(button);
  }
};

TEST_F(GeneralSettings, EachSwitchIsSavedAtOnceAndIsOnOnlyForOne) {
  const struct {
    const char *caption, *file, *key;
  } switches[] = {
      {"同意添加机器人为好友", "基础配置.ini", "好友申请"},
      {"防刷屏开启", "防刷屏.ini", "刷屏开启"},
      {"入群欢迎：", "基础配置.ini", "入群欢迎"},
      {"注册黑名单：", "基础配置.ini", "注册黑名单"},
      {"退群拉黑（数据清理后禁止再次注册）", "基础配置.ini", "退群拉黑"},
      {"踢出拉黑（数据清理后禁止再次注册）", "基础配置.ini", "踢出拉黑"},
  };
  for (const auto& [caption, file, key] : switches) {
    SCOPED_TRACE(caption);
    const TextField section{file, "基础配置"};
    // 2 is neither of the two values that a click stores. The first click has to give 1, which
    // shows that 2 was taken as off; a test for "not 0" would give 0 here.
    Store(section, key, "2");
    Reopen();
    Bot().Click(caption);
    EXPECT_EQ(Stored(section, key), "1");
    Reopen();
    Bot().Click(caption);
    EXPECT_EQ(Stored(section, key), "0");
  }
}

TEST_F(GeneralSettings, ReviveTimesAreSavedAsTypedOnLeaving) {
  const std::pair<const char*, std::string> boxes[] = {{"角色复活时间：", "人物角色"},
                                                       {"紫晶翼狮王：", "紫晶翼狮王"},
                                                       {"美杜莎女王：", "美杜莎女王"},
                                                       {"魂  生  帝：", "魂生帝"}};
  // Each text differs, such as 60紫晶翼狮王, so two boxes that swapped their keys would be noticed. The
  // letters behind the number have to survive as well.
  for (const auto& [caption, key] : boxes) Times().Field(caption).Type("60" + key);
  Reopen();
  for (const auto& [caption, key] : boxes) {
    EXPECT_EQ(Stored(TextField{kReviveSeconds}, key), "60" + key);
    EXPECT_EQ(Times().Field(caption).text, "60" + key);
  }
}

TEST_F(GeneralSettings, TheExchangeRateIsAtLeast100) {
  FakeControl& rate = Recharge().Field("兑换比例：1元 =");
  // Text behind the number is no reason to refuse: 150ab is stored as it stands. 99 is below the
  // minimum, so both the box and the store go to 100.
  rate.Type("150ab");
  EXPECT_EQ(Stored(TextField{kExchangeRate.field}, kExchangeRate.key), "150ab");
  EXPECT_EQ(Message(), "");

  rate.Type("99");
  EXPECT_EQ(Message(), "提示: 兑换比例最低为100！");
  EXPECT_EQ(rate.text, "100");
  EXPECT_EQ(Stored(kExchangeRate), 100);
}

TEST_F(GeneralSettings, OperatorsGetTheirRightsFromTheButtonAndTheBoxShowsThose) {
  const std::string id = "0123456789ABCDEF0123456789ABCDEF";
  Store(kOperators, "555555");
  Recharge().Field("充值QQ：").Type("123456789012");
  Recharge().Field("权限QQ：").Type("111#" + id);
  // Leaving the boxes stores the contact itself, but the operators just as a draft. kOperators
  // still holds 555555, and the reopened box shows that instead of the draft.
  EXPECT_EQ(Stored(kRechargeContact), "123456789012");
  EXPECT_EQ(Stored(kOperatorDraft), "111#" + id);
  Reopen();
  EXPECT_EQ(Recharge().Field("权限QQ：").text, "555555");

  Recharge().Field("权限QQ：").Type("111#" + id);
  Recharge().Click("保存");
  // The right is tested by sending the command as that account, so the saved list must also be one
  // that the game can read.
  EXPECT_THAT(Stranger(id).Say("权限指令"), Answers("奖励"));
}

// No sender's id has blanks at its ends, so no operator may be saved who can never be one.
TEST_F(GeneralSettings, EachOperatorIsAnIdThatASenderCanHave) {
  FakeControl& operators = Recharge().Field("权限QQ：");
  for (const std::string_view blank : kBlanks) {
    SCOPED_TRACE(blank);
    Store(kOperators, "");
    // With a space as the blank this reads " 100001 # #100002 #". Split at #, it gives two ids, a
    // piece of blanks and an empty piece; the last two are dropped and the ids trimmed.
    operators.Type(Join(blank, "100001", blank, "#", blank, "#100002", blank, "#"));
    Recharge().Click("保存");
    EXPECT_EQ(Stored(kOperators), "100001#100002");
    EXPECT_EQ(operators.text, "100001#100002");
  }
  EXPECT_THAT(Stranger("100001").Say("权限指令"), Answers("奖励"));
  EXPECT_THAT(Stranger("100002").Say("权限指令"), Answers("奖励"));

  // The message quotes the offending piece alone: 111#1 is refused for "1", not for the whole
  // text. The literals with \x1B are split because a hex escape takes in all hex digits that
  // follow it, here the 01.
  const struct {
    const char *typed, *entry, *refusal;
  } refused[] = {
      {"111#无", "无", "不是有效的账号ID！"},
      {"111#1", "1", "不是有效的账号ID！"},
      {"111#a=b", "a=b", "不是有效的账号ID！"},
      {"111#100001 100002", "100001 100002", "含有空格或逗号：多个账号请用半角“#”分开！"},
      {"100001,100002", "100001,100002", "含有空格或逗号：多个账号请用半角“#”分开！"},
      {"100001，100002", "100001，100002", "含有空格或逗号：多个账号请用半角“#”分开！"},
      {"1　2", "1　2", "含有空格或逗号：多个账号请用半角“#”分开！"},
      {"100001;100002", "100001;100002", "含有分号：多个账号请用半角“#”分开！"},
      {"100001；100002", "100001；100002", "含有分号：多个账号请用半角“#”分开！"},
      {"1000\t01#111", "1000\t01", "含有空白字符：多个账号请用半角“#”分开！"},
      {"1000\x1B"
       "01",
       "1000\x1B"
       "01",
       "含有空白字符：多个账号请用半角“#”分开！"},
      {"100001＃100002", "100001＃100002", "含有全角“＃”：多个账号请用半角“#”分开！"},
      {"111#１２３", "１２３", "含有全角字母或数字：账号请用半角字母和数字填写！"},
      {"ＡＢ12", "ＡＢ12", "含有全角字母或数字：账号请用半角字母和数字填写！"},
  };
  // Leaving the box keeps a draft of what 保存 would take, and saves nothing that it refuses.
  const auto before = Files();
  for (const auto& [typed, entry, refusal] : refused) {
    operators.Type(typed);
    Recharge().Click("保存");
    EXPECT_EQ(Message(), Join("提示: 权限QQ中的“", entry, "”", refusal)) << typed;
  }
  EXPECT_EQ(Files(), before);
}

// Players are shown the contact so as to pay to it, so it is a QQ number. The box may keep what is
// stored, such as the mark that the game stores for none.
TEST_F(GeneralSettings, TheRechargeContactIsAQqNumber) {
  FakeControl& contact = Recharge().Field("充值QQ：");
  EXPECT_EQ(contact.text, "未设置");
  for (const char16_t* pasted : {u"12abc", u"-5", u" 12", u"１２"}) {
    SCOPED_TRACE(Utf16ToUtf8(pasted));
    // The refusal comes twice, on leaving the box and again from the save button, so a refused
    // text cannot get into the store by pressing 保存 next.
    contact.Paste(pasted);
    EXPECT_EQ(Message(), "提示: 充值QQ只能填写数字！");
    Recharge().Click("保存");
    EXPECT_EQ(Message(), "提示: 充值QQ只能填写数字！");
    EXPECT_EQ(Stored(kRechargeContact), "未设置");
  }
  for (const char* typed : {"未设置", "10001", ""}) {
    // SetText is used since 未设置 is not made of digits. It has to come first in the loop, while it
    // is still the stored value. An empty box is accepted too, and clears the contact.
    contact.SetText(typed);
    Recharge().Click("保存");
    EXPECT_EQ(Stored(kRechargeContact), typed);
  }

  // This contact would be refused as new input. Left untouched, it must not keep the owner from
  // saving the operators on the same page.
  Store(kRechargeContact, "0123456789ABCDEF");
  Reopen();
  Recharge().Field("权限QQ：").Type("111");
  Recharge().Click("保存");
  EXPECT_EQ(Stored(kRechargeContact), "0123456789ABCDEF");
  EXPECT_EQ(Stored(kOperators), "111");
  EXPECT_EQ(Message(), "");
}

TEST_F(GeneralSettings, TheReviewModeShowsWhatIsStoredAndIsOnByDefault) {
  EXPECT_TRUE(Bot().Find("审核模式").is_checked);
  Bot().Click("审核模式");
  // Nothing is stored yet, although the box was shown checked: the default comes from the missing
  // value. The click changes the control alone, and 保存 then writes 假.
  EXPECT_EQ(Stored(kReviewMode), "");
  Bot().Click("保存");
  EXPECT_EQ(Message(), "提示: 保存成功");
  EXPECT_EQ(Stored(kReviewMode), "假");
  Reopen();
  EXPECT_FALSE(Bot().Find("审核模式").is_checked);
}

TEST_F(GeneralSettings, TheWelcomeTextStaysOnOneLineAndHasADefault) {
  // A line break would end the value in the ini file, so \r\n becomes a single #. An emptied box
  // brings back the default text instead of an empty greeting.
  WelcomeBox().Type("欢迎\r\n光临");
  Reopen();
  EXPECT_EQ(WelcomeBox().text, "欢迎#光临");
  WelcomeBox().Type("");
  Reopen();
  EXPECT_EQ(WelcomeBox().text,
            "欢迎加入星河问道文字游戏群#发送 注册 开始游戏#发送 菜单 了解游戏操作");
}

TEST_F(GeneralSettings, TheBlacklistWorksOnWholeEntries) {
  struct Case {
    std::string before, button, account, after, message;
  };
  // A | ends each entry, so 1234 must not be found inside 91234, and 56|78 is no entry even where
  // 56 and 78 stand side by side. Deleting takes all duplicates: 91234|1234|1234| becomes 91234|.
  // A list without its last | gets one before the new entry. Cases without a message expect none.
  const Case fixed_cases[] = {
      {"", "添加", "ABCDEF0123456789", "ABCDEF0123456789|"},
      {"91234|", "添加", "1234", "91234|1234|"},
      {"1234|", "添加", "1234", "1234|"},
      {"1234|", "添加", "", "1234|"},
      {"1234|", "添加", "56|78", "1234|", "提示: 账号不能含有|或换行"},
      {"1234|", "添加", "56\r\n78", "1234|", "提示: 账号不能含有|或换行"},
      {"1234|56|78|", "删除", "56|78", "1234|56|78|"},
      {"1234", "添加", " 56　", "1234|56|"},
      {"91234|1234|1234|", "删除", "1234", "91234|"},
      {"91234|1234|", "删除", "91234", "1234|"},
      {"1234|", "删除", "1234", ""},
      {"1234||56|", "删除", "", "1234||56|"},
  };
  std::vector<Case> cases;
  for (const std::string_view blank : kBlanks) {
    cases.push_back({"1234|", "添加", std::string(blank), "1234|"});
    cases.push_back({"1234|", "删除", Join(blank, "1234", blank), ""});
    cases.push_back({"1234|", "添加", Join(blank, "56", blank), "1234|56|"});
  }
  // The fixed cases must stay last: the check after the loop expects the list that the final one
  // leaves, 1234||56|.
  cases.insert(cases.end(), std::begin(fixed_cases), std::end(fixed_cases));
  for (const auto& [before, button, account, after, message] : cases) {
    Store(kBlacklist, before);
    Blacklist(button, account);
    EXPECT_EQ(Stored(kBlacklist), after) << before << button << account;
    // Reading a message also uses it up; otherwise the refusal of one case would still be there
    // for the next, which expects none.
    EXPECT_EQ(Message(), message) << account;
  }
  Reopen();
  EXPECT_EQ(Bot().Find("添加", -2).text, "1234||56|");
}

TEST_F(GeneralSettings, EveryFailedSaveIsReported) {
  const auto before = Files();
  FailEverySave();
  const std::function<void()> changes[] = {
      [&] { Bot().Click("防刷屏开启"); },
      [&] { Bot().Click("保存"); },
      [&] { WelcomeBox().Type("欢迎"); },
      [&] { Blacklist("添加", "1234"); },
      [&] { Times().Field("角色复活时间：").Type("5"); },
      [&] { Recharge().Field("兑换比例：1元 =").Type("200"); },
      [&] { Recharge().Click("保存"); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_EQ(Message(), "提示: 保存失败") << &change - changes;
  }
  // A switch whose save failed goes back, so that it does not show a state that the file lacks.
  EXPECT_FALSE(Bot().Find("防刷屏开启").is_checked);
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace xinghe
