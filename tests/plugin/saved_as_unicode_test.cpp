// A data file that an editor has saved as Unicode is refused until it is saved as ANSI again, and
// no file that the game wrote is ever taken for one.
#include "platform/code_pages.h"
#include "support/game_test.h"

namespace xinghe {
namespace {

class SavedAsUnicode : public GameTest {
 protected:
  // A short game: gold and goods, a sign-in, a sect and a notice switched off.
  SavedAsUnicode() {
    EXPECT_THAT(xiao.Say("签到"), Answers("【签到成功】"));
    EXPECT_THAT(xiao.Say("创建宗门*云岚宗"), Answers("【创建成功】"));
    EXPECT_THAT(xiao.Say("关闭师徒提醒"), Answers("【关闭成功】"));
  }

  void SaveAs(const std::string& file, std::string_view text) {
    WriteWholeFile(DataFolder() / GbkToUtf16(file), text);
  }

  TestPlayer xiao =
      NewPlayer("萧炎").With(kLevel, 30).With(kPoints, 100).With(kGold, 15000).With("传送石", 3);
};

TEST_F(SavedAsUnicode, EveryFileOfAGameIsRefusedInUtf8WithoutAMark) {
  for (const auto& [file, text] : Files()) {
    const std::string utf8 = GbkToUtf8(text);
    SaveAs(file, utf8);
    WatchedFiles files;
    GameStore store(files, DataFolder());
    EXPECT_FALSE(store.Transact([&] { store.IniWrite({file, "s"}, "k", "1"); })) << file;
    EXPECT_EQ(Files().at(file), utf8) << file;
    SaveAs(file, text);
  }
}

TEST_F(SavedAsUnicode, PlayersAreToldAndNothingChangesUntilTheFileIsAnsiAgain) {
  const FolderContents played = Files();
  const Response profile = xiao.Say("个人信息");

  SaveAs("纳戒.ini", GbkToUtf8(played.at("纳戒.ini")));
  SaveAs("玩家信息.ini", GbkToUtf8(played.at("玩家信息.ini")));
  const FolderContents saved = Files();
  // The players' own header cannot be read now either.
  for (const char* message : {"个人信息", "签到", "纳戒道具"}) {
    EXPECT_THAT(Say(xiao.id(), message), AnswersExactly(kSaveFailed)) << message;
  }
  EXPECT_THAT(Say(Stranger().id(), "注册林动女"), AnswersExactly(kSaveFailed));
  EXPECT_EQ(Files(), saved);

  SaveAs("纳戒.ini", played.at("纳戒.ini"));
  SaveAs("玩家信息.ini", played.at("玩家信息.ini"));
  EXPECT_EQ(xiao.Say("个人信息").answers, profile.answers);
  EXPECT_THAT(Stranger().Say("注册林动女"), Answers("【角色创建成功！】"));
}

// Each test checks at its end that no file and no name of a file is taken for UTF-8. This one is
// valid UTF-8 as it stands, since the GBK bytes of 师徒 are: it decodes to two letters of IPA and
// Greek, and holds no ideograph.
TEST_F(SavedAsUnicode, AFileThatIsValidUtf8WithoutAnIdeographIsRead) {
  ASSERT_EQ(Files().at("提醒.ini"), Join("[师徒]\r\n", xiao.id(), "=1\r\n"));
  EXPECT_THAT(xiao.Say("开启师徒提醒"), Answers("【开启成功】"));
}

TEST_F(SavedAsUnicode, OddBytesInANameAreReadAndKept) {
  // A character of four bytes, and two bytes that begin no GBK character.
  for (const std::string name : {"萧\x81\x30\x81\x30", "林\x80动", "\xFF炎"}) {
    const TestPlayer player = NewPlayer(name);
    EXPECT_THAT(player.Say("签到"), Answers("【签到成功】")) << name;
    EXPECT_THAT(player.Say("个人信息"), Answers(Join("To：", name, "\r\n"))) << name;
    EXPECT_EQ(player.Get(kName), name);
  }
}

}  // namespace
}  // namespace xinghe
