// An owner's editor may end the lines of a data file with CR LF, LF or a CR alone. Each is read as
// a line end, and a write replaces only its own line.
#include <vector>

#include "platform/code_pages.h"
#include "support/game_test.h"
#include "text/edit.h"
#include "text/lines.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::Not;

// Each line keeps its own end, so a comparison also shows a changed line end.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (LineCursor cursor(text); !cursor.AtEnd();) lines.emplace_back(cursor.Next());
  return lines;
}

class LineEnds : public GameTest {
 protected:
  void SaveAs(const std::string& file, std::string_view text) {
    WriteWholeFile(DataFolder() / GbkToUtf16(file), text);
  }

  TestPlayer xiao = NewPlayer("萧炎", "100001").With(kGold, 15000).With("传送石", 3);
  TestPlayer xun = NewPlayer("薰儿", "200003").With(kGold, 777);
};

TEST_F(LineEnds, AFileWithACrAloneAtEachLineEndIsReadWholeAndKeptByAWrite) {
  const FolderContents played = Files();
  const Response profile = xiao.Say("个人信息"), goods = xiao.Say("纳戒道具");
  for (const char* file : {"纳戒.ini", "玩家信息.ini"}) {
    SaveAs(file, ReplaceAll(played.at(file), "\r\n", "\r"));
  }
  const FolderContents saved = Files();

  EXPECT_EQ(xiao.Say("个人信息").answers, profile.answers);
  EXPECT_EQ(xiao.Say("纳戒道具").answers, goods.answers);
  // If the registry were not read past its first CR, the player would seem new and could register
  // over himself.
  EXPECT_THAT(xiao.Say("注册萧炎男"), Not(Answers("【角色创建成功！】")));
  // Reading must not rewrite or tidy the files.
  EXPECT_EQ(Files(), saved);

  EXPECT_THAT(xiao.Say("转账200003*100"), Answers("转账成功"));
  const std::vector<std::string> before = Lines(saved.at("纳戒.ini"));
  const std::vector<std::string> after = Lines(Files().at("纳戒.ini"));
  // Guards the loop, which indexes both vectors with the same line number.
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (std::size_t line = 0; line < after.size(); ++line) {
    if (after[line] != before[line]) changed.push_back(before[line] + " => " + after[line]);
  }
  // Only the two balances change, 15000 - 100 and 777 + 100. Their lines now end in CR LF while
  // the others keep their CR, so the file is mixed from here on.
  EXPECT_THAT(changed,
              ElementsAre("100001=15000\r => 100001=14900\r\n", "200003=777\r => 200003=877\r\n"));
  EXPECT_EQ(Files().at("玩家信息.ini"), saved.at("玩家信息.ini"));

  EXPECT_THAT(xiao.Say("签到"), Answers("【签到成功】"));
  // Two pieces mean one header: the sign-in found the section and did not append a second.
  EXPECT_EQ(Split(Files().at("纳戒.ini"), "[金币余额]").size(), 2);
}

TEST_F(LineEnds, AValueAfterACrAloneOutlivesAWriteToTheLineBeforeIt) {
  const std::string text = Files().at("纳戒.ini");
  // A reader that ended lines at LF alone would take "15000\r200003=777" as one value, and the
  // write to 100001 would wipe out the other player's gold.
  SaveAs("纳戒.ini",
         ReplaceAll(text, "100001=15000\r\n200003=777\r\n", "100001=15000\r200003=777\r\n"));
  // Makes sure that the replacement found its text, or the test would run on an ordinary file.
  ASSERT_NE(Files().at("纳戒.ini"), text);

  EXPECT_THAT(xiao.Say("转账200003*100"), Answers("转账成功"));
  EXPECT_EQ(xiao.Count(kGold), 14900);
  EXPECT_EQ(xun.Count(kGold), 877);
  EXPECT_EQ(Files().at("纳戒.ini"),
            ReplaceAll(text, "100001=15000\r\n200003=777\r\n", "100001=14900\r\n200003=877\r\n"));
}

}  // namespace
}  // namespace xinghe
