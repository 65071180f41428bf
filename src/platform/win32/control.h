// A Control as one of Windows' common controls.
#pragma once

#include <windows.h>

#include "platform/window_toolkit.h"

namespace xinghe {

// Its window belongs to the panel, and goes with it.
class Win32Control final : public Control {
 public:
  Win32Control(HWND panel, int id, HFONT font, ControlPlan plan);

  GbkConversion Entered() const override;
  std::string Text() const override;
  void SetText(std::string_view text) override;
  void SetWideText(std::u16string_view text) override;
  bool IsChecked() const override;
  void SetChecked(bool is_checked) override;
  void SetEntries(const std::vector<std::string>& entries) override;
  void SetRows(const std::vector<std::vector<std::string>>& rows) override;
  std::optional<std::size_t> Choice() const override;
  void Choose(std::size_t position) override;
  void SetVisible(bool is_visible) override;
  void Focus() override;

  // What a notification code from this control means.
  bool IsAction(int code) const;
  bool IsLeave(int code) const;
  bool IsActedOnByEnter() const;

  void Act();
  void Leave();
  void Draw(HDC canvas) const;

 private:
  bool IsEdit() const;
  std::wstring WindowText() const;
  void AddColumns(std::span<const GridColumn> columns);
  LRESULT Send(UINT message, WPARAM first = 0, LPARAM second = 0) const;
  LRESULT Send(UINT message, WPARAM first, const void* second) const;

  ControlKind kind_;
  HWND handle_;
  std::vector<Shape> picture_;
  std::vector<std::string> entries_;
  ControlHandler on_action_;
  ControlHandler on_leave_;
};

}  // namespace xinghe
