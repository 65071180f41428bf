// Several players send mangled commands, on sound files and on damaged ones. For a long run, in
// which each test sends that many:
//
//   export XINGHE_HOSTILE_MESSAGES=1000000 XINGHE_HOSTILE_SEED=2
//   scripts/test --native --gtest_filter='Hostile*'
#include <cstdlib>
#include <set>

#include "game/model/alchemist.h"
#include "game/model/lookup.h"
#include "game/model/skills.h"
#include "platform/code_pages.h"
#include "plugin/exports.h"
#include "plugin/mischief.h"
#include "store/tables/alchemy.h"
#include "store/tables/skills.h"
#include "support/game_test.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

// Fortunes are renewed and the files checked once per round, so a larger number finds a fault
// later and leaves players poorer in between.
constexpr Number kMessagesPerRound = 250;

Number NumberFromEnvironment(const char* name, Number fallback) {
  const char* value = std::getenv(name);
  return value ? ToInt64(value) : fallback;
}

// The first line that is neither a header nor a key line, or that repeats a name.
std::optional<std::string> FirstMalformedLine(std::string_view file) {
  std::vector<std::string_view> lines = Split(file, "\r\n");
  // A file that ends in CR LF leaves an empty last piece. Anything else there is a line without
  // its end, and is reported.
  if (!lines.back().empty()) return std::string(lines.back());
  lines.pop_back();
  std::set<std::string_view> sections, keys;
  // A blank line fails too, being neither header nor key line, and so does a key line before the
  // first header. Keys are forgotten at each header, because the same key may stand in several
  // sections.
  for (const std::string_view line : lines) {
    bool is_sound = false;
    if (line.starts_with('[') && EndsWith(line, "]")) {
      const std::string_view name = line.substr(1, line.size() - 2);
      is_sound = IsStorableSectionName(name) && sections.insert(name).second;
      keys.clear();
    } else if (const auto halves = SplitAtFirst(line, "="); halves && !sections.empty()) {
      is_sound = IsStorableKey(halves->before) && IsStorableValue(halves->after) &&
                 keys.insert(halves->before).second;
    }
    if (!is_sound) return std::string(line);
  }
  return std::nullopt;
}

class HostileInput : public GameTest {
 protected:
  HostileInput() {
    has_random_names = true;
    // The last two ids are left for registrations.
    for (std::size_t i = 0; i + 2 < ids.size(); ++i) NewPlayer(Join("道友", i), ids[i]);
    Store(kOperators, ids[0]);
    FormSectAndBonds();
    // Dice without a scripted result roll from the seeded generator, so a run can be repeated.
    // They keep the limits of the real dice: 10000 to 200000 gives at most 10000 + 32767 = 42767,
    // and a reversed range gives its low end.
    platform.dice.otherwise = [this](Number low, Number high) {
      return high < low ? low : low + mischief.Below(std::min<Number>(high - low, 32767) + 1);
    };
  }

  // Chance alone would seldom get this far.
  void FormSectAndBonds() {
    const TestPlayer founder = Stranger(ids[0]).With(kLevel, 60).With(kPoints, 100);
    founder.Say("创建宗门*云岚宗");
    for (std::size_t i = 1; i <= 4; ++i) {
      // Each request is accepted before the next is made, so it is number 1 every time.
      Stranger(ids[i]).With(kLevel, 40).Say("加入宗门*云岚宗");
      EXPECT_THAT(founder.Say("接受宗门1"), Answers("成功"));
    }
    Say(ids[1], "情侣邀请*" + ids[0]);
    EXPECT_THAT(founder.Say("接受情侣1"), Answers("成功"));
    EXPECT_THAT(founder.Say("开启宗门副本"), Answers("紫晶翼狮王"));
  }

  // Gives the players what it takes to get past the commands' first refusals.
  void BestowFortunes() {
    WithStore([&](GameStore& store) {
      WriteSetting(store, kAntiSpamSwitch, mischief.OneIn(6));
      for (const std::string& id : ids) {
        // The ids kept for registration are passed over until a message has registered them.
        if (Player player(store, id); player.IsRegistered()) BestowFortune(player);
      }
    });
  }

