#include "console/characters.h"

#include <fstream>
#include <utility>

#include "platform/code_pages.h"
#include "text/gbk.h"

namespace xinghe {
namespace {

// The game's own words to an account that has a character: a new one, or one that tried to
// register again; and to one that has none.
constexpr std::string_view kCreated = "【角色创建成功！】";
constexpr std::string_view kRegisteredBefore = "您已注册过了";
constexpr std::string_view kNotRegistered = "您还没有注册！";

}  // namespace

Characters::Characters(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream lines(file_);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) accounts_.insert(Utf8ToGbk(line));
  }
}

void Characters::Learn(std::string_view account, std::string_view answers) {
  const bool has = Has(account);
  if (!has && (Contains(answers, kCreated) || Contains(answers, kRegisteredBefore))) {
    accounts_.emplace(account);
  } else if (has && Contains(answers, kNotRegistered)) {
    accounts_.erase(accounts_.find(account));
  } else {
    return;
  }
  Save();
}

// Only a greeting depends on it, so a file that cannot be written is no error.
void Characters::Save() const {
  std::ofstream lines(file_, std::ios::trunc);
  for (const std::string& account : accounts_) lines << GbkToUtf8(account) << '\n';
}

}  // namespace xinghe
