#include "store/settings/form.h"

#include <algorithm>
#include <numeric>

#include "platform/code_pages.h"
#include "text/edit.h"
#include "text/join.h"

namespace xinghe {
namespace {

constexpr std::string_view kReadFailed = "读取失败";

// Enough to show what was pasted, in a box that fits on the screen.
constexpr int kMostNamedCharacters = 20;

// A Chinese character is two bytes and 12 pixels wide. The rest is for wide Latin letters.
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 6 + 10; }

// The same for a text whose characters may be outside GBK.
int TextWidth(std::u16string_view text) {
  return std::accumulate(text.begin(), text.end(), 10,
                         [](int width, char16_t unit) { return width + (unit < 0x80 ? 6 : 12); });
}

// The first characters, and how many more there are. A character outside the basic plane is two
// units.
std::u16string NameCharacters(std::u16string_view characters) {
  int count = 0;
  std::size_t named_size = 0;
  for (std::size_t position = 0; position < characters.size(); ++count) {
    position += FirstCharacter(characters.substr(position)).size();
    if (count < kMostNamedCharacters) named_size = position;
  }
  std::u16string named(characters.substr(0, named_size));
  if (count > kMostNamedCharacters) {
    named += GbkToUtf16(Join("，另有", count - kMostNamedCharacters, "个"));
  }
  return named;
}

void OpenMessageBox(SettingsServices services, Window* parent, std::u16string_view text,
                    std::string_view title) {
  constexpr int kButtonWidth = 76;
  const int width = std::max(TextWidth(text) + 40, 220);
  const auto window = services.toolkit.Create({.title = title,
                                               .width = width + kFrameWidth,
                                               .height = 96 + kFrameHeight,
                                               .parent = parent});
  const Form form(services, *window);
  form.Add({.kind = ControlKind::kCenteredLabel, .box = {0, 20, width, kLineHeight}})
      .SetWideText(text);
  form.AddButton("确定", {(width - kButtonWidth) / 2, 60}, kButtonWidth,
                 [form] { form.window().Close(); });
  window->Show();
}

}  // namespace

std::string FieldName(std::string_view caption) {
  return RemoveSpaces(ReplaceAll(caption, "：", ""));
}

Control& Form::AddLabel(std::string_view text, Box box) const {
  return Add({.kind = ControlKind::kLabel, .box = box, .text = text});
}

Control& Form::AddButton(std::string_view text, Point at, int width, EventHandler on_click) const {
  return Add({.kind = ControlKind::kButton,
              .box = {at.x, at.y, width, kLineHeight},
              .text = text,
              .on_action = [on_click](Control&) { on_click(); }});
}

Control& Form::AddCaption(std::string_view text, Point next) const {
  const int right = next.x - 4;
  const int left = std::max(right - TextWidth(text), 0);
  return Add({.kind = ControlKind::kCaption,
              .box = {left, next.y, right - left, kLineHeight},
              .text = text});
}

Control& Form::AddField(std::string_view caption, ControlPlan plan) const {
  AddCaption(caption, {plan.box.x, plan.box.y});
  return Add(std::move(plan));
}

std::vector<Form> Form::AddTabs(Box box, const std::vector<std::string_view>& titles) const {
  std::vector<Form> pages;
  for (Panel* page : panel_.AddTabs(box, titles)) pages.push_back(Form(*this, *page));
  return pages;
}

void Form::ShowMessage(std::string_view text, std::string_view title) const {
  OpenMessageBox(services_, &window_, GbkToUtf16(text), title);
}

std::optional<std::string> Form::TextOrRefuse(const Control& box, std::string_view field) const {
  return TextOrRefuse(box.Entered(), field);
}

std::optional<std::string> Form::TextOrRefuse(const GbkConversion& given,
                                              std::string_view field) const {
  if (given.unconvertible.empty()) return given.text;
  OpenMessageBox(services_, &window_,
                 GbkToUtf16(Join(FieldName(field), "中有无法保存的字符：")) +
                     NameCharacters(given.unconvertible),
                 "提示");
  return std::nullopt;
}

bool Form::Save(const Work& work) const {
  if (Transact(work)) return true;
  ShowMessage(kSaveFailedMessage);
  return false;
}

bool Form::Read(const Work& work) const {
  if (Transact(work)) return true;
  ShowMessage(kReadFailed);
  return false;
}

bool Form::LoadAndShow(const Work& load) const {
  if (!Transact(load)) {
    window_.Close();
    OpenMessageBox(services_, nullptr, GbkToUtf16(kReadFailed), "星河问道");
    return false;
  }
  window_.Show();
  return true;
}

bool Form::Transact(const Work& work) const {
  return services_.store.Transact([&] { work(services_.store); });
}

}  // namespace xinghe
