// The two doors of the secret realm, to which no road leads. Neither asks for a level.
#include "game/model/guards.h"
#include "game/model/lookup.h"
#include "game/world/handlers.h"
#include "game/world/places.h"

namespace xinghe {
namespace {

constexpr std::string_view kSecretRealm = "BOSS领地";

struct Door {
  std::string_view word;
  ShortList<std::string_view, 2> from;
  std::string_view to;
  std::string_view success;
  std::string_view refusal;
};

constexpr Door kDoors[] = {
    {.word = "撕裂空间",
     .from = {"丹塔", "妖火平原"},
     .to = kSecretRealm,
     .success = "\r\n撕裂空间成功！您成功抵达了秘境空间！"
                "\r\n秘境空间里面有各种强大的BOSS，请您尽情体验吧！",
     .refusal = "\r\n您目前并不在空间薄弱之地哦！"},
    {.word = "退出秘境",
     .from = {kSecretRealm},
     .to = kTownCentrePlace,
     .success = "\r\n退出秘境成功，因为退出秘境时空间通道崩塌，您被迫返回乌坦城大街！",
     .refusal = "\r\n您当前并不在秘境！"},
};

}  // namespace

void HandleSecretRealm(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;

  const Door* door = FindRow(kDoors, &Door::word, command.message());
  if (!door) return;
  Player player = command.player();
  if (!Includes(door->from, player.Get(kLocation))) return command.Reply(door->refusal);

  player.Set(kLocation, door->to);
  command.Reply(door->success);
}

}  // namespace xinghe
