// Windows and their controls, as far as the settings need them. Texts are GBK and measures are
// pixels. What the owner types or pastes, and the paths that he chooses, may hold any character:
// those that GBK cannot hold are named instead of being changed.
//
// No call here waits for the user: a dialog returns at once and reports through a handler. The
// host may disable and release the plugin at any moment, so none of our code may be waiting on the
// stack. Handlers run on the thread that made their window, which the host's message loop serves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"

namespace xinghe {

struct Point {
  int x, y;
};

struct Box {
  int x, y, width, height;
};

struct Shape {
  std::uint32_t color;  // 0xRRGGBB.
  std::vector<Point> corners;
};

struct GridColumn {
  std::string_view title;
  int width;
};

class Control;
using ControlHandler = std::function<void(Control&)>;

enum class ControlKind {
  kLabel,          // From the top left, over several lines if need be.
  kCaption,        // One line that ends beside the control that follows it.
  kCenteredLabel,  // One line.
  kEdit,
  kWrappingEdit,  // Shows a long text over several lines. Enter inserts nothing.
  kCheckBox,
  kButton,
  kListBox,
  kDropDown,
  kGrid,
  kPicture,
};

struct ControlPlan {
  ControlKind kind = ControlKind::kEdit;
  Box box;
  std::string_view text;
  int max_length = 0;  // Of what can be typed, in characters; 0 for no limit.
  bool is_digits_only = false;
  bool is_read_only = false;
  std::span<const GridColumn> columns;
  std::vector<Shape> picture;  // From back to front.
  // A button or check box is clicked, an entry is chosen, or Enter is pressed in an edit box.
  ControlHandler on_action;
  // An edit box loses the keyboard focus, other than by its window closing or opening a dialog.
  ControlHandler on_leave;
};

// Lives as long as its Window does. Changing a control runs none of its handlers.
class Control {
 public:
  virtual ~Control() = default;

  // Each of the two reads is for its own kind of control. The test toolkit checks which one is
  // called and fails the test otherwise; the Windows one does not check, and there Text() of an
  // edit box would quietly turn what GBK cannot hold into replacement characters.
  //
  // Of an edit box: what the owner typed or pasted, which may hold characters that GBK cannot.
  virtual GbkConversion Entered() const = 0;
  // Of any other control: the GBK text that SetText() or SetEntries() gave it, or of a list box or
  // drop-down the chosen entry. A text given by SetWideText() is not read back.
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // For a text that GBK may not hold, such as a message that names what it cannot.
  virtual void SetWideText(std::u16string_view text) = 0;
  virtual bool IsChecked() const = 0;
  virtual void SetChecked(bool is_checked) = 0;

  // Both leave nothing chosen: the first in a list box or drop-down, the second in a grid.
  virtual void SetEntries(const std::vector<std::string>& entries) = 0;
  virtual void SetRows(const std::vector<std::vector<std::string>>& rows) = 0;
  virtual std::optional<std::size_t> Choice() const = 0;
  virtual void Choose(std::size_t position) = 0;

  virtual void SetVisible(bool is_visible) = 0;
  virtual void Focus() = 0;
};

// The inside of a window, or one page of a tab control.
class Panel {
 public:
  virtual ~Panel() = default;

  // The Tab key visits controls in the order in which they were added.
  virtual Control& Add(ControlPlan plan) = 0;
  // Gives a page for each title. The first one is shown.
  virtual std::vector<Panel*> AddTabs(Box box, const std::vector<std::string_view>& titles) = 0;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual Panel& inside() = 0;

  // Shows the window, in front of the others. Any thread may call this.
  virtual void Show() = 0;
  // Draws it now, for a handler that keeps the thread busy.
  virtual void Repaint() = 0;
  // Closes its dialogs too.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Opens the system's open-file dialog. `on_chosen` gets the full path, unless it is cancelled.
  virtual void BrowseForFile(std::function<void(const GbkConversion&)> on_chosen) = 0;

  // Makes an object that lives as long as the window, such as the one that its handlers call.
  template <typename Part, typename... Arguments>
  Part& Own(Arguments&&... arguments) {
    const auto part = std::make_shared<Part>(std::forward<Arguments>(arguments)...);
    parts_.push_back(part);
    return *part;
  }

 private:
  std::vector<std::shared_ptr<void>> parts_;
};

// What a window's size allows for its frame and title bar. The rest is its inside, which stays the
// same where the system's frame is another size.
inline constexpr int kFrameWidth = 4;
inline constexpr int kFrameHeight = 29;

struct WindowPlan {
  std::string_view title;
  int width;
  int height;
  Point offset = {0, 0};  // From the middle of its parent, or else of the screen.
  // Makes it a modal dialog: the parent takes no input until it closes, and outlives it.
  Window* parent = nullptr;
};

// An open window is kept alive by the toolkit, and a closed one until its last handler returns.
class WindowToolkit {
 public:
  virtual ~WindowToolkit() = default;

  // Hidden until it is shown.
  virtual std::shared_ptr<Window> Create(const WindowPlan& plan) = 0;
  // The newest first. Any thread may call this.
  virtual void CloseAll() = 0;
};

// Null on a system that shows no windows.
std::shared_ptr<WindowToolkit> CreateSystemToolkit();

}  // namespace xinghe