  void BestowFortune(Player player) {
    player.Set(kLevel, 1 + mischief.Below(mischief.OneIn(2) ? 100 : 205));
    player.Set(kCareer, mischief.Pick(std::array{kNone, kCultivator, kAlchemist}));
    player.Set(kAlchemistGrade, mischief.Pick(kAlchemistGrades));
    player.Set(kVipLevel, mischief.Below(7));
    for (const NumberField stat : {kAttack, kHealth, kQi, kSoul, kExperience}) {
      // Powers of two from 1 to 2^33, so some stats no longer fit in 32 bits.
      player.Set(stat, Number{1} << mischief.Below(34));
    }
    if (mischief.OneIn(10)) player.Die(Now());
    if (mischief.OneIn(10)) player.Set(kFightCount, 100);
    player.Set(kFlame, "斗气火焰");
    player.Set(kCauldron, "新手药鼎");
    LearnRecipe(player, mischief.Pick(kDefaultPills).name);
    AddSkillBook(player, mischief.Pick(kDefaultSkills).name);

    Inventory inventory = player.inventory();
    for (const auto currency : {kGold, kPoints, kFireEnergy, kFireSource, kContribution}) {
      const Number most = std::numeric_limits<Number>::max();
      // One time in eight this is the largest Number, to which nothing can be added without
      // overflow. Otherwise a shift of 0 to 62 gives anything from that down to 1, so poor and
      // rich holders both occur.
      inventory.Set(currency, most >> (mischief.OneIn(8) ? 0 : mischief.Below(63)));
    }
    for (int i = 0; i < 40; ++i) inventory.Add(mischief.Goods(), 5);
    inventory.Add(mischief.Pick(kDefaultFires).name, 2);
    inventory.Add("改名卡");
  }

  // Sends one message and checks the requests that the host receives for it. A failed save is a
  // fair answer on damaged files, but on sound ones it fails the test.
  void SendOne(bool may_fail_to_save) {
    const std::string sender = mischief.OneIn(200) ? mischief.Mangle(ids[1]) : mischief.Pick(ids);
    const auto [message, place] = !last_heard[sender].empty() && mischief.OneIn(4)
                                      ? mischief.FollowUp(last_heard[sender])
                                      : mischief.Command();
    Stage(sender, place);
    // Now and then the clock jumps, by -10000 to 89999, so stored times may lie in the future.
    Wait(mischief.OneIn(20) ? mischief.Below(100000) - 10000 : mischief.Below(30));
    Deliver(Context().c_str(), sender.c_str(), message.c_str());

    // The number of fields for each kind of request, counting the kind itself. A kind not listed
    // here makes at() throw, which fails the test.
    static const std::map<std::string, std::size_t> kFieldCounts = {
        {"3", 9}, {"33", 9}, {"52", 9}, {"60", 9}, {"65", 7}, {"66", 7}, {"31", 1}, {"48", 1}};
    for (const FakeHost::Fields& request : host.TakeRequests()) {
      ASSERT_EQ(request.size(), kFieldCounts.at(request[0])) << message;
      ASSERT_FALSE(std::ranges::any_of(request, EndsWithHalfCharacter)) << message;
      ASSERT_TRUE(may_fail_to_save || !Includes(request, kSaveFailed)) << message;
      // Remembers the text for FollowUp, under the sender for one kind and under the id in the
      // request itself for the other.
      if (request[0] == "33") last_heard[sender] = request[3];
      if (request[0] == "60") last_heard[request[2]] = request[3];
    }
  }

  void Deliver(HostText context, HostText sender, HostText message) {
    // Of all messages, 5/6 go to the group, 1/12 are private, and 1/24 each go to a channel or as
    // a channel letter. Some arguments are null, so the exports must bear that too.
    if (!mischief.OneIn(6)) {
      BeeGroupMessage(context, kGroup, sender, message, nullptr);
    } else if (mischief.OneIn(2)) {
      BeePrivateMessage(context, sender, message, nullptr);
    } else if (mischief.OneIn(2)) {
      BeeChannelMessage(context, nullptr, "2001", sender, Join("<@!BOT>", message).c_str(),
                        nullptr);
    } else {
      BeeChannelLetter(context, "3001", nullptr, sender, message, nullptr);
    }
  }

  // Mostly takes the sender to where his command works, and gets him back on his feet.
  void Stage(const std::string& sender, std::string_view place) {
    // A command tied to a place is staged nine times in ten, and otherwise sent from wherever the
    // player is. One without a place moves him somewhere random one time in five.
    if (place.empty() ? !mischief.OneIn(5) : mischief.OneIn(10)) return;
    WithStore([&](GameStore& store) {
      Player player(store, sender);
      if (!player.IsRegistered()) return;
      player.Set(kLocation, place.empty() ? mischief.Place() : place);
      if (mischief.OneIn(3)) player.StopMeditating();
    });
  }

