/*
 * Opens two windows side by side, or brings forward those that are open already. Open handles each
 * in turn: it locks the remembered pointer, and where no open window is left it creates one from
 * its plan and runs that window's loader. The loader puts the pages on a Form and fills them from
 * the store in the same step that shows the window.
 */
#include "store/settings/settings_windows.h"

#include "store/settings/cleanup_page.h"
#include "store/settings/general_pages.h"
#include "store/settings/owner_window.h"
#include "store/settings/player_editor.h"
#include "store/settings/trigger_editor.h"

namespace xinghe {
namespace {

// Apart, so that the one in front does not hide the other.
constexpr WindowPlan kOwnerWindow{
    .title = "设置-数据暂时在更新当中", .width = 542, .height = 372, .offset = {-230, -160}};
constexpr WindowPlan kMainWindow{.title = "", .width = 804, .height = 429, .offset = {100, 100}};

void LoadOwnerWindow(const Form& form) {
  auto& owner = form.window().Own<OwnerWindow>(form);
  form.LoadAndShow([&](GameStore& store) { owner.Load(store); });
}

void LoadMainSettingsWindow(const Form& form) {
  const std::vector<Form> pages = form.AddTabs(
      {0, 0, 800, 400}, {"玩家信息", "充值设置", "机器设置", "游戏设置", "数据清理", "按钮设置"});
  // The pages' controls call back into their editors through `this`, so the window has to own the
  // editors: locals would be gone when this function returns.
  Window& window = form.window();
  auto& players = window.Own<PlayerEditor>(pages[0]);
  auto& general = window.Own<GeneralPages>(pages[1], pages[2], pages[3]);
  BuildCleanupPage(pages[4]);
  auto& triggers = window.Own<TriggerEditor>(pages[5]);

  const bool is_shown = form.LoadAndShow([&](GameStore& store) {
    general.Load(store);
    triggers.ListButtonTriggers(store);
  });
  if (is_shown) players.Focus();
}

}  // namespace

void SettingsWindows::Open() {
  // The exchange hands back the old value, so of two callers at once only one goes on.
  if (is_opening_.exchange(true)) return;
  // The destructor clears the flag on every way out, an exception included. Otherwise no later
  // request would get past the line above.
  struct Done {
    std::atomic<bool>& is_opening;
    ~Done() { is_opening = false; }
  } done{is_opening_};

  const auto open = [this](std::weak_ptr<Window>& known, const WindowPlan& plan, auto load) {
    std::shared_ptr<Window> window = known.lock();
    if (window && window->IsOpen()) return window->Show();
    // `known` is weak and does not keep the window alive. The local pointer does, until the loader
    // is through with it.
    known = window = services_.toolkit.Create(plan);
    load(Form(services_, *window));
  };
  open(owner_window_, kOwnerWindow, LoadOwnerWindow);
  open(main_window_, kMainWindow, LoadMainSettingsWindow);
}

}  // namespace xinghe
