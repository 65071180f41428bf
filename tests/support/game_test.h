// The fixture of a game test: a conversation with the plugin, through its exports, on a freshly
// enabled data folder.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "store/schema.h"
#include "support/fake_host.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"
#include "text/join.h"

namespace xinghe {

inline constexpr char kSaveFailed[] = "数据保存失败，本次操作未生效，请稍后再试！";

// What came back for one message in the group.
struct Response {
  using Notice = std::pair<std::string, std::string>;  // The receiver's id and the text.

  std::string header;  // The sender's reply header before the message.
  std::vector<std::string> answers;
  std::vector<Notice> notices;
  std::vector<std::string> keyboards;
};
void PrintTo(const Response& response, std::ostream* out);

// One of the answers contains `piece`.
testing::Matcher<const Response&> Answers(std::string_view piece);
// There is one answer, and it is the sender's reply header followed by `body`.
testing::Matcher<const Response&> Replies(std::string_view body);
// There is one answer, and it is `text`.
testing::Matcher<const Response&> AnswersExactly(std::string_view text);
// There is no answer and no notice.
testing::Matcher<const Response&> IsSilent();

class GameTest;

class TestPlayer {
 public:
  TestPlayer(GameTest& game, std::string id) : game_(&game), id_(std::move(id)) {}

  const std::string& id() const { return id_; }
  std::string Header() const;

  Response Say(std::string_view message) const;

  // Both change the files behind the plugin's back, as an owner might.
  template <std::derived_from<Section> Field>
  TestPlayer With(Field field, const auto& value) const;
  TestPlayer With(std::string_view item, Number count) const;

  auto Get(std::derived_from<Section> auto field) const;
  Number Count(std::string_view item) const;

 private:
  GameTest* game_;
  std::string id_;
};

class GameTest : public testing::Test {
 public:
  static constexpr char kGroup[] = "GROUP1";

  GameTest();
  ~GameTest() override;

  // Registered and past the tutorial: male, of the element 金 and the aptitude 普通, with 100 soul
  // power. Without an `id` they are 100001, 100002 and so on.
  TestPlayer NewPlayer(std::string_view name, std::string id = {});
  // An account that has no character.
  TestPlayer Stranger(std::string id = "900009") { return TestPlayer(*this, std::move(id)); }

  Response Say(const std::string& sender, std::string_view message);
  // Initializes and enables the plugin again, as after a restart of the host.
  void Restart();

  Datetime Now() const { return platform.clock.time; }
  void Wait(Number seconds) { platform.clock.time += std::chrono::seconds(seconds); }
  // The results of the next rolls; the test fails if one is impossible or is never rolled. Other
  // rolls give their lowest value.
  void WillRoll(std::initializer_list<Number> results);

  // Runs `work` on the files as they are on the disk, past the plugin's own store.
  void WithStore(const std::function<void(GameStore&)>& work);
  auto Stored(auto field, std::string_view key) {
    decltype(std::declval<Record>().Get(field)) value;
    WithStore([&](GameStore& store) { value = Record(store, key).Get(field); });
    return value;
  }
  void Store(auto field, std::string_view key, const auto& value) {
    WithStore([&](GameStore& store) { Record(store, key).Set(field, value); });
  }
  template <typename Field>
  auto Stored(Setting<Field> setting) {
    return Stored(setting.field, setting.key);
  }
  template <typename Field>
  void Store(Setting<Field> setting, const auto& value) {
    Store(setting.field, setting.key, value);
  }

  // At its end, each test checks that no file it left would be refused as saved in Unicode, nor
  // any section or key name alone in a file. A test whose names are random bytes skips that.
  bool has_random_names = false;

  Path DataFolder() const { return scratch_.path() / u"config" / u"星河问道"; }
  // Compare two of these to show that a command changed nothing.
  FolderContents Files() const { return ReadFolder(DataFolder()); }
  // Makes these the only files, and restarts the plugin on them.
  void RestoreFiles(const FolderContents& files);

 private:
  ScratchFolder scratch_;
  WatchedFiles own_files_;
  GameStore own_store_{own_files_, DataFolder()};
  int next_id_ = 100001;

 public:
  TestPlatform& platform = TestPlatform::Reset(scratch_.path());
  FakeHost host;
};

template <std::derived_from<Section> Field>
TestPlayer TestPlayer::With(Field field, const auto& value) const {
  game_->Store(field, id_, value);
  return *this;
}

auto TestPlayer::Get(std::derived_from<Section> auto field) const {
  return game_->Stored(field, id_);
}

}  // namespace xinghe
