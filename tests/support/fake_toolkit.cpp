/*
 * Plays the window system for the settings windows. What a test does to a control first changes
 * its state and then goes through Run, which refuses hidden or blocked controls and calls the
 * handler from the plan. The toolkit's list of windows decides what is open, what is in front and
 * which window has a dialog; a closed window lives on only while someone still holds it.
 */
#include "support/fake_toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/code_pages.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

void Require(bool condition, const auto&... complaint) {
  if (!condition) throw std::logic_error(Join(complaint...));
}

}  // namespace

// Each read is for its own kind of control, so that a read that could drop characters is caught.
GbkConversion FakeControl::Entered() const {
  Require(IsEdit(), "only an edit box is typed into");
  // An empty wide_text means that GBK holds the whole text, so nothing was lost.
  return wide_text.empty() ? GbkConversion{.text = text} : ConvertToGbk(wide_text);
}

std::string FakeControl::Text() const {
  Require(!IsEdit(), "an edit box may hold what GBK cannot");
  if (kind() == ControlKind::kListBox || kind() == ControlKind::kDropDown) {
    return choice ? entries.at(*choice) : "";
  }
  return text;
}

bool FakeControl::IsEdit() const {
  return kind() == ControlKind::kEdit || kind() == ControlKind::kWrappingEdit;
}

void FakeControl::SetText(std::string_view new_text) {
  text = new_text;
  // Entered prefers wide_text, so an old one would hide the new text.
  wide_text.clear();
}

void FakeControl::SetWideText(std::u16string_view new_text) {
  const auto exact = Utf16ToGbkExactly(new_text);
  text = exact ? *exact : Utf16ToGbk(new_text);
  // One character outside GBK is enough to keep the whole text wide: 한é is kept as both
  // characters, é alone only in GBK.
  wide_text = exact ? u"" : new_text;
}

void FakeControl::SetEntries(const std::vector<std::string>& new_entries) {
  entries = new_entries;
  // A choice is a position, which would point at another entry of the new list.
  choice.reset();
}

void FakeControl::SetRows(const std::vector<std::vector<std::string>>& new_rows) {
  rows = new_rows;
  choice.reset();
}

void FakeControl::Click() {
  if (kind() == ControlKind::kCheckBox) is_checked = !is_checked;
  Run(plan_.on_action);
}

void FakeControl::ClickEntry(std::string_view entry) {
  // A missing entry gives the position after the last, which ClickRow refuses in a list that has
  // no rows.
  ClickRow(std::ranges::find(entries, entry) - entries.begin());
}

void FakeControl::ClickRow(std::size_t row) {
  Require(row < std::max(entries.size(), rows.size()), "no such entry");
  // Set before the handler runs, since the handler may ask for the choice.
  choice = row;
  Run(plan_.on_action);
}

void FakeControl::Type(std::string_view typed) {
  // The length is measured in UTF-16 units, so 加分 counts as 2 and not as its 4 bytes in GBK.
  // Emptying a box for digits is allowed.
  RequireRoomFor(GbkToUtf16(typed), plan_.is_digits_only && !typed.empty() && !IsAllDigits(typed));
  SetText(typed);
  Run(plan_.on_leave);
}

void FakeControl::Paste(std::u16string_view pasted) {
  RequireRoomFor(pasted, false);
  SetWideText(pasted);
  Run(plan_.on_leave);
}

void FakeControl::RequireRoomFor(std::u16string_view entered, bool has_other_sign) const {
  // A length of 0 sets no limit.
  const bool is_too_long = plan_.max_length > 0 && std::ssize(entered) > plan_.max_length;
  Require(!is_too_long && !has_other_sign && !plan_.is_read_only, "the box refuses ",
          Utf16ToGbk(entered));
}

void FakeControl::Run(const ControlHandler& handler) {
  Require(is_visible, "the control is hidden");
  Require(!window_.HasDialog(), "a dialog is in the way");
  // The handler may close this window and so drop the toolkit's hold on it. Without this one, the
  // control would be destroyed while its own handler runs.
  const auto kept = window_.shared_from_this();
  if (handler) handler(*this);
}

std::vector<Panel*> FakePanel::AddTabs(Box, const std::vector<std::string_view>& titles) {
  std::vector<Panel*> added;
  for (const std::string_view title : titles) {
    // A title that is already there keeps its page, and the pointer to that page is returned.
    added.push_back(
        pages_.emplace(title, std::make_unique<FakePanel>(window_)).first->second.get());
  }
  return added;
}

FakeControl& FakePanel::Find(std::string_view caption, int steps) {
  // Compares the present text, typed text included, and takes the first match in the order of
  // adding. Steps that lead outside the panel make at() throw.
  const auto found = std::ranges::find(controls, caption, &FakeControl::text);
  Require(found != controls.end(), "no control reads ", caption);
  return controls.at(found - controls.begin() + steps);
}

void FakeWindow::Show() {
  // Moves this window to the end, which is the front, and keeps the others in order: showing A in
  // A, B, C gives B, C, A.
  std::ranges::stable_partition(toolkit_.windows,
                                [this](const auto& other) { return other.get() != this; });
}

void FakeWindow::Repaint() { toolkit_.repaints.push_back(inside_.controls.at(0).text); }

void FakeWindow::Close() {
  const auto kept = shared_from_this();
  // Goes through a copy, because closing a dialog takes it out of the list. Dialogs close before
  // their parent.
  for (const auto& other : std::vector(toolkit_.windows)) {
    if (other->parent == this) other->Close();
  }
  std::erase(toolkit_.windows, kept);
}

bool FakeWindow::IsOpen() const {
  return std::ranges::count(toolkit_.windows, shared_from_this()) > 0;
}

void FakeWindow::BrowseForFile(std::function<void(const GbkConversion&)> on_chosen) {
  if (toolkit_.file_to_choose) on_chosen(ConvertToGbk(*toolkit_.file_to_choose));
}

bool FakeWindow::HasDialog() const {
  return std::ranges::count(toolkit_.windows, this, &FakeWindow::parent) > 0;
}

std::shared_ptr<Window> FakeToolkit::Create(const WindowPlan& plan) {
  // A new window is in front and counts as open at once, even before Show.
  return windows.emplace_back(std::make_shared<FakeWindow>(*this, plan));
}

FakeWindow& FakeToolkit::Find(std::string_view title) {
  const auto found = std::ranges::find(windows, title, &FakeWindow::title);
  Require(found != windows.end(), "no window is titled ", title);
  return **found;
}

std::vector<std::string> FakeToolkit::Titles() const {
  std::vector<std::string> titles;
  for (const auto& window : windows) titles.push_back(window->title);
  return titles;
}

std::string FakeToolkit::DismissMessage() {
  if (windows.empty()) return "";
  FakePanel& inside = windows.back()->inside();
  // A message box is known by its first control, a centered label; another window in front gives
  // the empty text.
  if (inside.controls.empty() || inside.controls[0].kind() != ControlKind::kCenteredLabel)
    return "";
  // Put together before the click, which may destroy the label.
  const std::string message = Join(windows.back()->title, ": ", inside.controls[0].text);
  inside.Click("确定");
  return message;
}

}  // namespace xinghe
