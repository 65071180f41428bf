#include "host/keyboard_json.h"

#include "host/json/json_document.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Not the application that the game's keyboard templates belong to.
constexpr std::int64_t kKeyboardAppId = 735190468;

void FillInDefaults(ButtonRecord& button) {
  if (button.label.empty()) button.label = "按钮";
  if (button.visited_label.empty()) button.visited_label = "按钮";
  if (button.data.empty()) button.data = "你好";
}

void WriteButton(const ButtonRecord& button, JsonElement json) {
  json.SetText("render_data.label", button.label);
  json.SetText("render_data.visited_label", button.visited_label);
  json.SetInt("render_data.style", button.style);
  json.SetInt("action.type", button.action_type);
  json.SetInt("action.permission.type", button.permission_type);
  for (const std::string_view id : SplitWithoutEmptyEnd(button.user_ids, "#")) {
    json.SetText("action.permission.specify_user_ids[]", id);
  }
  for (const std::string_view id : SplitWithoutEmptyEnd(button.role_ids, "#")) {
    json.SetText("action.permission.specify_role_ids[]", id);
  }
  json.SetText("action.data", button.data);
  json.SetBool("action.enter", button.enter);
}

}  // namespace

std::string BuildKeyboardJson(ButtonRow row0, ButtonRow row1, ButtonRow row2, ButtonRow row3,
                              ButtonRow row4) {
  JsonDocument keyboard;
  keyboard.Create();
  keyboard.SetInt64("content.bot_appid", kKeyboardAppId);
  const ButtonRow rows[] = {row0, row1, row2, row3, row4};
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    for (ButtonRecord& button : rows[row]) {
      FillInDefaults(button);
      WriteButton(button, keyboard.GetElement(Join("content.rows[", row, "].buttons[]")));
    }
  }
  return keyboard.ToJsonText();
}

}  // namespace xinghe
