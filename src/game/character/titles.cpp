// 我的称号 and 激活称号, and the choice between badge and realm in the reply header (头衔).
#include "game/character/titles.h"

#include "game/character/handlers.h"
#include "game/model/catalogue.h"
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The store has the bonuses of these. Any other title that it lists is worth nothing.
constexpr std::string_view kHonoraryTitles[] = {
    "内测玩家", "氪金神豪", "肝帝无双", "GM专属", "微氪玩家", "咸鱼玩家", "内测氪金玩家",
};
// Its bonus is shown once, but paid once for each level.
constexpr std::string_view kCommonTitle = "普通玩家";
constexpr Number kCommonTitleBonus = 300;

constexpr std::string_view kNoTitleAnswer = "\r\n您还没有称号！";

void ActivateTitle(Command& command) {
  Player player = command.player();
  const std::string title = player.Get(kTitle);
  if (title.size() < 2 || title == kNone) return command.Reply(kNoTitleAnswer);
  if (!player.Get(kActivatedTitle).empty()) {
    return command.Reply("\r\n您已经激活过此称号了！\r\n不要重复激活一个称号哦！");
  }

  const Number times = title == kCommonTitle ? player.LevelForGains() : 1;
  const Number bonus = CappedMultiply(ShownTitleBonus(player), times);
  player.Add(kMaxHealth, bonus);
  player.Set(kActivatedTitle, title);
  command.Reply(Join("\r\n【激活成功】\r\n您已激活称号【", title, "】！\r\n最大生命值↑", bonus));
}

void ShowTitle(Command& command) {
  const Player player = command.player();
  const std::string title = player.Get(kTitle);
  if (title.size() < 2) return command.Reply(kNoTitleAnswer);
  command.Reply(Join("\r\n称号：", title, "\r\n最大生命值增加：", ShownTitleBonus(player)));
}

}  // namespace

Number ShownTitleBonus(const Player& player) {
  const std::string title = player.Get(kTitle);
  if (title == kCommonTitle) return kCommonTitleBonus;
  if (!Includes(kHonoraryTitles, title)) return 0;
  return Catalogue(player.store()).Value(kTitleBonus, title);
}

void HandleTitle(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  if (command.message() == "激活称号") return ActivateTitle(command);
  if (command.message() == "我的称号") return ShowTitle(command);
}

void HandleTitleDisplay(Command& command) {
  Player player = command.player();
  const auto badge = player.GetBadge();
  const bool wants_badge = command.message() == "头衔显示徽章";
  if (wants_badge && !badge) return command.Reply("\r\n您还未获得炼药师徽章，无法更换！");
  const std::string_view state =
      wants_badge ? "\r\n头衔已显示炼药师徽章，" : "\r\n头衔已显示境界，";
  if (!badge || badge->is_shown == wants_badge) return command.Reply(Join(state, "无需更换！"));

  player.SetBadge({.grade = badge->grade, .is_shown = wants_badge});
  command.RefreshHeader();  // This answer already shows the new choice.
  command.Reply(Join(state, "更换成功！"));
}

}  // namespace xinghe