  // The host's own address is never mangled: nothing could survive a call to a made-up one.
  std::string Context() {
    const std::string whole = FakeHost::Context();
    if (!mischief.OneIn(30)) return whole;
    const std::size_t address_end = whole.find(',') + 1;
    // The cut may leave nothing at all, and always drops at least the last byte.
    if (mischief.OneIn(3)) return whole.substr(0, mischief.Below(whole.size()));
    return whole.substr(0, address_end) + mischief.Mangle(whole.substr(address_end));
  }

  // As "file section key".
  std::set<std::string> NegativeHoldings() {
    std::set<std::string> negative;
    WithStore([&](GameStore& store) {
      for (const std::string_view file : {kInventoryFile, kWarehouseFile}) {
        for (const std::string& item : store.IniSectionNames(file)) {
          if (item == kSkillBooks.name) continue;
          for (const std::string& holder : store.ListIniSectionKeys({file, item})) {
            if (Inventory(store, holder, file).Count(item) >= 0) continue;
            negative.insert(Join(file, " ", item, " ", holder));
          }
        }
      }
    });
    return negative;
  }

  void PlayRound(bool on_damaged_files) {
    // Damage can itself put negative numbers into the files, so the round is judged by what it
    // adds: old negative holdings may stay or vanish, but no new one may appear.
    const std::set<std::string> negative_before = NegativeHoldings();
    // An ASSERT inside SendOne returns from SendOne alone, so without this wrapper the loop would
    // go on after a failure.
    for (Number i = 0; i < kMessagesPerRound; ++i)
      ASSERT_NO_FATAL_FAILURE(SendOne(on_damaged_files));
    ASSERT_THAT(NegativeHoldings(), testing::IsSubsetOf(negative_before));
    for (const auto& [name, text] : Files()) {
      // No file with another ending, such as a temporary one, may be left behind, even on damaged
      // data. The form of the lines is checked on sound files alone, since damaged ones start out
      // malformed.
      ASSERT_THAT(name, testing::EndsWith(".ini"));
      if (on_damaged_files) continue;
      ASSERT_EQ(FirstMalformedLine(text), std::nullopt) << name;
    }
  }

  // Some are pieces of others.
  const std::vector<std::string> ids = {
      "100001",
      "100002",
      "1000020",
      "0123456789ABCDEF0123456789ABCDEF",
      "FEDCBA9876543210FEDCBA9876543210",
      "10000",
      "700007",
      "E7E7E7E7E7",
  };
  std::map<std::string, std::string> last_heard;
  // Whole rounds only: 15000 / 250 = 60, and a count below 250 gives none.
  const Number rounds = NumberFromEnvironment("XINGHE_HOSTILE_MESSAGES", 15000) / kMessagesPerRound;
  // Must stay below ids, which its initializer uses: members are initialized in the order of their
  // declaration.
  Mischief mischief{static_cast<unsigned>(NumberFromEnvironment("XINGHE_HOSTILE_SEED", 1)), ids};
};

TEST_F(HostileInput, LeavesSoundFilesSound) {
  const FolderContents start = Files();
  for (Number round = 1; round <= rounds; ++round) {
    // Renewed each round, because the messages spend the goods, move the players and kill them.
    BestowFortunes();
    ASSERT_NO_FATAL_FAILURE(PlayRound(false)) << "in round " << round;
    // What can be done only once, such as registering or leaving the sect, gets another chance.
    if (round % 12 == 0) RestoreFiles(start);
  }
}

TEST_F(HostileInput, SurvivesDamagedFiles) {
  // Some play first, so that there is more to damage.
  for (int round = 0; round < 4; ++round) {
    BestowFortunes();
    ASSERT_NO_FATAL_FAILURE(PlayRound(false));
  }
  // Given before the snapshot, so each round below starts with players who are rich enough to get
  // into the damaged data.
  BestowFortunes();
  const FolderContents sound = Files();
  for (Number round = 1; round <= rounds; ++round) {
    RestoreFiles(sound);
    // After the restart, whose seeding would mend the catalogues.
    for (const auto& [name, text] : sound) {
      // About half of the files stay sound, so commands also meet files that no longer agree with
      // each other.
      if (mischief.OneIn(2))
        WriteWholeFile(DataFolder() / GbkToUtf16(name), mischief.DamageFile(text));
    }
    ASSERT_NO_FATAL_FAILURE(PlayRound(true)) << "in round " << round;
  }
}

}  // namespace
}  // namespace xinghe
