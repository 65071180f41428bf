// The three views of the bag (纳戒): items, materials and skill books.
#include "game/items/handlers.h"
#include "game/model/holdings.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

// Shows one of three bag views, chosen by matching the whole message, and does nothing for other
// text. Each view builds its contents and passes them to Show, which frames them and adds a hint.
constexpr std::string_view kEmptyBag = "您的背包为空！";

void Show(Command& command, std::string_view contents, std::string_view hint) {
  command.Reply(Join("\r\n----------------\r\n", contents, "\r\n----------------\r\n", hint));
}

void ShowItems(Command& command) {
  constexpr std::string_view kHint = "<可用指令>\r\n使用+物品名\r\n使用+物品名*数量";
  const std::string lines = ListCatalogueHoldings(command.player(), kItemCatalogue);
  if (lines.empty()) return Show(command, kEmptyBag, kHint);
  // The page line is fixed text: the complete list is sent in one reply.
  Show(command, lines, Join("当前第1页|共1页\r\n", kHint));
}

void ShowMaterials(Command& command) {
  const std::string lines = ListCatalogueHoldings(command.player(), kMaterialCatalogue);
  Show(command, lines.empty() ? kEmptyBag : lines, "<提示>Boss级魔兽可获得极品材料！");
}

void ShowSkillBooks(Command& command) {
  std::string books = command.player().Get(kSkillBooks);
  // The stored list may end in a separator, which is cut for display only: 吹火掌|风卷诀| is shown as
  // 吹火掌|风卷诀.
  if (EndsWith(books, "|")) books.pop_back();
  Show(command, Join("可装备斗技：\r\n", books), "<可用指令>\r\n装备斗技+斗技名");
}

}  // namespace

void HandleBagList(Command& command) {
  const std::string& message = command.message();
  if (message == "纳戒道具") return ShowItems(command);
  if (message == "纳戒材料") return ShowMaterials(command);
  if (message == "纳戒斗技") return ShowSkillBooks(command);
}

}  // namespace xinghe
