/*
 * Carries out the academy's lessons and shows the pages of its library. Each function reads the
 * player from the command and makes its own checks before it teaches or shows anything, and none
 * depends on another having run. Which pill or skill may be asked for is left to the caller.
 */
#include "game/world/academy_studies.h"

#include "game/model/alchemist.h"
#include "game/model/catalogue.h"
#include "game/model/skills.h"
#include "game/world/page_layout.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kFireCluesMinLevel = 55;
// Compared with what RankOfGrade makes of the player's grade, not with the stored grade itself.
constexpr Number kAlchemyNotesMinRank = 4;

}  // namespace

void StudyAcademyRecipe(Command& command, std::string_view pill) {
  const Player player = command.player();
  if (!player.IsAlchemist()) return command.Reply("\r\n仅炼药师查看！");
  if (KnowsRecipe(player, pill)) return command.Reply("\r\n您已获取该丹方，发送[炼药]可查看！");

  TeachRecipe(command, pill);
}

void StudyAcademySkill(Command& command, std::string_view skill) {
  Player player = command.player();
  if (OwnsSkill(player, skill)) {
    return command.Reply("\r\n【无法学习】\r\n您已学习过此技能，请勿重复操作！");
  }
  AddSkillBook(player, skill);

  // Reached when the skill sits in a slot although OwnsSkill did not find it. The book has been
  // added by now, and no soul is spent.
  if (HasEquipped(player, skill)) return command.Reply("\r\n您已装备该斗技，无需再次学习。");
  const auto slot = FirstFreeSlot(player);
  if (!slot) {
    return command.Reply("\r\n【无法学习】\r\n您的斗技栏已满，请卸下低阶斗技之后再学习吧！");
  }
  // A skill that the catalogue does not list is not refused; it costs what a default Skill holds.
  const Number cost =
      Catalogue(command.store()).FindSkill(skill).value_or(Catalogue::Skill{}).soul_cost;
  const Number soul = player.Get(kSoul);
  if (soul < cost) return command.Reply("\r\n【无法学习】\r\n您的灵魂力不足，暂时无法学习。");

  // Soul is spent only after the last refusal. An exact amount is enough: 120 soul against a cost
  // of 120 passes and leaves 0.
  player.Set(kSoul, CappedSubtract(soul, cost));
  player.Set(*slot, skill);
  command.Reply(
      Join("\r\n【学习成功】\r\n您已装备新斗技[", skill, "\r\n斗技已装备，可发送[个人属性]查看"));
}

void ReadCentralPlainsSecrets(Command& command) {
  command.Reply(
      "\r\n-----------------"
      "\r\n1.焚炎谷的天火三玄变是很好的斗技哦"
      "\r\n2.天山血潭的泉水蕴含极大的能量！"
      "\r\n3.黄泉妖圣曾在黄泉石碑中留下了他的自创斗技。");
}

void ReadAlienFireClues(Command& command) {
  if (command.player().Get(kLevel) < kFireCluesMinLevel) {
    return command.Reply("\r\n仅斗皇以上强者可查看");
  }
  command.Reply(
      Join(kPageRule,
           "\r\n1.丹塔屹立于中州中域，是炼药师的向往之地，"
           "在其星域之中，有一异火，名三千焱炎火，大会第一可得之。"
           "\r\n2.月圆之夜，妖火降世。每月15日晚上十点净莲妖火降世于妖火平原，通过考验可得之。"));
}

void ReadAlchemyNotes(Command& command) {
  constexpr std::string_view kPill = "复灵紫丹";
  const Player player = command.player();
  if (!player.IsAlchemist()) return command.Reply("\r\n仅炼药师查看");
  if (RankOfGrade(player.Get(kAlchemistGrade)) < kAlchemyNotesMinRank) {
    return command.Reply("\r\n仅四品以上炼药师查看");
  }

  // Reading these notes also teaches the recipe. Unlike StudyAcademyRecipe this does not ask
  // KnowsRecipe first, so each further reading makes the call again.
  LearnRecipe(player, kPill);
  command.Reply(Join("\r\n", kPill, "：五品丹药，斗王九星使用突破概率提升至十成。\r\n炼制材料：",
                     Catalogue(command.store()).RecipeText(kPill)));
}

}  // namespace xinghe
