// Every file and section of the store, spelled once. A field's key is an account id unless its
// group says otherwise.
#pragma once

#include <array>
#include <string_view>

#include "store/record.h"

namespace xinghe {

// The two families of flags. The other one is "1" and "2", whose meaning each field tells.
inline constexpr std::string_view kTrue = "真";
inline constexpr std::string_view kFalse = "假";

// The player record.
inline constexpr std::string_view kPlayerFile = "玩家信息.ini";
inline constexpr Section kRegistry{kPlayerFile, "账号"};  // A numbered list of account ids.
inline constexpr TextField kName{kPlayerFile, "注册名"};
inline constexpr TextField kGender{kPlayerFile, "性别"};
inline constexpr TextField kElement{kPlayerFile, "属性"};
inline constexpr NumberField kLevel{kPlayerFile, "等级"};
inline constexpr TextField kRealm{kPlayerFile, "境界"};
inline constexpr NumberField kExperience{kPlayerFile, "经验值"};
inline constexpr NumberField kNeededExperience{kPlayerFile, "升级经验"};
inline constexpr NumberField kBreakthroughChance{kPlayerFile, "突破概率"};  // In tenths.
inline constexpr TextField kAptitude{kPlayerFile, "资质"};
inline constexpr NumberField kVipLevel{kPlayerFile, "VIP"};
inline constexpr TextField kCareer{kPlayerFile, "当前职业"};
inline constexpr TextField kAlchemistGrade{kPlayerFile, "丹品"};
inline constexpr TextField kTitle{kPlayerFile, "称号"};
inline constexpr TextField kBadge{kPlayerFile, "头衔"};
inline constexpr NumberField kAttack{kPlayerFile, "攻击力"};
inline constexpr NumberField kDefence{kPlayerFile, "防御力"};
inline constexpr NumberField kHealth{kPlayerFile, "生命值"};
inline constexpr NumberField kMaxHealth{kPlayerFile, "最大生命值"};
inline constexpr NumberField kQi{kPlayerFile, "斗气值"};
inline constexpr NumberField kMaxQi{kPlayerFile, "最大斗气值"};
inline constexpr NumberField kSoul{kPlayerFile, "灵魂力"};
inline constexpr NumberField kMaxSoul{kPlayerFile, "最大灵魂力"};
inline constexpr TextField kLocation{kPlayerFile, "位置"};
inline constexpr NumberField kLifeState{kPlayerFile, "已复活"};  // 1 alive, 2 dead.
inline constexpr TimeField kDeathTime{kPlayerFile, "死亡时间"};
inline constexpr NumberField kMeditationState{kPlayerFile, "是否打坐"};  // 1 meditating, 2 not.
inline constexpr TimeField kMeditationStart{kPlayerFile, "打坐开始"};
inline constexpr NumberField kSignInState{kPlayerFile, "签到"};  // A daily claim.
inline constexpr NumberField kTowerFloor{kPlayerFile, "塔层"};
inline constexpr NumberField kMonsterHealth{kPlayerFile, "敌人血量"};
inline constexpr TimeField kItemUseTime{kPlayerFile, "使用时间"};
inline constexpr std::array<TextField, 4> kSkillSlots = {{
    {kPlayerFile, "斗技1"},
    {kPlayerFile, "斗技2"},
    {kPlayerFile, "斗技3"},
    {kPlayerFile, "斗技4"},
}};
inline constexpr TextField kEquippedFire{kPlayerFile, "异火"};
inline constexpr NumberField kFireLevel{kPlayerFile, "异火等级"};
inline constexpr TextField kFlame{kPlayerFile, "火焰"};
inline constexpr TextField kCauldron{kPlayerFile, "药鼎"};
inline constexpr TextField kOwnSect{kPlayerFile, "我的宗门"};
inline constexpr TextField kRecordMainQuest{kPlayerFile, "主线任务"};  // Never read.
inline constexpr TextField kRecordSideQuest{kPlayerFile, "支线任务"};  // Never read.

inline constexpr Number kCertainBreakthrough = 10;  // As a kBreakthroughChance.

// The values of a daily claim.
inline constexpr Number kClaimedToday = 1;
inline constexpr Number kClaimable = 2;

// The values of kCareer, besides kNone.
inline constexpr std::string_view kCultivator = "修炼者";
inline constexpr std::string_view kAlchemist = "炼药师";

// The inventory has a section for each item, and for each of these, which are counted like items.
inline constexpr std::string_view kInventoryFile = "纳戒.ini";
inline constexpr std::string_view kGold = "金币余额";
inline constexpr std::string_view kPoints = "点券余额";  // Bought with money.
inline constexpr std::string_view kFireEnergy = "火能值";
inline constexpr std::string_view kFireSource = "火源值";
inline constexpr std::string_view kKillPoints = "杀戮值";
inline constexpr std::string_view kContribution = "贡献值";
inline constexpr TextField kSkillBooks{kInventoryFile, "纳戒斗技"};  // Each followed by "|".

// The owner's settings.
inline constexpr std::string_view kBasicsFile = "基础配置.ini";
inline constexpr Setting<TextField> kOperators{{kBasicsFile, "授权"}, "授权者"};  // Joined by "#".
inline constexpr Setting<TextField> kReviewMode{{kBasicsFile, "审核模式"}, "开关"};
inline constexpr Setting<NumberField> kBlacklistSwitch{{kBasicsFile, "基础配置"}, "注册黑名单"};
inline constexpr Setting<NumberField> kLastResetDay{{kBasicsFile, "日期"}, "时间"};
inline constexpr Section kRunningGroups{kBasicsFile, "开启群"};  // A numbered list.
// Account ids, each followed by "|".
inline constexpr Setting<TextField> kBlacklist{{"黑名单.ini", "基础配置"}, "注册黑名单"};
inline constexpr Setting<TextField> kOwner{{"主人.ini", "主人"}, "主人"};
// Seconds, keyed by boss name or by kPlayerReviveSeconds' key.
inline constexpr NumberField kReviveSeconds{"面板属性.ini", "复活时间"};
inline constexpr Setting<NumberField> kPlayerReviveSeconds{kReviveSeconds, "人物角色"};
// Kept for the settings windows alone: the game reads none of these.
inline constexpr Setting<TextField> kOperatorDraft{{kBasicsFile, "基础配置"}, "权限QQ"};
inline constexpr Setting<TextField> kWelcomeText{{kBasicsFile, "基础配置"}, "欢迎词"};
inline constexpr Setting<NumberField> kWelcomeSwitch{{kBasicsFile, "基础配置"}, "入群欢迎"};
inline constexpr Setting<NumberField> kFriendRequestSwitch{{kBasicsFile, "基础配置"}, "好友申请"};
inline constexpr Setting<NumberField> kLeaveBlacklistSwitch{{kBasicsFile, "基础配置"}, "退群拉黑"};
inline constexpr Setting<NumberField> kKickBlacklistSwitch{{kBasicsFile, "基础配置"}, "踢出拉黑"};
inline constexpr Setting<TextField> kDefaultGroup{{"主人.ini", "私聊默认群组"}, "私聊默认群组"};
// A section for each trigger text.
inline constexpr std::string_view kButtonFile = "按钮.ini";
inline constexpr std::string_view kGroupButtonKey = "群按钮";
inline constexpr std::string_view kChannelButtonKey = "频道按钮";  // Never sent.
// A section for each command word.
inline constexpr std::string_view kCustomCommandFile = "配置.ini";

// Catalogues that are numbered lists of names.
inline constexpr Section kItemCatalogue{kBasicsFile, "物品"};
inline constexpr Section kMaterialCatalogue{kBasicsFile, "材料"};
inline constexpr Section kFireCatalogue{kBasicsFile, "异火"};
inline constexpr Section kSkillCatalogue{kBasicsFile, "斗技"};
// Keyed by the position in kSkillCatalogue.
inline constexpr NumberField kSkillQiCost{kBasicsFile, "斗气消耗"};
inline constexpr NumberField kSkillSoulCost{kBasicsFile, "灵魂消耗"};
inline constexpr NumberField kSkillDamage{kBasicsFile, "斗技伤害"};
// Keyed by a number from 1.
inline constexpr TextField kLevelPrefix{kBasicsFile, "等级前缀"};
inline constexpr TextField kRealmOfLevel{kBasicsFile, "境界"};
inline constexpr TextField kQuizQuestion{kBasicsFile, "题库"};
inline constexpr Setting<NumberField> kQuizSize{{kQuizQuestion}, "总题数"};
// Keyed by the name of an item, a material, a pill or a fire.
inline constexpr NumberField kShopPrice{kBasicsFile, "物品价格"};
inline constexpr NumberField kBuyBackPrice{kBasicsFile, "材料回收价"};
inline constexpr NumberField kContributionValue{kBasicsFile, "贡献值"};
inline constexpr NumberField kFireEnergyValue{kBasicsFile, "火能值"};
inline constexpr NumberField kFireSourceValue{kBasicsFile, "火源值"};
inline constexpr TextField kRecipe{kBasicsFile, "丹药材料"};
inline constexpr Setting<TextField> kPillTiers{{kBasicsFile, "丹药"}, "丹药汇总"};
// Keyed by place. Each section is named by the word that walks that way.
inline constexpr TextField kEastExit{kBasicsFile, "东"};
inline constexpr TextField kWestExit{kBasicsFile, "西"};
inline constexpr TextField kSouthExit{kBasicsFile, "南"};
inline constexpr TextField kNorthExit{kBasicsFile, "北"};
inline constexpr TextField kRiftExit{kBasicsFile,
                                     "撕裂空间"};  // Never seeded; an owner may fill it.
inline constexpr Section kObsoleteSecretRealms{kBasicsFile, "秘境"};

// World bosses, keyed by their bare name.
inline constexpr std::string_view kBossFile = "BOSS.ini";
inline constexpr NumberField kBossHealth{kBossFile, "BOSS血量"};
inline constexpr TimeField kBossDeathTime{kBossFile, "死亡时间"};

inline constexpr std::string_view kQuestFile = "任务.ini";
inline constexpr TextField kMainQuest{kQuestFile, "主线任务"};
inline constexpr TextField kMainQuestFinished{kQuestFile, "最后完成"};
inline constexpr TextField kHeldBounty{kQuestFile, "悬赏任务名单"};
inline constexpr NumberField kBountyKills{kQuestFile, "悬赏任务进度"};
inline constexpr TimeField kBountyGiveUpTime{kQuestFile, "放弃任务时间"};
inline constexpr TextField kBountyPool{kQuestFile, "悬赏任务列表"};  // Keyed by a number from 1.
inline constexpr Section kBountyBoard{kQuestFile, "悬赏任务"};       // Keys 任务N and 时间N.
inline constexpr Setting<NumberField> kBountyPoolSize{{kBountyBoard}, "任务总数"};

inline constexpr std::string_view kVipFile = "会员.ini";
inline constexpr NumberField kRechargeTotal{kVipFile, "充值总额"};
inline constexpr NumberField kVipPackState{kVipFile, "礼包"};  // A daily claim.
inline constexpr Setting<NumberField> kExchangeRate{{kVipFile, "基础配置"}, "兑换比例"};
inline constexpr Setting<TextField> kRechargeContact{{kVipFile, "基础配置"}, "充值联系QQ"};
// What the contact holds while the owner has set none.
inline constexpr std::string_view kNoRechargeContact = "未设置";

// Keyed by slot number.
inline constexpr std::string_view kAuctionFile = "拍卖.ini";
inline constexpr TextField kLotListing{kAuctionFile, "米特尔拍卖场"};
inline constexpr TextField kLotPriceLine{kAuctionFile, "米特尔拍卖场总价"};

inline constexpr std::string_view kTitleFile = "称号.ini";
inline constexpr NumberField kTitleBonus{kTitleFile, "称号"};  // Keyed by title.
inline constexpr TextField kActivatedTitle{kTitleFile, "已激活"};
inline constexpr NumberField kSuitBonus{"套装.ini", "套装"};  // Keyed by suit; never read.

// Two sections for each pill, named by the pill and one of these.
inline constexpr std::string_view kAlchemyFile = "丹药.ini";
inline constexpr std::string_view kRecipeKnownSuffix = "丹方";
inline constexpr std::string_view kBrewingChanceSuffix = "成功概率";

inline constexpr std::string_view kExamFile = "炼药考核.ini";
inline constexpr TextField kExamContent{kExamFile, "考核内容"};
inline constexpr TextField kExamBrewing{kExamFile, "炼制中"};
inline constexpr TimeField kLastExamTime{kExamFile, "上次考核时间"};

// Keyed by sect name.
inline constexpr std::string_view kSectFile = "宗门.ini";
inline constexpr Section kSectList{kSectFile, "宗门列表"};  // A numbered list.
inline constexpr NumberField kSectSize{kSectFile, "宗门人数"};
inline constexpr NumberField kSectLevel{kSectFile, "宗门等级"};
inline constexpr NumberField kSectCapacity{kSectFile, "最大人数"};
inline constexpr NumberField kSectContribution{kSectFile, "宗门总贡献"};
inline constexpr TextField kSectMembers{kSectFile, "宗门人员"};
inline constexpr TextField kDungeonOpen{kSectFile, "副本开启"};
inline constexpr TimeField kDungeonOpeningTime{kSectFile, "上次开启时间"};
inline constexpr NumberField kDungeonLevel{kSectFile, "开启等级"};
inline constexpr NumberField kDungeonBossHealth{kSectFile, "BOSS血量"};
inline constexpr TextField kDungeonParticipants{kSectFile, "击杀人员"};
inline constexpr TextField kDungeonBossKilled{kSectFile, "已击杀"};
inline constexpr std::string_view kWarehouseFile = "宗门仓库.ini";  // A section for each item.

// A numbered list for each kind of request and receiver.
inline constexpr std::string_view kRequestFile = "申请.ini";
inline constexpr TextField kMaster{"师徒.ini", "师父"};
inline constexpr TextField kApprentice{"师徒.ini", "徒弟"};
inline constexpr TextField kPartner{"情侣.ini", "情侣"};

// A section for each kind of notice.
inline constexpr std::string_view kNoticeFile = "提醒.ini";

inline constexpr std::string_view kDuelFile = "对战.ini";
inline constexpr TimeField kLastDuelTime{kDuelFile, "攻击时间"};

inline constexpr std::string_view kAcademyFile = "迦南.ini";
inline constexpr NumberField kAcademyStanding{kAcademyFile, "身份"};  // 1 for a student.
inline constexpr TextField kTrainingRoomLevel{kAcademyFile, "修炼室等级"};
inline constexpr TextField kOpenQuestion{kAcademyFile, "题目"};
inline constexpr NumberField kAnswersToday{kAcademyFile, "答题数"};

inline constexpr std::string_view kInnFile = "客栈.ini";
inline constexpr NumberField kMealsToday{kInnFile, "次数"};

inline constexpr std::string_view kTutorialFile = "新手.ini";
inline constexpr TextField kInTutorial{kTutorialFile, "新手指导"};
inline constexpr NumberField kTutorialStep{kTutorialFile, "任务编号"};

inline constexpr std::string_view kPromotionFile = "活动.ini";
inline constexpr NumberField kNewbieGiftTaken{kPromotionFile, "已领取"};
inline constexpr NumberField kAwakened{kPromotionFile, "已激活"};

inline constexpr std::string_view kAntiSpamFile = "防刷屏.ini";
inline constexpr Setting<NumberField> kAntiSpamSwitch{{kAntiSpamFile, "基础配置"}, "刷屏开启"};
inline constexpr TimeField kLastFightTime{kAntiSpamFile, "上次发送时间"};
inline constexpr TimeField kSecondLastFightTime{kAntiSpamFile, "上上次发送时间"};
inline constexpr NumberField kFastMessageCount{kAntiSpamFile, "刷屏次数"};
inline constexpr NumberField kFightCount{kAntiSpamFile, "战斗次数"};
inline constexpr TextField kVerificationCode{kAntiSpamFile, "验证码"};

inline constexpr TextField kLastContext{"消息设置.ini", "消息ID"};

// Numbered lists of what the next data clean-up removes.
inline constexpr std::string_view kCleanupFile = "清理.ini";
inline constexpr Section kCleanupAccounts{kCleanupFile, "账号"};
inline constexpr Section kCleanupSects{kCleanupFile, "宗门"};

}  // namespace xinghe
