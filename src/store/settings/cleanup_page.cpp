#include "store/settings/cleanup_page.h"

#include "store/accounts.h"
#include "store/settings/data_cleanup.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kWarning =
    "清理数据前请关停插件，以免清理数据导致数据错误，出现问题由操作人负责！\r\n"
    "数据清理后将无法恢复，请慎重操作！";

// Open for as long as it exists.
class ProgressWindow {
 public:
  explicit ProgressWindow(const SettingsServices& services)
      : clock_(services.clock),
        window_(services.toolkit.Create({.title = "提示", .width = 500, .height = 150})),
        label_(Form(services, *window_).AddLabel(kText, {214, 52, 160, 18})) {
    window_->Show();
    window_->Repaint();
  }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;
  ~ProgressWindow() { window_->Close(); }

  // Adds a dot each second, up to six. It looks at the clock itself, because no timer message is
  // delivered while the clean-up holds the thread.
  void AnimateCleanupProgress() {
    const Datetime now = clock_.now();
    if (now == last_tick_) return;
    last_tick_ = now;
    dots_ = dots_ == "......" ? "" : dots_ + ".";
    label_.SetText(Join(kText, dots_));
    window_->Repaint();
  }

 private:
  static constexpr std::string_view kText = "正在清理中";

  Clock& clock_;
  std::shared_ptr<Window> window_;
  Control& label_;
  Datetime last_tick_ = clock_.now();
  std::string dots_;
};

void AddToCleanupList(const Form& page, Control& account) {
  const auto typed = page.TextOrRefuse(account, "QQ：");
  if (!typed) return;
  const std::string_view id = TypedAccountId(*typed);
  bool is_queued = false;
  if (!page.Save([&](GameStore& store) { is_queued = QueueForCleanup(store, id); })) return;
  if (!is_queued) return page.ShowMessage("该账号未注册！", "星河问道");
  account.SetText("");
}

bool CleanUpWithProgress(const SettingsServices& services) {
  ProgressWindow progress(services);
  return services.store.Transact(
      [&] { CleanUpData(services.store, [&] { progress.AnimateCleanupProgress(); }); });
}

void RunDataCleanup(const Form& page) {
  const bool is_done = CleanUpWithProgress(page.services());
  page.ShowMessage(is_done ? "清理完毕！" : kSaveFailedMessage, "星河数据清理");
}

}  // namespace

void BuildCleanupPage(const Form& page) {
  page.AddLabel(kWarning, {70, 24, 680, 40});
  Control& account = page.AddField("QQ：", {.box = {70, 84, 300, kLineHeight}});
  page.AddButton("指定QQ加入清理名单", {380, 84}, 150,
                 [page, &account] { AddToCleanupList(page, account); });
  page.AddButton("清理数据", {70, 132}, 100, [page] { RunDataCleanup(page); });
}

}  // namespace xinghe
