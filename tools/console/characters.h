// The accounts that have a character in the game, as far as this host has seen. A host may use the
// plugin only through its exports, so it neither reads the game's files nor sends a message of its
// own to ask: the game would take that for a player's command, with all that a command sets off. It
// learns from the plugin's answers instead, as a chat platform sees them, and keeps what it learnt
// in a file of its own, one account a line.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace xinghe {

class Characters {
 public:
  explicit Characters(std::filesystem::path file);

  bool Has(std::string_view account) const { return accounts_.contains(account); }
  // From all that the plugin answered to one message of `account`.
  void Learn(std::string_view account, std::string_view answers);

 private:
  void Save() const;

  const std::filesystem::path file_;
  std::set<std::string, std::less<>> accounts_;
};

}  // namespace xinghe
