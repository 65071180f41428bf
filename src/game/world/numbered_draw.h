// Drawing from a pool of texts that the owner can edit, such as the bounties or the quiz.
#pragma once

#include <string>

#include "game/model/command.h"

namespace xinghe {

// The text under one of the keys from 1 to `size`. It is empty if that key is missing, or if there
// is nothing to draw from.
inline std::string DrawNumberedText(Command& command, TextField pool, Setting<NumberField> size) {
  const Number last = ReadSetting(command.store(), size);
  if (last < 1) return {};
  return Record(command.store(), ToText(command.RandomInt(1, last))).Get(pool);
}

}  // namespace xinghe
