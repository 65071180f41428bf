// The table in which a handler with several commands lists their words.
#pragma once

#include <span>
#include <string_view>

#include "game/model/command.h"
#include "game/model/command_fields.h"
#include "game/model/short_list.h"

namespace xinghe {

// A row says what to do for each form in which its word is a command.
struct CommandRow {
  std::string_view word;
  ShortList<std::string_view, 2> only;  // If there are any, nothing else may follow the word.

  // The word is the whole message: answer with a fixed page, or call a function.
  std::string_view page;
  Handler alone;
  // Any text follows the word, even the empty one.
  void (*with_text)(Command&, std::string_view text);
  // A text with a separator follows the word.
  void (*with_fields)(Command&, const CommandFields& fields);

  // Asked once the form fits; true if it has refused.
  bool (*guard)(Command&);
};

// Runs the first row that fits the message, and stays silent if none does.
void RunCommandTable(Command& command, std::span<const CommandRow> table);

}  // namespace xinghe
