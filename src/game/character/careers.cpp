// 职业选择: the first choice between cultivator and alchemist. Changing it later takes an item.
#include "game/character/careers.h"

#include "game/character/handlers.h"
#include "game/model/alchemist.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The same level is written out in the text of ShowCareers, in the milestone for level 4 and in
// the quest title that sends a player here, so change them together.
constexpr Number kCareerLevel = 4;

void ShowCareers(Command& command) {
  command.Reply(Join("\r\n----------------\r\n4级开启职业选择：\r\n", kCareerIntroduction,
                     "\r\n\r\n只能选择一种职业，请慎重！"
                     "\r\n<可用指令>\r\n职业选择修炼者\r\n职业选择炼药师"));
}

// True means that the refusal has already been answered and the caller must stop. Level 3 is
// refused, level 4 passes.
bool RefuseIfCannotChoose(Command& command) {
  const Player player = command.player();
  if (player.Get(kLevel) < kCareerLevel) {
    command.Reply("\r\n您的等级还不足，未开启职业选择。");
    return true;
  }
  // Tests for the two careers by name, so a career field that holds neither still lets him choose.
  if (player.IsCultivator() || player.IsAlchemist()) {
    command.Reply("\r\n您已进行过职业选择，请勿重复操作！");
    return true;
  }
  return false;
}

void BecomeCultivator(Command& command) {
  // Must come before the write, or an alchemist could overwrite his career with this command.
  if (RefuseIfCannotChoose(command)) return;
  command.player().Set(kCareer, kCultivator);
  command.Reply(
      "\r\n【职业选择成功】"
      "\r\n恭喜您成为修炼者的一员，实力是修炼者的根本，强大的斗技，无上的境界，是你追逐的方向！"
      "\r\n祝你早日成为斗气大陆的强者！！");
}

void BecomeAlchemist(Command& command) {
  if (RefuseIfCannotChoose(command)) return;
  OutfitNewAlchemist(command.player(), kPlainFlame);
  command.Reply(
      "\r\n【职业选择成功】"
      "\r\n恭喜您成为炼药师的一员，炼药是炼药师的根本，材料和火种需要你自己去收取，"
      "成就高级炼药师，可炼制绝品神丹！"
      "\r\n赠送你新手药鼎和凝血散丹方，祝你早日成为斗气大陆的强者！！");
}

}  // namespace

// Matches whole messages; anything else gets no answer here. The bare command skips the level
// test, so the careers can be read about early.
void HandleCareerChoice(Command& command) {
  if (command.message() == "职业选择") return ShowCareers(command);
  if (command.message() == "职业选择修炼者") return BecomeCultivator(command);
  if (command.message() == "职业选择炼药师") return BecomeAlchemist(command);
}

}  // namespace xinghe
