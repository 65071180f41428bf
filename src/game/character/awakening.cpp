// 觉醒神通: once in his life, a player of the top aptitude awakens a divine skill.
#include "game/character/handlers.h"
#include "game/model/rolls.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Spelled as in the skill catalogue, or they could never strike.
constexpr std::string_view kDivineSkills[] = {"万剑决", "引星入命", "主神领域", "异火亘古尺",
                                              "天冥修罗手"};
constexpr Number kAwakeningAttack = 100'000;

}  // namespace

void HandleAwakening(Command& command) {
  Player player = command.player();
  if (player.Get(kAwakened) == 1) return command.Reply("\r\n您已经觉醒神通了！");
  if (player.Get(kAptitude) != "顶级") return command.Reply("\r\n您不是顶级资质！");

  const std::string_view skill = RollOneOf(command, kDivineSkills);
  player.Set(kSkillSlots[0], skill);
  player.Add(kAttack, kAwakeningAttack);
  player.Set(kAwakened, 1);
  command.Reply(
      Join("\r\n恭喜您觉醒伴生神通\r\n您觉醒的神通是:", skill, "\r\n觉醒伴生神通增加攻击力10万！"));
}

}  // namespace xinghe
