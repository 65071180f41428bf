// Windows that exist only in memory. A test finds their controls by caption and works them as the
// owner would; what he could not do, such as clicking behind a dialog, throws.
#pragma once

#include <deque>
#include <map>

#include "platform/window_toolkit.h"

namespace xinghe {

class FakeWindow;
class FakeToolkit;

class FakeControl final : public Control {
 public:
  FakeControl(FakeWindow& window, ControlPlan plan)
      : text(plan.text), window_(window), plan_(std::move(plan)) {}

  GbkConversion Entered() const override;
  std::string Text() const override;
  void SetText(std::string_view new_text) override;
  void SetWideText(std::u16string_view new_text) override;
  bool IsChecked() const override { return is_checked; }
  void SetChecked(bool checked) override { is_checked = checked; }
  void SetEntries(const std::vector<std::string>& new_entries) override;
  void SetRows(const std::vector<std::vector<std::string>>& new_rows) override;
  std::optional<std::size_t> Choice() const override { return choice; }
  void Choose(std::size_t position) override { choice = position; }
  void SetVisible(bool visible) override { is_visible = visible; }
  void Focus() override {}

  ControlKind kind() const { return plan_.kind; }
  bool IsEdit() const;

  // Also stands for Enter in an edit box.
  void Click();
  void ClickEntry(std::string_view entry);
  void ClickRow(std::size_t row);
  // Replaces the text, then leaves the box.
  void Type(std::string_view typed);
  // The same with any characters, which the digits-only style does not stop.
  void Paste(std::u16string_view pasted);

  std::string text;
  // What the box holds where GBK cannot hold it; then `text` has question marks in its place.
  std::u16string wide_text;
  bool is_checked = false;
  bool is_visible = true;
  std::vector<std::string> entries;
  std::vector<std::vector<std::string>> rows;
  std::optional<std::size_t> choice;

 private:
  void Run(const ControlHandler& handler);
  void RequireRoomFor(std::u16string_view entered, bool has_other_sign) const;

  FakeWindow& window_;
  ControlPlan plan_;
};

class FakePanel final : public Panel {
 public:
  explicit FakePanel(FakeWindow& window) : window_(window) {}

  Control& Add(ControlPlan plan) override {
    return controls.emplace_back(window_, std::move(plan));
  }
  std::vector<Panel*> AddTabs(Box box, const std::vector<std::string_view>& titles) override;

  FakePanel& Page(const std::string& title) { return *pages_.at(title); }
  // The control that reads `caption`, or the one that was added `steps` after it.
  FakeControl& Find(std::string_view caption, int steps = 0);
  FakeControl& Field(std::string_view caption) { return Find(caption, 1); }
  void Click(std::string_view caption) { Find(caption).Click(); }

  std::deque<FakeControl> controls;

 private:
  FakeWindow& window_;
  std::map<std::string, std::unique_ptr<FakePanel>> pages_;
};

class FakeWindow final : public Window, public std::enable_shared_from_this<FakeWindow> {
 public:
  FakeWindow(FakeToolkit& toolkit, const WindowPlan& plan)
      : title(plan.title), parent(plan.parent), toolkit_(toolkit) {}

  FakePanel& inside() override { return inside_; }
  void Show() override;
  void Repaint() override;
  void Close() override;
  bool IsOpen() const override;
  void BrowseForFile(std::function<void(const GbkConversion&)> on_chosen) override;

  bool HasDialog() const;

  std::string title;
  const Window* parent;

 private:
  FakeToolkit& toolkit_;
  FakePanel inside_{*this};
};

class FakeToolkit final : public WindowToolkit {
 public:
  std::shared_ptr<Window> Create(const WindowPlan& plan) override;
  void CloseAll() override { windows.clear(); }

  FakeWindow& Find(std::string_view title);
  std::vector<std::string> Titles() const;
  // Closes the message box in front and gives "title: text"; the empty text if there is none.
  std::string DismissMessage();

  std::vector<std::shared_ptr<FakeWindow>> windows;  // From back to front.
  // What the owner picks in a file dialog. Without it he cancels.
  std::optional<std::u16string> file_to_choose;
  // The text of a window's first control at each repaint.
  std::vector<std::string> repaints;
};

}  // namespace xinghe
