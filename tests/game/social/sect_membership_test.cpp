/*
 * Sends chat commands as the fixture's players and checks the replies, the notices to other
 * players and the stored sect data. The fixture has already founded 云岚宗 with a master, a vice
 * master and a plain member, so a test starts from three people and one outsider. Membership is
 * kept in three places that must agree: the player's own sect field, the roster text and the
 * stored size. Several tests make them disagree by hand to see which one a command goes by.
 */
#include "social_test.h"

namespace xinghe {
namespace {

using SectMembership = SectTest;
RUN_WITH_BOTH_ID_FORMS(SectMembership);

TEST_P(SectMembership, FoundingCostsPointsAndTakesTheFirstFreedSlot) {
  // Slots 1 and 2 are emptied and the fixture's sect moves to 3. The new sect must then take 1,
  // and the list below skips the empty 2 but keeps the number 3.
  Store(TextField{kSectList}, "1", kNone);
  Store(TextField{kSectList}, "2", kNone);
  Store(TextField{kSectList}, "3", kSect);
  outsider.With(kLevel, 28).With(kPoints, 100);
  EXPECT_THAT(outsider.Say("创建宗门"), Answers("2.花费100点券。"));
  EXPECT_THAT(outsider.Say("创建宗门＊云岚宗"), Replies("\r\n该宗门名称已被使用，无法使用！"));

  // Just the first star separates the command from the name; the second one belongs to the name.
  EXPECT_THAT(outsider.Say("创建宗门*天*剑"),
              Replies("\r\n【创建成功】\r\n[天*剑]已成功创建，打造你的强势宗门吧！"
                      "\r\n发送[宗门信息]查看宗门详情"));
  EXPECT_EQ(outsider.Count(kPoints), 0);
  EXPECT_EQ(Stored(kSectMembers, "天*剑"), "[" + outsider.id() + "]【】【】");
  EXPECT_THAT(member.Say("宗门列表"),
              Replies("\r\n----------------\r\n宗门列表：\r\n1.【天*剑】\r\n人数：1/20"
                      "\r\n3.【云岚宗】\r\n人数：3/20\r\n<可用指令>\r\n加入宗门*宗门名称"));
}

TEST_P(SectMembership, ARefusedFoundingCostsNothing) {
  constexpr char kUnfit[] = "\r\n抱歉，您的创建条件不满足！";
  constexpr char kBadLength[] = "\r\n宗门名称长度不符，请保持在1-6个汉字内！";
  outsider.With(kPoints, 100);
  // The arguments are built before ExpectRefusals takes its snapshot, so these With calls do not
  // count as changes. The letter "a" is refused although it is one character, so a letter weighs
  // less than a Chinese character in the length rule.
  ExpectRefusals({
      {Adept("贫者").With(kPoints, 99), "创建宗门*天剑", kUnfit},
      {Adept("弱者").With(kPoints, 100).With(kLevel, 27), "创建宗门*天剑", kUnfit},
      {member.With(kPoints, 100), "创建宗门*天剑", "\r\n您已加入宗门，无法创建！"},
      {outsider, "创建宗门天剑", ""},
      {outsider, "创建宗门*a", kBadLength},
      {outsider, "创建宗门*一二三四五六7", kBadLength},
  });
  // These would break the stored text or look like no sect at all: a player whose sect reads 无 or
  // a=b is treated as having none. The last name ends in half of a two-byte character.
  for (const std::string name : {"无", " 云岚宗", "云岚宗 ", "天\t剑", "天\r\n剑", "a=b", "[天剑",
                                 ";天剑", "天]剑", "天\x81"}) {
    ExpectRefusals({{outsider, "创建宗门*" + name, "\r\n该宗门名称已被使用，无法使用！"}});
  }
}

TEST_P(SectMembership, TheLeadersHearOfARequestAndOneOfThemAdmits) {
  const std::string notice = outsider.Header() + "\r\n【宗门申请】\r\n申请QQ：" + outsider.id() +
                             "\r\nQQ等级：LV19\r\n<可用指令>\r\n接受宗门1\r\n拒绝宗门1";
  constexpr char kSent[] = "\r\n【已发送宗门申请】\r\n申请宗门：云岚宗\r\n请静待宗门的回复！";
  outsider.With(kLevel, 19);
  ExpectReply(outsider.Say("加入宗门*云岚宗"), kSent, {{master.id(), notice}, {vice.id(), notice}});
  EXPECT_THAT(master.Say("关闭宗门提醒"), Replies("\r\n【关闭成功】\r\n已关闭宗门提醒！"));
  // Asking again renews the notice under the same number 1, and the master, who has switched
  // notices off, is left out.
  ExpectReply(outsider.Say("加入宗门＊云岚宗"), kSent, {{vice.id(), notice}});

  ExpectReply(vice.Say("接受宗门1"),
              "\r\n【成功入宗】\r\n入宗QQ：" + outsider.id() + "\r\n记得多多提携宗员哦！",
              {{outsider.id(), outsider.Header() + "\r\n【成功入宗】\r\n宗门名称：云岚宗"
                                                   "\r\n记得多多宗门捐献噢！"}});
  EXPECT_EQ(Stored(kSectSize, kSect), 4);
  // The empty second vice slot gets no number, so the plain member is 3 and the newcomer follows
  // at the end.
  EXPECT_THAT(
      outsider.Say("宗门人员"),
      Replies(Join("\r\n----------------\r\n云岚宗-宗门人员\r\n----------------\r\n1.云韵【",
                   master.id(), "】-宗主\r\n2.云棱【", vice.id(), "】-副宗主\r\n3.纳兰【",
                   member.id(), "】-成员\r\n4.萧炎【", outsider.id(), "】-成员")));
}

TEST_P(SectMembership, ARequestNeedsAListedSectWithRoom) {
  constexpr char kUnknown[] = "\r\n宗门不存在，请检查宗门名称！";
  // A capacity of 3 equals the present size, so the sect is full and the last request below meets
  // silence. The level and the applicant's own sect are judged before that.
  Store(kSectCapacity, kSect, 3);
  ExpectRefusals({
      {Adept("弱者").With(kLevel, 18), "加入宗门*云岚宗",
       "\r\n达到一星斗师境界才能加入宗门哦，努力升级吧！"},
      {member, "加入宗门*云岚宗", "\r\n您已加入宗门，请勿重复操作!"},
      {outsider, "加入宗门*", kUnknown},
      {outsider, "加入宗门* 云岚宗", kUnknown},
      {outsider, "加入宗门*云岚宗", ""},
  });
  master.Say("确认宗门解散");
  // With room restored, the refusal can come only from the name having left the list.
  Store(kSectCapacity, kSect, 20);
  ExpectRefusals({{outsider, "加入宗门*云岚宗", kUnknown}});
}

TEST_P(SectMembership, OnlyALeaderAnswersAndOnlyAFreePlayerGetsIn) {
  constexpr char kNoRight[] = "\r\n只有宗主或副宗主才能行使该权利噢！";
  outsider.Say("加入宗门*云岚宗");
  // The request is already waiting when its sender turns up in another sect. The refusals that
  // follow must leave it in place as number 1.
  outsider.With(kOwnSect, "天");
  ExpectRefusals({
      {member, "接受宗门1", kNoRight},
      {Adept("路人"), "拒绝宗门1", kNoRight},
      {master, "接受宗门2", "\r\n无对应编号申请！"},
      {master, "接受宗门1", "\r\n对方已加入其他宗门！"},
  });
  // The applicant still holds another sect here, yet the reply is about room, so fullness is
  // checked first.
  Store(kSectCapacity, kSect, 3);
  ExpectRefusals({{master, "接受宗门1", "\r\n您的宗门人数已满，不能再接受申请！"}});

  // Rejecting needs neither room nor a free applicant. It removes the request for both leaders, as
  // the master finds next.
  ExpectReply(vice.Say("拒绝宗门1"), "\r\n【拒绝成功】\r\n<可用指令>\r\n关闭宗门提醒",
              {{outsider.id(), vice.Header() + "\r\n【申请被拒绝】\r\n申请宗门：云岚宗"
                                               "\r\n对方拒绝了您的宗门申请！"}});
  ExpectRefusals({{master, "拒绝宗门1", "\r\n无对应编号申请！"}});
}

TEST_P(SectMembership, APlayerWhoIsStillListedIsNotCountedTwice) {
  const std::string before = Roster();
  // The member's own field is cleared while the roster still lists him. Admission must restore the
  // field without a second roster entry or a higher size.
  Admit(member.With(kOwnSect, kNone));
  EXPECT_EQ(member.Get(kOwnSect), kSect);
  EXPECT_EQ(Roster(), before);
  EXPECT_EQ(Stored(kSectSize, kSect), 3);
}

TEST_P(SectMembership, EverybodyButTheMasterMayLeave) {
  for (const TestPlayer& player : {vice, member}) {
    EXPECT_THAT(player.Say("退出宗门"),
                Replies("\r\n【退出成功】\r\n您已退出宗门，可以申请新的宗门了哦！"));
    EXPECT_EQ(player.Get(kOwnSect), kNone);
  }
  EXPECT_EQ(Roster(), "[" + master.id() + "]【】【】");
  EXPECT_EQ(Stored(kSectSize, kSect), 1);
  ExpectRefusals({{master, "退出宗门",
                   "\r\n【退出失败】\r\n您为本宗门宗主，暂时无法退出！\r\n请等待后续更新"}});
}

TEST_P(SectMembership, TheInformationShowsPostGoalAndBonus) {
  Store(kSectContribution, kSect, 77);
  EXPECT_THAT(vice.With(kContribution, 5).Say("宗门信息"),
              Replies("\r\n----------------\r\n☆宗    门：云岚宗\r\n☆职    务：副宗主"
                      "\r\n☆宗门等级：LV1\r\n☆宗门人数：3/20\r\n☆宗门经验：77/10000"
                      "\r\n☆您的贡献：5\r\n属性加成：+15%刷怪经验"));
  // Level 5 has no further goal and shows MAX. The bonuses seen here fit 10 + 5 * level: 15 at
  // level 1 and 35 at level 5.
  Store(kSectLevel, kSect, 5);
  EXPECT_THAT(member.Say("宗门信息"), Answers("77/MAX\r\n☆您的贡献：0\r\n属性加成：+35%"));
  // A level far beyond the table leaves the goal blank after the slash.
  Store(kSectLevel, kSect, INT64_MAX);
  EXPECT_THAT(member.Say("宗门信息"), Answers("77/\r\n"));
  // A level below zero is an edit of the file; it shows as it stands, but its bonus is the least.
  Store(kSectLevel, kSect, -30);
  EXPECT_THAT(member.Say("宗门信息"), Answers("☆宗门等级：LV-30\r\n"));
  EXPECT_THAT(member.Say("宗门信息"), Answers("属性加成：+10%刷怪经验"));
}

TEST_P(SectMembership, MostCommandsNeedASectAndAllNeedAPlayerWhoCanAct) {
  for (const char* sect : {"无", "a=b"}) {
    outsider.With(kOwnSect, sect);
    for (const char* message : {"退出宗门", "宗门信息", "宗门任职*1", "宗门卸职*1", "宗主转任*1",
                                "宗门解散", "确认宗门解散", "宗员踢出*1", "宗门捐献复活石*1",
                                "宗门兑换复活石*1", "宗门仓库", "宗门商店", "宗门购买复活石*1",
                                "宗门升级", "开启宗门副本", "加入宗门副本", "领取副本奖励"}) {
      EXPECT_THAT(outsider.Say(message), Replies(kNoSect)) << message;
    }
  }
  EXPECT_THAT(outsider.Say("兑换说明"), Answers(kNoSect));
  ExpectRefusals({{outsider, "宗门人员", "\r\n您还未加入宗门！"},
                  {outsider, "宗门捐献复活石3", ""},
                  {member, "宗门信息呢", ""}});
  // The message is no command, but a player in meditation is told about his state all the same.
  EXPECT_THAT(member.With(kMeditationState, 1).Say("这个宗门不错"), Answers("您正处于打坐中"));
  EXPECT_THAT(vice.With(kLifeState, 2).With(kDeathTime, Now()).Say("宗门列表"),
              Answers("复活剩余时间：300"));
}

}  // namespace
}  // namespace xinghe
