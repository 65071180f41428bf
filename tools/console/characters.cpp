#include "console/characters.h"

#include <fstream>
#include <iterator>
#include <string>

#include "text/edit.h"
#include "text/gbk.h"
#include "text/lines.h"

namespace xinghe {

// 玩家信息.ini [账号] numbers the accounts that registered, as 1=100001. A character that the
// owner's clean-up removed leaves 无 in its place, which is no account.
bool HasCharacter(const std::filesystem::path& data_folder, std::string_view account) {
  std::ifstream file(data_folder / u"玩家信息.ini", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  bool is_in_registry = false;
  for (LineCursor lines(text); !lines.AtEnd();) {
    const std::string_view line = TrimWhiteSpace(lines.Next());
    if (line.starts_with('[')) {
      is_in_registry = line == "[账号]";
    } else if (const auto entry = SplitAtFirst(line, "="); is_in_registry && entry) {
      if (TrimWhiteSpace(entry->after) == account) return true;
    }
  }
  return false;
}

}  // namespace xinghe
