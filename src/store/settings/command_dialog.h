// The dialog in which a custom command is added or edited.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/settings/custom_command.h"
#include "store/settings/form.h"

namespace xinghe {

using CommandHandler = std::function<void(const CustomCommand&)>;

// Modal over the window of `parent`, and empty unless a command is `edited`. It stores nothing
// itself: a complete command that the store can hold as it is goes to `on_confirm`. Two commands
// cannot share a section, nor a word as the engine matches it, so a word that matches one of the
// other rows' words, `taken_words`, is refused.
void OpenCommandDialog(const Form& parent, const std::optional<CustomCommand>& edited,
                       std::vector<std::string> taken_words, CommandHandler on_confirm);

}  // namespace xinghe
