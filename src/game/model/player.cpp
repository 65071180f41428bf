/*
 * Keeps the rules for a player's life state, meditation, sect, badge and reply headers as reads
 * and writes of his stored fields. Die() stamps the time from which SecondsUntilRevival() counts,
 * and Revive() ends the death but leaves that stamp in place. SetBadge() writes the text that
 * GetBadge() takes apart, and the short form of ReplyHeader() gets its title from the two through
 * ShownTitle().
 */
#include "game/model/player.h"

#include "store/accounts.h"
#include "store/tables/bosses.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {

bool Player::IsRegistered() const { return IsAccountId(id()) && name().size() >= 2; }

std::optional<std::string> Player::Sect() const {
  std::string sect = Get(kOwnSect);
  // Nothing could be stored under a name that is no key, so no sect has one.
  if (sect == kNone || !IsStorableKey(sect)) return std::nullopt;
  return sect;
}

void Player::StartMeditating(Datetime now) {
  Set(kMeditationState, 1);
  Set(kMeditationStart, now);
}

void Player::Die(Datetime now) {
  Set(kHealth, 0);
  Set(kDeathTime, now);
  Set(kLifeState, 2);
}

void Player::Revive() {
  Set(kLifeState, 1);
  Set(kHealth, Get(kMaxHealth));
}

Number Player::SecondsUntilRevival(Datetime now) const {
  const Number setting = ReadSetting(store(), kPlayerReviveSeconds);
  // A setting below 1 gives way to the default. With a setting of 300, a death 100 seconds ago
  // leaves 200, and one 400 seconds ago gives -100.
  const Number wait = setting >= 1 ? setting : kDefaultPlayerReviveSeconds;
  return CappedSubtract(wait, DatetimeDifference(now, Get(kDeathTime)));
}

// A badge is stored as its grade, "*" and a flag: 1 shows it, 2 shows the realm.
std::optional<Badge> Player::GetBadge() const {
  const std::string text = Get(kBadge);
  const auto grade_and_flag = SplitAtFirst(text, "*");
  // Text without a "*" counts as no badge, so ShownTitle() falls back to the realm.
  if (!grade_and_flag) return std::nullopt;
  return Badge{.grade = std::string(grade_and_flag->before), .is_shown = text.ends_with('1')};
}

void Player::SetBadge(const Badge& badge) {
  Set(kBadge, Join(badge.grade, badge.is_shown ? "*1" : "*2"));
}

std::string Player::ShownTitle() const {
  const auto badge = GetBadge();
  return badge && badge->is_shown ? badge->grade : Get(kRealm);
}

std::string NameHeader(const Player& player) { return Join("To：", player.name()); }

std::string ReplyHeader(const Player& player) { return ReplyHeader(player, player.ShownTitle()); }

std::string ReplyHeader(const Player& player, std::string_view title) {
  return Join(NameHeader(player), "[", title, "]");
}

}  // namespace xinghe
