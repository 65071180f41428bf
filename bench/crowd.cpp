/*
 * Fills a store with registered players in a scratch folder, drives the plugin through its exports
 * and reports what a call cost in time and files. The constructor starts and enables the plugin,
 * writes the players straight into the store, then sends a first message. Messages and enabling go
 * through Measure, which times them while a hook notes file reads and replacements. Floor rewrites
 * the changed files plainly, for comparison.
 */
#include "bench/crowd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "game/model/player_registry.h"
#include "platform/code_pages.h"
#include "plugin/exports.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Require(bool condition, std::string_view problem) {
  if (!condition) throw std::runtime_error(GbkToUtf8(problem));
}

// Works through a store of its own, not the plugin's, so neither its time nor its file accesses
// enter a Cost.
void EditStore(const Path& folder, const std::function<void(GameStore&)>& edit) {
  SystemFiles files;
  GameStore store(files, folder);
  Require(store.Transact([&] { edit(store); }), "cannot edit the store");
}

// Gives every player all that the first one has in `file`.
void CopyFirstPlayer(GameStore& store, std::string_view file, const std::vector<std::string>& ids) {
  for (const std::string& section : store.IniSectionNames(file)) {
    const std::string value = store.IniRead({file, section}, ids[0]);
    if (value.empty()) continue;
    for (const std::string& id : ids) store.IniWrite({file, section}, id, value);
  }
}

}  // namespace

Crowd::Crowd(int size) {
  Restart();
  Enable();
  Populate(size);
  Say(0, "星河问道", "开始游戏");  // The first message brings the daily reset.
}

void Crowd::Restart() { BeeInitialize(""); }

std::string Crowd::IdOf(int player) {
  // Seeding with the number gives a player the same id in every call. Negative numbers work too:
  // -1 acts as the seed 4294967295, far from those of the crowd.
  std::mt19937 random(player);
  std::string id(32, '0');
  for (char& digit : id) digit = "0123456789ABCDEF"[random() % 16];
  return id;
}

void Crowd::Populate(int size) {
  std::vector<std::string> ids;
  for (int player = 0; player < size; ++player) ids.push_back(IdOf(player));
  EditStore(DataFolder(), [&](GameStore& store) {
    Player first = PlayerRegistry(store).Register(
        ids[0], {.name = "萧炎", .gender = "男", .soul = 100, .aptitude = "普通"});
    first.Set(kElement, "火");
    first.Set(kInTutorial, kFalse);
    first.Set(kMonsterHealth, 100);
    first.inventory().Set(kGold, 50000);
    for (const auto* item : {"凝血草", "凝血散", "传送石", "回气丹"})
      first.inventory().Set(item, 12);

    // The copy comes before the loop below, so that each player's own name and level replace the
    // copied ones.
    for (const auto file : {kPlayerFile, kInventoryFile, kTutorialFile}) {
      CopyFirstPlayer(store, file, ids);
    }
    for (int player = 0; player < size; ++player) {
      NumberedList(store, kRegistry).Put(player + 1, ids[player]);
      Player(store, ids[player]).Set(kName, Join("道友", player));
      // Levels run from 1 to 9: player 1 gets 1 + 7 % 9 = 8, player 2 gets 1 + 14 % 9 = 6, and
      // nine players in a row have nine different levels.
      Player(store, ids[player]).Set(kLevel, 1 + player * 7 % 9);
    }
  });
}

Crowd::Cost Crowd::Say(int player, const std::string& message, std::string_view expected) {
  const std::string context = FakeHost::Context(), id = IdOf(player);
  const Cost cost =
      Measure([&] { BeeGroupMessage(context.c_str(), "GROUP1", id.c_str(), message.c_str(), ""); });
  // The answers are run together, so `expected` may stand in any of them.
  std::string answers;
  for (const FakeHost::Fields& request : host_.TakeRequests()) {
    if (request[0] == "33") answers += request[3];
  }
  Require(Contains(answers, expected), Join(message, ": ", answers));
  return cost;
}

Crowd::Cost Crowd::Enable() {
  return Measure([] { BeeEnable(""); });
}

void Crowd::UseUpDailyClaims() {
  EditStore(DataFolder(), [](GameStore& store) {
    PlayerRegistry(store).ChangeEachPlayer([](Player& player) {
      player.Set(kSignInState, kClaimedToday);
      player.Set(kVipPackState, kClaimedToday);
      player.Set(kAnswersToday, 10);
      player.Set(kMealsToday, 3);
    });
  });
}

double Crowd::Floor(const std::set<Path>& files) const {
  double seconds = 0;
  for (const Path& file : files) {
    const std::string text = ReadWholeFile(file);
    // Both lie outside the data folder, so the store's own files stay untouched and FolderSize
    // does not count the copies.
    const Path staged = scratch_.path() / "floor", target = scratch_.path() / file.filename();
    seconds += SecondsOf([&] {
      const int descriptor = open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      // A failed open gives -1, on which write fails too, and a short write also counts as a
      // failure.
      Require(write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                  fsync(descriptor) == 0 && close(descriptor) == 0 &&
                  std::rename(staged.c_str(), target.c_str()) == 0,
              "cannot write the floor");
    });
  }
  return seconds;
}

std::size_t Crowd::FolderSize() const {
  std::size_t size = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder()))
    size += file.file_size();
  return size;
}

Crowd::Cost Crowd::Measure(const std::function<void()>& call) {
  Cost cost;
  // A file read twice counts twice, but one replaced twice is a single entry in the set.
  platform_.files.before = [&](WatchedFiles::Operation operation, const Path& file) {
    if (operation == WatchedFiles::Operation::kRead) ++cost.files_read;
    if (operation == WatchedFiles::Operation::kReplace && file.extension() == ".ini") {
      cost.files_changed.insert(file);
    }
  };
  cost.seconds = SecondsOf(call);
  // The hook refers to the local `cost`, so it must be gone before that is.
  platform_.files.before = nullptr;
  return cost;
}

}  // namespace xinghe
