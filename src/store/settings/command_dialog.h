// The dialog in which a custom command is added or edited.
#pragma once

#include <functional>
#include <optional>

#include "store/settings/custom_command.h"
#include "store/settings/form.h"

namespace xinghe {

using CommandHandler = std::function<void(const CustomCommand&)>;

// Modal over the window of `parent`, and empty unless a command is `edited`. It stores nothing
// itself: a complete command goes to `on_confirm`.
void OpenCommandDialog(const Form& parent, const std::optional<CustomCommand>& edited,
                       CommandHandler on_confirm);

}  // namespace xinghe
