// The intelligence office (情报收集处) sells what it knows: where a material drops and what it is
// good for, or who a player is and where he stands.
#include "game/items/handlers.h"
#include "game/items/material_intel.h"
#include "game/model/catalogue.h"
#include "game/model/command_fields.h"
#include "game/model/echo.h"
#include "game/model/lookup.h"
#include "game/model/player_registry.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr Number kMaterialFee = 10000;
constexpr Number kPlayerFee = 50000;

void SellReport(Command& command, Number fee, std::string_view report) {
  Inventory inventory = command.player().inventory();
  const std::string outcome = inventory.Spend(kGold, fee)
                                  ? Join(report, "\r\n----------------\r\n搜索成功！")
                                  : "金币不足！";
  command.Reply(
      Join("\r\n----------------\r\n", outcome, "\r\n金币余额：", inventory.Count(kGold)));
}

// A material that the office knows nothing about costs the same.
void SearchMaterial(Command& command, std::string_view material) {
  if (!Catalogue(command.store()).IsMaterial(material)) return;

  const MaterialIntel* row = FindRow(kMaterialIntel, &MaterialIntel::material, material);
  const MaterialIntel intel = row ? *row : MaterialIntel{};
  SellReport(command, kMaterialFee,
             Join("·物品名称：", material, "\r\n·掉落地点：\r\n", JoinWith("\r\n", intel.places),
                  "\r\n·可用于炼制丹药：\r\n", JoinWith("\r\n", intel.pills)));
}

void SearchPlayer(Command& command, std::string_view id) {
  if (!PlayerRegistry(command.store()).Contains(id)) {
    return command.Reply(
        Join("\r\n----------------\r\n该账号", EchoInBrackets(id), "无游戏信息，尚未注册！"));
  }

  const Player target = command.PlayerOf(id);
  SellReport(command, kPlayerFee,
             Join("账号：", id, "\r\n名称：", target.name(), "\r\n性别：", target.Get(kGender),
                  "\r\n等级：LV", target.Get(kLevel), "\r\n境界：", target.Get(kRealm),
                  "\r\n丹品：", target.Get(kAlchemistGrade), "\r\n位置：", target.Get(kLocation)));
}

}  // namespace

void HandleIntelSearch(Command& command) {
  const std::string_view subject = TextAfterPrefix(command.message(), "情报搜索").value_or("");
  const auto fields = SplitFields(subject);
  if (!fields) return SearchMaterial(command, subject);

  // A star anywhere asks about a player, but it is taken to stand first: as many whole characters
  // as cover its width are dropped.
  std::size_t start = 0;
  while (start < fields->separator.size()) start += CharacterSize(subject, start);
  SearchPlayer(command, subject.substr(start));
}

}  // namespace xinghe
