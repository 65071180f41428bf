#include "game/character/character_name.h"

#include <algorithm>

#include "game/model/player_registry.h"
#include "text/edit.h"
#include "text/gbk.h"

namespace xinghe {

std::optional<std::string> ParseCharacterName(std::string_view typed, std::size_t most_bytes) {
  if (typed.size() > most_bytes) return std::nullopt;
  std::string name = RemoveSpaces(typed);
  // A player with a shorter name counts as not registered, and half a character would swallow
  // whatever follows the name in an answer.
  if (name.size() < 2 || HasControlCharacter(name) || EndsWithHalfCharacter(name)) {
    return std::nullopt;
  }
  return name;
}

bool IsCharacterNameTaken(GameStore& store, std::string_view name) {
  // A name counts only under a listed player: a line that an owner's edit or a clean-up left
  // outside the registry holds no name.
  const PlayerRegistry registry(store);
  return std::ranges::any_of(store.ListIniKeysWithValue(kName, name),
                             [&](const std::string& id) { return registry.Contains(id); });
}

}  // namespace xinghe
