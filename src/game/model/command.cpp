/*
 * Answers and private messages are only queued in the outbox here. Reply puts the header in front
 * and passes the result on to SendReply.
 */
#include "game/model/command.h"

#include <utility>

#include "text/join.h"

namespace xinghe {

Number Command::RandomInt(Number low, Number high) {
  // The exchange gives the old flag while setting it, so only the first roll seeds.
  if (!std::exchange(is_seeded_, true)) dice_.SeedRandom();
  return dice_.RandomInt(low, high);
}

void Command::Reply(std::string_view text) { SendReply(Join(header_, text)); }

void Command::SendReply(std::string_view text) {
  if (!text.empty()) outbox_.push_back({message_.kind, message_.ReplyTarget(), std::string(text)});
}

void Command::SendPrivately(const Player& receiver, std::string_view text) {
  outbox_.push_back({MessageKind::kPrivate, receiver.id(), std::string(text)});
}

}  // namespace xinghe
