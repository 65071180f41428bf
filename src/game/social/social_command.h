// The table in which each handler of this folder lists its command words.
#pragma once

#include <span>
#include <string_view>

#include "game/model/command.h"
#include "game/model/command_fields.h"

namespace xinghe {

// A row has a function for each form in which its word is a command.
struct SocialCommand {
  std::string_view word;
  // The word is the whole message.
  void (*alone)(Command&);
  // Any text follows the word, even the empty one.
  void (*with_text)(Command&, std::string_view text);
  // A text with a separator follows the word.
  void (*with_fields)(Command&, const CommandFields& fields);
  // Asked once the form fits; true if it has refused.
  bool (*guard)(Command&);
};

// Refuses a meditating or dead sender, whatever he says. Otherwise runs the first row that fits the
// message, and stays silent if none does.
void RunSocialCommand(Command& command, std::span<const SocialCommand> table);

}  // namespace xinghe
