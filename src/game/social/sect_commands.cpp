/*
 * Ties each sect command word to its handler and runs the handler that a message calls for.
 * HandleSect turns away a meditating or dead sender first, so that check holds for every row, and
 * a row's guard then covers what only some commands need.
 */
#include "game/social/sect_commands.h"

#include "game/model/command_table.h"
#include "game/model/guards.h"
#include "game/social/handlers.h"

namespace xinghe {
namespace {

// Handlers such as those for donating and exchanging look up the sender's sect without checking
// that he has one, so their rows must keep this guard.
constexpr auto kMembersOnly = RefuseIfWithoutSect;

// 加入宗门 has two rows because the star may be typed in its ASCII or its full-width form. 退出副本 has no
// guard: its handler checks only the player's place, so someone who has lost his sect can still
// get out.
constexpr CommandRow kSectCommands[] = {
    {.word = "宗门列表", .alone = ListSects},
    {.word = "加入宗门*", .with_text = AskToJoinSect},
    {.word = "加入宗门＊", .with_text = AskToJoinSect},
    {.word = "退出宗门", .alone = LeaveSect, .guard = kMembersOnly},
    {.word = "宗门信息", .alone = ShowSect, .guard = kMembersOnly},
    {.word = "创建宗门", .alone = ShowFoundingConditions, .with_fields = FoundSect},
    {.word = "宗门人员", .alone = ListSectMembers},

    {.word = "宗门任职", .with_fields = AppointViceMaster, .guard = kMembersOnly},
    {.word = "宗门卸职", .with_fields = DismissViceMaster, .guard = kMembersOnly},
    {.word = "宗主转任", .with_fields = HandOverSect, .guard = kMembersOnly},
    {.word = "宗门解散", .alone = AskToDissolveSect, .guard = kMembersOnly},
    {.word = "确认宗门解散", .alone = DissolveSect, .guard = kMembersOnly},
    {.word = "宗员踢出", .with_fields = ExpelFromSect, .guard = kMembersOnly},

    {.word = "宗门捐献", .with_fields = DonateToSect, .guard = kMembersOnly},
    {.word = "宗门兑换", .with_fields = ExchangeFromWarehouse, .guard = kMembersOnly},
    {.word = "宗门仓库", .alone = ListWarehouse, .guard = kMembersOnly},
    {.word = "兑换说明", .alone = ListContributionValues, .guard = kMembersOnly},
    {.word = "宗门商店", .alone = ShowSectShop, .guard = kMembersOnly},
    {.word = "宗门购买", .with_fields = BuyFromSectShop, .guard = kMembersOnly},
    {.word = "宗门升级", .alone = UpgradeSect, .guard = kMembersOnly},

    {.word = "开启宗门副本", .with_text = OpenSectDungeon, .guard = kMembersOnly},
    {.word = "加入宗门副本", .alone = JoinSectDungeon, .guard = kMembersOnly},
    {.word = "退出副本", .alone = LeaveSectDungeon},
    {.word = "领取副本奖励", .alone = ClaimSectDungeonReward, .guard = kMembersOnly},
};

}  // namespace

void HandleSect(Command& command) {
  if (RefuseIfMeditatingOrDead(command)) return;
  RunCommandTable(command, kSectCommands);
}

}  // namespace xinghe
