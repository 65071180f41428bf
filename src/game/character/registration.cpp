// Creating a character, as in 注册萧炎男. In review mode a bare 注册 gives a random name.
#include "game/character/character_name.h"
#include "game/character/handlers.h"
#include "game/model/player_registry.h"
#include "game/model/rolls.h"
#include "store/accounts.h"
#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kMale = "男";
constexpr std::string_view kFemale = "女";
// Room for the six characters that the refusal promises, at two bytes each in GBK.
constexpr std::size_t kLongestName = 12;  // In bytes.
constexpr int kRandomNameLength = 5;
constexpr Range kStartingSoul = {80, 120};

constexpr std::string_view kWelcome =
    "欢迎您加入星河世界，祝您早日成为星河强者！在这里，每天可以通过签到获取金币";

// True means that the refusal has been sent and the caller must stop. The list is consulted only
// while the switch is exactly 1.
bool RefuseIfBlacklisted(Command& command) {
  if (ReadSetting(command.store(), kBlacklistSwitch) != 1) return false;
  if (!IsBlacklisted(command.store(), command.sender())) return false;
  command.SendReply("您已被列入注册黑名单，请联系管理员解决！");
  return true;
}

// Title and skills are fixed text, as a new character has none; the other values are read back
// from the registered player.
std::string CharacterCard(const Player& player) {
  // clang-format off
  return Join("【角色创建成功！】\r\nTo：", player.name(),
              "\r\n☆称  号：无\r\n☆资  质：", player.Get(kAptitude),
              "\r\n☆攻击力：", player.Get(kAttack),
              "\r\n☆防御力：", player.Get(kDefence),
              "\r\n☆斗气值：", player.Get(kQi), "/", player.Get(kMaxQi),
              "\r\n☆灵魂力：", player.Get(kSoul), "/", player.Get(kMaxSoul),
              "\r\n☆生命值：", player.Get(kHealth), "/", player.Get(kMaxHealth),
              "\r\n☆斗  技：无|无|无|无\r\n----------------\r\n");
  // clang-format on
}

// The name is checked before anything is rolled or stored. A random name that is already taken is
// refused like a typed one, without a second try.
void CreateCharacter(Command& command, std::string_view name, std::string_view gender,
                     std::string_view greeting) {
  if (IsCharacterNameTaken(command.store(), name)) return command.SendReply(kNameTakenAnswer);

  const NewCharacter character = {.name = name,
                                  .gender = gender,
                                  .soul = Roll(command, kStartingSoul),
                                  .aptitude = RollAptitude(command)};
  const Player player = PlayerRegistry(command.store()).Register(command.sender(), character);
  command.SendReply(Join(CharacterCard(player), greeting));
}

// The form of the name is judged before the blacklist, so a malformed name gets the advice on
// length whoever sends it.
void RegisterChosenName(Command& command, std::string_view typed_name, std::string_view gender) {
  const auto name = ParseCharacterName(typed_name, kLongestName);
  if (!name) return command.SendReply("您的注册名不符合要求，请限制在2至6个字以内。");
  if (RefuseIfBlacklisted(command)) return;
  CreateCharacter(
      command, *name, gender,
      Join("<新手指导>\r\n若您熟悉游戏操作，可发送 退出指导\r\n", kWelcome, "\r\n发送 签到"));
}

// Nobody has stated a gender here, so it is fixed, and the greeting leaves out the hints on the
// tutorial.
void RegisterRandomName(Command& command) {
  if (RefuseIfBlacklisted(command)) return;
  const std::string name =
      MakeRandomText(command, kRandomNameLength, kDigits | kLowerCase | kUpperCase);
  CreateCharacter(command, name, kMale, kWelcome);
}

}  // namespace

void HandleRegister(Command& command) {
  const auto arguments = TextAfterPrefix(command.message(), "注册");
  if (!arguments) return;

  // The format is advertised as 注册+游戏名+男/女, and players type the signs too.
  const std::string typed = ReplaceAll(*arguments, "+", "");
  // The gender is whatever the text ends with: 注册+萧炎+男 becomes 萧炎男, which splits into 萧炎 and 男.
  // The temporary string from substr lives until the call returns, so the view passed on stays
  // valid.
  for (const std::string_view gender : {kMale, kFemale}) {
    if (EndsWith(typed, gender)) {
      return RegisterChosenName(command, typed.substr(0, typed.size() - gender.size()), gender);
    }
  }
  // Reached by any text without a gender at its end, not just an empty one; in review mode what
  // was typed is then dropped.
  if (IsReviewModeOn(command.store())) return RegisterRandomName(command);
  command.SendReply(
      "注册格式：\r\n发送[注册+游戏名+男/女]即可加入星河问道文字游戏，如：注册萧炎男");
}

}  // namespace xinghe
