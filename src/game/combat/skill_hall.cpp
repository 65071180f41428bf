// The skill hall (斗气阁), which teaches two skills for free, and the equipping and discarding of
// skills, which work anywhere.
#include "game/combat/handlers.h"
#include "game/model/catalogue.h"
#include "game/model/command_table.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/model/skills.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kSkillHall = "斗气阁";
// A pupil needs this much soul power to have his new skill equipped, but spends none.
constexpr Number kSoulForLesson = 50;

struct HallSkill {
  std::string_view name;
  std::string_view rank;
};

constexpr HallSkill kHallSkills[] = {
    {.name = "碎石掌", .rank = "黄阶中级"},
    {.name = "爆步", .rank = "玄阶中级"},
};

void ShowOffer(Command& command) {
  const Player player = command.player();
  if (!player.IsAt(kSkillHall)) return;

  std::string skills, commands;
  for (const HallSkill& skill : kHallSkills) {
    skills += Join("\r\n[", skill.name, "]-", skill.rank);
    commands += Join("\r\n学习斗技", skill.name);
  }
  command.Reply(Join("\r\n----------------\r\n", player.name(), "，世界很大，人生才刚刚开始！",
                     skills, "\r\n<可用指令>", commands));
}

// Other skills are taught at the academy, which answers for them.
void Learn(Command& command, std::string_view skill) {
  Player player = command.player();
  if (!FindRow(kHallSkills, &HallSkill::name, skill) || !player.IsAt(kSkillHall)) return;
  if (OwnsSkill(player, skill)) {
    return command.Reply("\r\n【无法学习】\r\n您已学习过此技能，请勿重复操作！");
  }

  // The book is his even if he cannot equip it yet.
  AddSkillBook(player, skill);
  const auto slot = FirstFreeSlot(player);
  if (!slot) {
    return command.Reply("\r\n【无法学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再学习吧！");
  }
  if (player.Get(kSoul) < kSoulForLesson) {
    return command.Reply("\r\n【无法学习】\r\n您的灵魂力不足，暂时无法学习，斗技已放入背包。");
  }
  player.Set(*slot, skill);
  command.Reply(Join("\r\n【学习成功】\r\n恭喜您获得新斗技[", skill,
                     "]\r\n斗技已自动装备，可发送[个人属性]查看"));
}

// The book stays his.
void Discard(Command& command, std::string_view slot_word) {
  const TextField* slot = FindRow(kSkillSlots, &TextField::name, slot_word);
  if (!slot) return;

  Player player = command.player();
  const std::string skill = player.Get(*slot);
  player.Set(*slot, kNone);
  command.Reply(Join("\r\n【舍弃成功】\r\n您已舍弃斗技-", skill));
}

void Equip(Command& command, std::string_view name) {
  if (name.size() <= 2) {
    return command.Reply("\r\n装备斗技格式：\r\n装备斗技+斗技名\r\n如：装备斗技爆步");
  }
  Player player = command.player();
  if (!OwnsSkill(player, name)) return command.Reply("\r\n您还未获得该斗技，无法装备！");
  const auto skill = Catalogue(command.store()).FindSkill(name);
  if (!skill) return command.Reply("\r\n斗技名错误！");
  if (HasEquipped(player, name)) return command.Reply("\r\n您已装备该斗技，无需再次装备。");
  const auto slot = FirstFreeSlot(player);
  if (!slot) {
    return command.Reply("\r\n【装备学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再装备吧！");
  }
  const Number soul = player.Get(kSoul);
  if (soul < skill->soul_cost) {
    return command.Reply("\r\n【无法装备】\r\n您的灵魂力不足，暂时无法学习。");
  }

  player.Set(kSoul, CappedSubtract(soul, skill->soul_cost));
  player.Set(*slot, name);
  command.Reply(
      Join("\r\n【装备成功】\r\n您已装备新斗技[", name, "]\r\n斗技已装备，可发送[个人属性]查看"));
}

constexpr CommandRow kSkillCommands[] = {
    {.word = "进入斗气阁", .alone = ShowOffer},
    {.word = "学习斗技", .with_text = Learn},
    {.word = "舍弃", .with_text = Discard},
    {.word = "装备斗技", .with_text = Equip},
};

}  // namespace

void HandleSkillHall(Command& command) {
  if (RefuseIfDead(command)) return;
  RunCommandTable(command, kSkillCommands);
}

}  // namespace xinghe
