// The three views of one's own character. They change nothing and carry no reply header.
#include <vector>

#include "game/character/handlers.h"
#include "game/model/lookup.h"
#include "game/model/place_names.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kBeastFires[] = {"紫火",     "幻金火",   "桃花火",
                                            "天阴魔火", "乾蓝水炎", "海魔炎"};

std::string Gauge(const Player& player, NumberField current, NumberField full) {
  return Join(player.Get(current), "/", player.Get(full));
}

// Reads only; gold, points and kills come from the inventory, the rest from the player's own
// fields.
std::string StatusView(const Player& player) {
  const Inventory inventory = player.inventory();
  const std::string fire = player.Get(kEquippedFire);
  // Only a fire listed in kBeastFires gets the first label. Anything else, even an empty field, is
  // shown under the second, so a new beast fire must be added to that table.
  const std::string_view fire_label = Includes(kBeastFires, fire) ? "☆兽  火：" : "☆异  火：";
  // Every player's home is stored under the same place name, so the owner's name is put in front
  // to tell whose it is. Other places are shown as stored.
  const std::string place =
      Join(player.IsAt(kHomePlace) ? player.name() : "", player.Get(kLocation));
  // clang-format off
  return Join("★==个人信息==★\r\nTo：", player.name(),
              "\r\n☆VIP等级：", player.Get(kVipLevel),
              "\r\n☆等  级：LV", player.Get(kLevel),
              "\r\n☆经验值：", Gauge(player, kExperience, kNeededExperience),
              "\r\n☆称  号：", player.Get(kTitle),
              "\r\n", fire_label, fire,
              "\r\n☆境  界：", player.Get(kRealm),
              "\r\n☆丹  品：", player.Get(kAlchemistGrade),
              "\r\n☆职  业：", player.Get(kCareer),
              "\r\n☆杀  戮：", inventory.Count(kKillPoints),
              "\r\n☆金  币：", inventory.Count(kGold),
              "\r\n☆点  券：", inventory.Count(kPoints),
              "\r\n☆位  置：", place);
  // clang-format on
}

// The skills appear in the order of kSkillSlots, one entry for each slot.
std::string AttributeView(const Player& player) {
  std::vector<std::string> skills;
  for (const TextField slot : kSkillSlots) skills.push_back(player.Get(slot));
  // clang-format off
  return Join("★==个人属性==★\r\nTo：", player.name(),
              "\r\n☆性  别：", player.Get(kGender),
              "\r\n☆资  质：", player.Get(kAptitude),
              "\r\n☆属  性：", player.Get(kElement),
              "\r\n☆攻击力：", player.Get(kAttack),
              "\r\n☆防御力：", player.Get(kDefence),
              "\r\n☆斗气值：", Gauge(player, kQi, kMaxQi),
              "\r\n☆生命值：", Gauge(player, kHealth, kMaxHealth),
              "\r\n☆灵魂力：", Gauge(player, kSoul, kMaxSoul),
              "\r\n☆斗  技：", JoinWith("|", skills));
  // clang-format on
}

std::string RealmView(const Player& player) {
  // With 600 needed and 450 held, 150 are missing. At 600 or more the result is zero or negative,
  // and the advice turns to levelling up.
  const Number missing = CappedSubtract(player.Get(kNeededExperience), player.Get(kExperience));
  const std::string advice =
      missing > 0 ? Join("\r\n还差", missing, "经验升级！") : "\r\n发送[升级/突破境界]提升等级吧";
  return Join("★==境界信息==★\r\nTo：", player.name(), "\r\n☆境  界：", player.Get(kRealm),
              "\r\n经验值：", Gauge(player, kExperience, kNeededExperience), advice);
}

struct ProfileView {
  std::string_view word;
  std::string (*describe)(const Player&);
};

// A word must equal the whole message. A new view needs a function that takes the player and
// returns the finished text, and a row here.
constexpr ProfileView kProfileViews[] = {
    {"个人信息", StatusView},
    {"个人属性", AttributeView},
    {"查看境界", RealmView},
};

}  // namespace

// A message without a row gets no answer at all. SendReply is used because each view writes its
// own title and To line, which a reply header would double.
void HandleProfile(Command& command) {
  if (const ProfileView* view = FindRow(kProfileViews, &ProfileView::word, command.message())) {
    command.SendReply(view->describe(command.player()));
  }
}

}  // namespace xinghe
