/*
 * Tests the commands that an owner defines himself, each of which changes one key of an ini file
 * from a chat message. A message is the command's word, its separator and the content, and the
 * mode decides how the content alters the stored value. The tests fill in `command`, store it with
 * Define(), send a message as the owner, and compare the answer and the file.
 */
#include "store/settings/custom_command.h"
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

constexpr TextField kTarget{"表.ini", "节"};

class CustomCommands : public SettingsTest {
 protected:
  // Without this the player would not count as the owner, and his commands would get no answer.
  CustomCommands() { Store(kOwner, owner.id()); }

  // Stores the command as it stands now, so a test must call this after each change. A command
  // with another word is added beside the earlier ones.
  void Define() {
    WithStore([&](GameStore& store) { WriteCustomCommand(store, command); });
  }

  TestPlayer owner = NewPlayer("萧炎");
  CustomCommand command{.word = "设",
                        .separator = "#",
                        .path = PathOf(kTarget.file),
                        .section = "节",
                        .key = "键",
                        .mode = "更改",
                        .success_prompt = "成",
                        .failure_prompt = "败"};
};

TEST_F(CustomCommands, EachModeChangesTheValueOrFails) {
  constexpr const char* kFails = nullptr;
  const struct {
    const char *mode, *separator, *before, *content, *after;
  } cases[] = {
      {"更改", "", "旧", "新#值", "新#值"},
      {"数字增加", "", "1200", "3 0　0", "1500"},
      {"数字增加", "", "abc", "3000000000", "3000000000"},
      {"数字减少", "", "100", "300", "-200"},
      {"数字减少", "", "100", "多", "100"},
      {"文本添加", "|", "a|b", "c", "a|b|c"},
      {"文本添加", "|", "", "c", "|c"},
      {"文本添加", "|", "a|b", "b", kFails},
      {"文本添加", "|", "1234", "123", "1234|123"},
      {"文本添加", "|", "東b", "b", "東b|b"},  // The second byte of this character is `|`.
      {"文本添加", "", "1234", "123", kFails},
      {"文本添加", "|", "a", "", kFails},
      {"文本删除", "|", "a|b|b|c|b", "b", "a|c"},
      {"文本删除", "|", "b|c", "b", "|c"},
      {"文本删除", "|", "9|1234|123", "123", "9|1234"},
      {"文本删除", "|", "123|91234", "123", "|91234"},
      {"文本删除", "|", "9|1234", "123", kFails},
      {"文本删除", "|", "a|b", "b\r\nc", kFails},  // No value holds a line break.
      {"文本删除", "|", "|a|b", "", kFails},
      {"文本删除", "", "9123412", "12", "934"},
  };
  for (const auto& [mode, separator, before, content, after] : cases) {
    SCOPED_TRACE(Join(mode, " ", content, " on ", before));
    command.mode = mode;
    command.item_separator = separator;
    Define();
    Store(kTarget, "键", before);
    EXPECT_THAT(owner.Say(Join("设#", content)), AnswersExactly(after ? "成" : "败"));
    // A refused change must leave the old value, so the file is checked as well as the answer.
    EXPECT_EQ(Stored(kTarget, "键"), after ? after : before);
  }
}

// The failure prompt is for a text mode that finds or misses its item. Every other failure has
// an answer of its own.
TEST_F(CustomCommands, AChangeNotMadeAnswersItsOwnCause) {
  constexpr char kOutOfRange[] = "数值超出范围，本次操作未生效！";
  constexpr char kLineBreak[] = "内容不能含有换行，本次操作未生效！";
  constexpr char kPrompt[] = "【内容】已存在";
  WriteFile("宽.ini", "\xEF\xBB\xBF[节]\r\n键=1\r\n");
  // The file is tried before the item is looked at, so even empty content for a missing folder
  // answers kSaveFailed. Sums have to fit 64 signed bits. The number 18446744073709551617 is 2^64
  // + 1 and would pass for 1 if it wrapped around. An empty prompt empties only the prompt's own
  // answer.
  const struct {
    const char *mode, *file, *before, *content, *prompt, *answer;
  } cases[] = {
      {"更改", "没有/表.ini", "", "1", kPrompt, kSaveFailed},
      {"更改", "宽.ini", "", "1", kPrompt, kSaveFailed},
      {"更改", "表.ini", "旧", "两\r\n行", kPrompt, kLineBreak},
      {"文本添加", "没有/表.ini", "", "c", kPrompt, kSaveFailed},
      {"文本添加", "没有/表.ini", "", "", kPrompt, kSaveFailed},
      {"文本删除", "没有/表.ini", "", "c", kPrompt, kSaveFailed},
      {"文本添加", "宽.ini", "", "c", kPrompt, kSaveFailed},
      {"文本添加", "表.ini", "a", "b\r\nc", kPrompt, kLineBreak},
      {"数字增加", "表.ini", "1", "99999999999999999999", kPrompt, kOutOfRange},
      {"数字增加", "表.ini", "9223372036854775807", "1", kPrompt, kOutOfRange},
      {"数字增加", "表.ini", "1", "18446744073709551617", "", kOutOfRange},
      {"数字减少", "表.ini", "-9223372036854775808", "1", kPrompt, kOutOfRange},
      {"文本添加", "表.ini", "a|c", "c", "", ""},
      {"文本删除", "表.ini", "a|c", "b", "", ""},
  };
  for (const auto& [mode, file, before, content, prompt, answer] : cases) {
    SCOPED_TRACE(Join(mode, " ", content, " in ", file));
    command.mode = mode;
    command.item_separator = "|";
    command.path = PathOf(file);
    command.failure_prompt = prompt;
    Define();
    Store(kTarget, "键", before);
    // Taken after Store(), so that the comparison sees only what the command did.
    const auto files = Files();
    EXPECT_THAT(owner.Say(Join("设#", content)), AnswersExactly(answer));
    EXPECT_EQ(Files(), files);
  }
  // A refused write must not create the folder that it lacked.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / u"没有"));
  WriteFile("宽.ini", "");  // Saved as ANSI again, which the fixture's last check asks of a file.
}

