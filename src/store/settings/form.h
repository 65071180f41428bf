// A panel of a settings window, with what its handlers need: the store, and message boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/window_toolkit.h"
#include "store/game_store.h"

namespace xinghe {

struct SettingsServices {
  WindowToolkit& toolkit;
  GameStore& store;
  Clock& clock;
};

using EventHandler = std::function<void()>;

inline constexpr std::string_view kSaveFailedMessage = "保存失败";

// Of an edit box, a button, a check box or a line of text.
inline constexpr int kLineHeight = 22;

// How a message names a box: as its caption, without spaces and colon ("资  质：" is 资质).
std::string FieldName(std::string_view caption);

// A handle, cheap to copy and valid as long as its window.
class Form {
 public:
  using Work = std::function<void(GameStore&)>;

  // The inside of `window`.
  Form(SettingsServices services, Window& window)
      : services_(services), window_(window), panel_(window.inside()) {}

  const SettingsServices& services() const { return services_; }
  Window& window() const { return window_; }

  Control& Add(ControlPlan plan) const { return panel_.Add(std::move(plan)); }
  Control& AddLabel(std::string_view text, Box box) const;
  Control& AddButton(std::string_view text, Point at, int width, EventHandler on_click) const;
  // To the left of the control that is added next, at `next`.
  Control& AddCaption(std::string_view text, Point next) const;
  // A control with its caption.
  Control& AddField(std::string_view caption, ControlPlan plan) const;
  std::vector<Form> AddTabs(Box box, const std::vector<std::string_view>& titles) const;

  // Returns at once; the window takes no input until the message is dismissed.
  void ShowMessage(std::string_view text, std::string_view title = "提示") const;

  // What the owner gave in an edit box. If GBK cannot hold some of its characters, which no file
  // can hold then, it refuses instead: it gives nothing, and shows a message box that names them.
  // `field` is the box's caption, or else its name.
  std::optional<std::string> TextOrRefuse(const Control& box, std::string_view field) const;
  // The same for a text from elsewhere, such as a chosen path.
  std::optional<std::string> TextOrRefuse(const GbkConversion& given, std::string_view field) const;

  // Each runs one unit of work, and tells the owner if it fails.
  bool Save(const Work& work) const;
  bool Read(const Work& work) const;
  // Fills a new window and shows it. If that fails the window is closed, because its empty boxes
  // would be saved over the real settings.
  bool LoadAndShow(const Work& load) const;

 private:
  Form(const Form& outer, Panel& page)
      : services_(outer.services_), window_(outer.window_), panel_(page) {}

  bool Transact(const Work& work) const;

  SettingsServices services_;
  Window& window_;
  Panel& panel_;
};

}  // namespace xinghe
