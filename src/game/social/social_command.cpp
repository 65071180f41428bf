/*
 * Finds the row for a message by its opening word and by what follows it, then lets the row's
 * guard refuse before the function runs.
 */
#include "game/social/social_command.h"

#include "game/model/guards.h"

namespace xinghe {

void RunSocialCommand(Command& command, std::span<const SocialCommand> table) {
  if (RefuseIfMeditatingOrDead(command)) return;

  for (const SocialCommand& row : table) {
    const auto text = TextAfterPrefix(command.message(), row.word);
    if (!text) continue;
    const auto run = [&](auto function, const auto&... arguments) {
      // A refusal by the guard still ends the search, since the callers below return either way.
      if (!row.guard || !row.guard(command)) function(command, arguments...);
    };
    if (row.alone && text->empty()) return run(row.alone);
    if (row.with_text) return run(row.with_text, *text);
    if (const auto fields = SplitFields(*text); fields && row.with_fields) {
      return run(row.with_fields, *fields);
    }
  }
}

}  // namespace xinghe