TEST_F(CustomCommands, OnlyTheOwnerSelectsOneAndTheLongestWordWins) {
  for (const char* word : {"设", "设#大", "设#"}) {
    command.word = word;
    command.success_prompt = Join(word, "得到【内容】");
    Define();
  }
  // A command whose mode is unknown stays silent even for the owner.
  command.word = "怪";
  command.mode = "别的";
  Define();

  // The word must start the message, and its separator must follow at once.
  for (const char* message : {"设", "设甲#1", "请设#1", "怪#1"}) {
    EXPECT_THAT(owner.Say(message), IsSilent()) << message;
  }
  EXPECT_THAT(NewPlayer("薰儿").Say("设#1"), IsSilent());
  EXPECT_FALSE(Files().contains("表.ini"));

  // Without its spaces this is 设#大, which only 设 can take, with 大 as content: the longer words
  // still lack a separator of their own.
  EXPECT_THAT(owner.Say(" 设 #大"), AnswersExactly("设得到大"));
  // Here 设 would fit with 大#1 as content, but the longer 设#大 wins and gets 1.
  EXPECT_THAT(owner.Say("设#大#1"), AnswersExactly("设#大得到1"));

  // Only spaces are dropped: letters of another case or width are other words.
  for (const char* word : {"Ａ", "a", "A"}) {
    command.word = word;
    command.mode = "更改";
    command.success_prompt = Join(word, "得到【内容】");
    Define();
  }
  for (const char* word : {"Ａ", "a", "A"}) {
    EXPECT_THAT(owner.Say(Join(word, "#1")), AnswersExactly(Join(word, "得到1")));
  }
}

TEST_F(CustomCommands, ThePlaceholderAndThePromptFollowTheChat) {
  command.section = "群【群号】";
  command.key = "【群号】【QQ】";
  command.success_prompt = "【群号】【换行】【内容】【atQQ】";
  Define();
  // 【群号】 is filled in everywhere, but 【QQ】 in the key and 【atQQ】 in the prompt stay as they are
  // written.
  EXPECT_THAT(owner.Say("设#50"), AnswersExactly("GROUP1\r\n50【atQQ】"));

  const std::string context = FakeHost::Context();
  // Outside a group the sender's own number takes the place of the group's, in a private message
  // and in a channel letter alike.
  BeePrivateMessage(context.c_str(), "100001", "设#60", "");
  BeeChannelLetter(context.c_str(), "3001", "", "100001", "设#70", "");
  std::vector<std::string> sent;
  for (const FakeHost::Fields& request : host.TakeRequests()) {
    if (request[0] == "60") sent.push_back(request[2] + " " + request[3]);
  }
  EXPECT_THAT(sent, ElementsAre("100001 100001\r\n60【atQQ】", "100001 100001\r\n70【atQQ】"));
  // The 60 is gone because both private messages lead to the same section and key, and the 70 came
  // later.
  EXPECT_EQ(File("表.ini"), "[群GROUP1]\r\nGROUP1【QQ】=50\r\n[群100001]\r\n100001【QQ】=70\r\n");
}

TEST_F(CustomCommands, WritesAnyFileWhoseFolderExists) {
  // The path leads out of the data folder, which is allowed as long as its folder exists.
  const Path outside = DataFolder().parent_path() / "other.ini";
  command.path = Utf16ToGbk(outside.u16string());
  Define();
  EXPECT_THAT(owner.Say("设#1"), AnswersExactly("成"));
  EXPECT_EQ(ReadWholeFile(outside), "[节]\r\n键=1\r\n");

  // A missing folder and an empty path both fail at the save, not when the command is defined.
  for (const std::string& path : {PathOf("没有/表.ini"), std::string()}) {
    command.path = path;
    Define();
    EXPECT_THAT(owner.Say("设#1"), AnswersExactly(kSaveFailed)) << path;
  }
}

}  // namespace
}  // namespace xinghe
