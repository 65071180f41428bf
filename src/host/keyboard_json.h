// Builds a button keyboard in the chat platform's JSON format. (The game's own keyboards are
// templates, which it sends by id.)
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace xinghe {

// The numbers are the platform's and are passed through.
struct ButtonRecord {
  std::string label;
  std::string visited_label;  // Shown once the button has been used.
  std::int32_t style = 0;
  std::int32_t action_type = 0;
  std::int32_t permission_type = 0;
  std::string user_ids;  // With "#" between them.
  std::string role_ids;  // Likewise.
  std::string data;
  bool enter = false;
};

using ButtonRow = std::span<ButtonRecord>;

// An empty label, visited label or data gets a default, which is also written into the record. An
// empty row before one with buttons comes out as null.
std::string BuildKeyboardJson(ButtonRow row0, ButtonRow row1 = {}, ButtonRow row2 = {},
                              ButtonRow row3 = {}, ButtonRow row4 = {});

}  // namespace xinghe
