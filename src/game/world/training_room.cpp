#include "game/world/training_room.h"

#include "game/model/lookup.h"
#include "game/world/page_layout.h"
#include "text/join.h"

namespace xinghe {
namespace {

struct RoomGrade {
  std::string_view name;
  std::string_view experience;  // Only shown: meditation works out its own bonus.

  // What it takes to reach the next grade.
  std::string_view requirement;
  std::string_view currency;
  Number price;
  std::string_view shortage;
};

// clang-format off
constexpr RoomGrade kGrades[] = {
    {.name = "普通", .experience = "150%", .requirement = "100万金币",
     .currency = kGold, .price = 1'000'000, .shortage = "\r\n升级金币不足！\r\n金币余额："},
    {.name = "高级", .experience = "200%", .requirement = "500点券",
     .currency = kPoints, .price = 500, .shortage = "\r\n升级点券不足！\r\n点券余额："},
    {.name = "顶级", .experience = "250%", .requirement = "已满级"},
};
// clang-format on

bool IsTopGrade(const RoomGrade& grade) { return grade.name == std::rbegin(kGrades)->name; }

std::string RoomPage(const RoomGrade& grade, std::string_view mark, bool offers_upgrade) {
  return Join(AcademyRoomSign("修 炼 室"), kPageRule, "\r\n修炼室等级：", grade.name, mark,
              "\r\n打坐经验：", grade.experience, "\r\n升级要求：", grade.requirement, kPageRule,
              offers_upgrade ? CommandsBlock({"升级修炼室", "打坐"}) : CommandsBlock({"打坐"}));
}

}  // namespace

void AssignTrainingRoom(Player student) { student.Set(kTrainingRoomLevel, kGrades[0].name); }

void ShowTrainingRoom(Command& command) {
  const std::string name = command.player().Get(kTrainingRoomLevel);
  const RoomGrade* known = FindRow(kGrades, &RoomGrade::name, name);
  const RoomGrade grade = known ? *known : RoomGrade{.name = name};
  command.Reply(RoomPage(grade, IsTopGrade(grade) ? "" : "【可升级】", /*offers_upgrade=*/true));
}

void UpgradeTrainingRoom(Command& command) {
  Player player = command.player();
  const RoomGrade* grade = FindRow(kGrades, &RoomGrade::name, player.Get(kTrainingRoomLevel));
  if (!grade) return;
  if (IsTopGrade(*grade)) return command.Reply("\r\n您的修炼室已经升到满级了哦！");
  if (!player.inventory().Spend(grade->currency, grade->price)) {
    return command.Reply(Join(grade->shortage, player.inventory().Count(grade->currency)));
  }

  const RoomGrade& next = *std::next(grade);
  player.Set(kTrainingRoomLevel, next.name);
  command.Reply(RoomPage(next, "", /*offers_upgrade=*/!IsTopGrade(next)));
}

}  // namespace xinghe
