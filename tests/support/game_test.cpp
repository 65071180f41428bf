/*
 * Runs the plugin as a host would, through its exports, and turns what it sends into a Response
 * that the matchers examine. Say gives one message to the plugin and sorts the requests that
 * follow. Tests read and prepare data through a store of their own, which works on the same files
 * as the plugin. The constructor starts the plugin, and the destructor checks files and dice
 * before unloading it.
 */
#include "support/game_test.h"

#include "game/model/player_registry.h"
#include "platform/code_pages.h"
#include "plugin/exports.h"
#include "store/file_encoding.h"
#include "store/ini_document.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

using testing::PrintToString;

// The predicate decides and the expectation only describes it in a failure.
MATCHER_P2(ResponseThat, expectation, holds, std::string(negation ? "never " : "") + expectation) {
  return holds(arg);
}

// GBK Chinese can be valid UTF-8, as 师徒 is, but it then decodes to letters of other scripts:
// neither a file of the game nor one of its names is taken for UTF-8.
void ExpectReadAsGbk(const FolderContents& files) {
  // Each name is tried alone as a small file of its own, since other text in the real file could
  // hide that the name by itself passes for UTF-8.
  const auto expect_name_read = [](std::string_view file, std::string_view name) {
    EXPECT_FALSE(IsSavedAsUnicode(Join("[", name, "]\r\n"))) << file << ": " << name;
  };
  for (const auto& [file, text] : files) {
    EXPECT_FALSE(IsSavedAsUnicode(text)) << file;
    const IniDocument document(text);
    for (const std::string& section : document.SectionNames()) {
      expect_name_read(file, section);
      for (const std::string& key : document.Keys(section)) expect_name_read(file, key);
    }
  }
}

}  // namespace

// GoogleTest finds this by its name and uses it to show a Response when a check fails.
void PrintTo(const Response& response, std::ostream* out) {
  *out << "answers " << PrintToString(response.answers);
  if (!response.notices.empty()) *out << " and notices " << PrintToString(response.notices);
}

// The matcher keeps a copy of the piece, because it may outlive the text that the view points to.
testing::Matcher<const Response&> Answers(std::string_view piece) {
  return ResponseThat("answers with a text that has " + PrintToString(piece),
                      [piece = std::string(piece)](const Response& response) {
                        return std::ranges::any_of(response.answers, [&](const auto& answer) {
                          return Contains(answer, piece);
                        });
                      });
}

testing::Matcher<const Response&> Replies(std::string_view body) {
  return ResponseThat("answers once, with the header and " + PrintToString(body),
                      [body = std::string(body)](const Response& response) {
                        // The whole list is compared, so a second answer fails even if the first
                        // is right.
                        return response.answers == std::vector{response.header + body};
                      });
}

testing::Matcher<const Response&> AnswersExactly(std::string_view text) {
  return ResponseThat("answers once, with " + PrintToString(text),
                      [text = std::string(text)](const Response& response) {
                        return response.answers == std::vector{text};
                      });
}

testing::Matcher<const Response&> IsSilent() {
  return ResponseThat("is silent", [](const Response& response) {
    return response.answers.empty() && response.notices.empty();
  });
}

std::string TestPlayer::Header() const {
  std::string header;
  game_->WithStore([&](GameStore& store) { header = ReplyHeader(Player(store, id_)); });
  return header;
}

Response TestPlayer::Say(std::string_view message) const {
  // Taken before the message is sent, as the message may change the player from whom the header is
  // made.
  std::string header = Header();
  Response response = game_->Say(id_, message);
  response.header = std::move(header);
  return response;
}

TestPlayer TestPlayer::With(std::string_view item, Number count) const {
  return With(NumberField{kInventoryFile, item}, count);
}

Number TestPlayer::Count(std::string_view item) const {
  return Get(NumberField{kInventoryFile, item});
}

GameTest::GameTest() {
  Restart();
  // Makes today the day of the last reset, so that a test does not begin with a reset due.
  Store(kLastResetDay, PartsOf(Now()).day);
}

GameTest::~GameTest() {
  // Names drawn at random may by chance form valid UTF-8, so such a test skips this check.
  if (!has_random_names) ExpectReadAsGbk(Files());
  EXPECT_THAT(platform.dice.mistakes, testing::IsEmpty());
  // A roll left in the script means that the code took another path than the test foresaw.
  EXPECT_THAT(platform.dice.script, testing::IsEmpty()) << "These were never rolled.";
  BeeUnload("");
}

TestPlayer GameTest::NewPlayer(std::string_view name, std::string id) {
  // Only a player without a given id uses up a number, so a test that gives ids must keep clear of
  // the counted ones.
  if (id.empty()) id = ToText(next_id_++);
  WithStore([&](GameStore& store) {
    Player player = PlayerRegistry(store).Register(
        id, {.name = name, .gender = "男", .soul = 100, .aptitude = "普通"});
    player.Set(kElement, "金");
    player.Set(kInTutorial, kFalse);
  });
  return TestPlayer(*this, id);
}

Response GameTest::Say(const std::string& sender, std::string_view message) {
  // Drops what came before, such as requests made while enabling, so that the Response holds only
  // what this message caused.
  host.TakeRequests();
  BeeGroupMessage(FakeHost::Context().c_str(), kGroup, sender.c_str(), std::string(message).c_str(),
                  nullptr);
  Response response;
  for (const FakeHost::Fields& request : host.TakeRequests()) {
    // The first field is the number of the request, and it decides which later fields exist and
    // what they hold.
    if (request[0] == "33") response.answers.push_back(request[3]);
    if (request[0] == "60") response.notices.emplace_back(request[2], request[3]);
    if (request[0] == "65") response.keyboards.push_back(request[3]);
  }
  return response;
}

void GameTest::Restart() {
  BeeInitialize("");
  BeeEnable(FakeHost::Context().c_str());
}

void GameTest::RestoreFiles(const FolderContents& files) {
  // Removes files that the saved contents lack, too. The restart comes last, so that the plugin
  // starts from the restored files and may fill in what they miss.
  std::filesystem::remove_all(DataFolder());
  std::filesystem::create_directory(DataFolder());
  for (const auto& [name, text] : files) WriteWholeFile(DataFolder() / GbkToUtf16(name), text);
  Restart();
}

void GameTest::WillRoll(std::initializer_list<Number> results) {
  // Adds to the end, so that several calls in one test are rolled in the order of the calls.
  platform.dice.script.insert(platform.dice.script.end(), results);
}

void GameTest::WithStore(const std::function<void(GameStore&)>& work) {
  // A failed transaction marks the test as failed but leaves only this function; the test itself
  // goes on.
  ASSERT_TRUE(own_store_.Transact([&] { work(own_store_); }));
}

}  // namespace xinghe
