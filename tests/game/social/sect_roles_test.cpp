/*
 * Checks who may appoint, demote, hand over, expel and dissolve, and what each act does to the
 * roster text. That text reads [master]【vice】【vice】 followed by +member| for each plain member,
 * and the tests compare it whole, so both position and order matter. Refused commands go through
 * ExpectRefusals, which also proves that no file changed.
 */
#include "game/model/notices.h"
#include "social_test.h"

namespace xinghe {
namespace {

using SectRoles = SectTest;
RUN_WITH_BOTH_ID_FORMS(SectRoles);

TEST_P(SectRoles, TheMasterFillsAndEmptiesTheTwoViceSlots) {
  Admit(outsider);
  EXPECT_THAT(master.Say("宗门任职＊" + member.id()),
              Replies("\r\n【任职成功】\r\n调职QQ：" + member.id() + "\r\n职位：副宗主"));
  ExpectRefusals({{master, "宗门任职*" + outsider.id(), "\r\n副宗主职位已满！"}});

  // The demoted vice leaves the first slot empty and goes to the end of the members, while the
  // other vice stays in the second slot instead of moving up.
  EXPECT_THAT(master.Say("宗门卸职*" + vice.id()),
              Replies("\r\n【卸职成功】\r\n调职QQ：" + vice.id() + "\r\n职位：宗员"));
  EXPECT_EQ(Roster(), Join("[", master.id(), "]【】【", member.id(), "】+", outsider.id(), "|+",
                           vice.id(), "|"));
}

TEST_P(SectRoles, TheOldMasterTakesHisSuccessorsPlace) {
  Admit(outsider);
  EXPECT_THAT(master.Say("宗主转任*" + member.id()),
              Replies("\r\n【转任成功】\r\n我的宗门：云岚宗\r\n宗主QQ：" + member.id() +
                      "\r\n您的职务：宗员"));
  // The first transfer gave [member]【vice】【】+master|+outsider|. This one swaps the first two, so
  // the old master becomes a vice because his successor was one.
  EXPECT_THAT(member.Say("宗主转任*" + vice.id()), Answers("您的职务：副宗主"));
  EXPECT_EQ(Roster(), Join("[", vice.id(), "]【", member.id(), "】【】+", master.id(), "|+",
                           outsider.id(), "|"));
}

TEST_P(SectRoles, EachCommandAsksForItsRole) {
  // Most of these targets would suit the command if the sender had the role. Naming oneself as the
  // new master, or leaving out the star, gets silence.
  ExpectRefusals({
      {vice, "宗门任职*" + member.id(), "\r\n仅宗主拥有权限任职副宗主！"},
      {vice, "宗门卸职*" + vice.id(), "\r\n仅宗主拥有权限任职副宗主！"},
      {vice, "宗主转任*" + vice.id(), "\r\n仅宗主拥有权限转任宗主！"},
      {vice, "宗门解散", "\r\n仅宗主拥有权限转解散宗门！"},
      {vice, "确认宗门解散", "\r\n仅宗主拥有权限转解散宗门！"},
      {member, "宗员踢出*" + member.id(), "\r\n仅宗主及副宗主操作"},
      {vice, "宗员踢出*" + master.id(), "\r\n【操作失败】\r\n仅宗主解散宗门"},
      {vice, "宗员踢出*" + vice.id(), "\r\n【操作失败】\r\n您没有该权限"},
      {master, "宗门任职*" + vice.id(), "\r\n该QQ已成为副宗主，无需重复任职！"},
      {master, "宗门卸职*" + member.id(), "\r\n该QQ未成为副宗主，无需卸职！"},
      {master, "宗主转任*" + master.id(), ""},
      {master, "宗员踢出" + member.id(), ""},
  });
}

TEST_P(SectRoles, APieceOfTheRosterIsNoMember) {
  Admit(outsider);
  // Each of these occurs in the roster as raw text, for example "+member|+outsider|" contains the
  // last one. A plain substring search would take them for members, so ids must be compared as
  // whole entries.
  for (const std::string& id : {std::string(), member.id().substr(1), vice.id() + "】【",
                                member.id() + "|+" + outsider.id()}) {
    ExpectRefusals({
        {master, "宗门任职*" + id, "\r\n该QQ【" + id + "】未加入您的宗门"},
        {master, "宗门卸职*" + id, "\r\n该QQ未成为副宗主，无需卸职！"},
        {master, "宗主转任*" + id, "\r\n该QQ未加入您的宗门！"},
        {master, "宗员踢出*" + id, "\r\n该账号[" + id + "]不是本宗门人员"},
    });
  }
}

TEST_P(SectRoles, HalfACharacterIsNotEchoed) {
  // The byte \x81 opens a two-byte character that is not completed, so the reply drops it. In the
  // second message the star after it still separates name and count.
  ExpectRefusals({
      {master, "宗员踢出*12\x81", "\r\n该账号[12]不是本宗门人员"},
      {master, "宗门购买丹\x81*1", "\r\n该物品丹无法购买！"},
  });
}

TEST_P(SectRoles, OnlyTheExpelledPlayerIsTold) {
  const Response response = vice.Say("宗员踢出*" + member.id());
  EXPECT_THAT(response.answers, testing::IsEmpty());
  EXPECT_EQ(
      response.notices,
      (Notices{{member.id(),
                "To：纳兰\r\n您已被原宗门踢出，可寻找新的宗门加入！\r\n<可用指令>\r\n宗门列表"}}));
  EXPECT_EQ(member.Get(kOwnSect), kNone);

  // The vice is still on the roster but his own field names another sect. Expelling him must clean
  // the roster and the size without touching that field.
  vice.With(kName, "棱").With(kOwnSect, "魂殿");
  EXPECT_THAT(master.Say("宗员踢出*" + vice.id()), IsSilent());
  EXPECT_EQ(vice.Get(kOwnSect), "魂殿");
  EXPECT_EQ(Roster(), "[" + master.id() + "]【】【】");
  EXPECT_EQ(Stored(kSectSize, kSect), 1);
}

TEST_P(SectRoles, DissolvingReleasesItsPeopleAndFreesTheName) {
  Admit(outsider);
  // He is on the roster but belongs elsewhere by his own field, so dissolving neither resets that
  // field nor sends him a notice.
  outsider.With(kOwnSect, "魂殿").With(kSectNotice, 1);
  // Cleanup slot 1 is taken, which sends the dissolved sect to slot 2.
  Store(TextField{kCleanupSects}, "1", "旧宗");
  EXPECT_THAT(master.Say("宗门解散"), Answers("【确认解散】"));

  const std::string notice =
      "\r\n宗主已解散宗门，您可以重新申请宗门噢！\r\n<可用指令>\r\n关闭宗门提醒";
  ExpectReply(master.Say("确认宗门解散"),
              "\r\n【解散成功】\r\n您可以重新申请宗门噢！\r\n<可用指令>\r\n宗门列表",
              {{vice.id(), "To：云棱" + notice}, {member.id(), "To：纳兰" + notice}});
  for (const TestPlayer& player : {master, vice, member}) EXPECT_EQ(player.Get(kOwnSect), kNone);
  EXPECT_EQ(outsider.Get(kOwnSect), "魂殿");
  EXPECT_EQ(Roster(), "");
  EXPECT_EQ(Stored(TextField{kSectList}, "1"), kNone);
  EXPECT_EQ(Stored(TextField{kCleanupSects}, "2"), kSect);
  EXPECT_THAT(member.With(kPoints, 100).Say("创建宗门*云岚宗"), Answers("【创建成功】"));
}

}  // namespace
}  // namespace xinghe
