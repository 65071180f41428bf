#include "platform/win32/control.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace xinghe {
namespace {

struct Look {
  ControlKind kind;
  const wchar_t* class_name;
  DWORD style;
  bool is_sunken = false;
};

constexpr DWORD kOneLine = SS_NOPREFIX | SS_CENTERIMAGE;

// clang-format off
constexpr Look kLooks[] = {
    {.kind = ControlKind::kLabel, .class_name = WC_STATICW, .style = SS_NOPREFIX},
    {.kind = ControlKind::kCaption, .class_name = WC_STATICW, .style = kOneLine | SS_RIGHT},
    {.kind = ControlKind::kCenteredLabel, .class_name = WC_STATICW, .style = kOneLine | SS_CENTER},
    {.kind = ControlKind::kPicture, .class_name = WC_STATICW, .style = SS_OWNERDRAW},
    {.kind = ControlKind::kEdit, .class_name = WC_EDITW,
     .style = WS_TABSTOP | ES_AUTOHSCROLL, .is_sunken = true},
    {.kind = ControlKind::kWrappingEdit, .class_name = WC_EDITW,
     .style = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, .is_sunken = true},
    {.kind = ControlKind::kCheckBox, .class_name = WC_BUTTONW, .style = WS_TABSTOP | BS_AUTOCHECKBOX},
    {.kind = ControlKind::kButton, .class_name = WC_BUTTONW, .style = WS_TABSTOP | BS_PUSHBUTTON},
    {.kind = ControlKind::kListBox, .class_name = WC_LISTBOXW,
     .style = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, .is_sunken = true},
    {.kind = ControlKind::kDropDown, .class_name = WC_COMBOBOXW,
     .style = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {.kind = ControlKind::kGrid, .class_name = WC_LISTVIEWW,
     .style = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
     .is_sunken = true},
};
// clang-format on

constexpr int kDroppedWidth = 240;
constexpr int kDroppedHeight = 360;

HWND CreateControl(HWND panel, int id, const ControlPlan& plan) {
  const Look& look = *std::ranges::find(kLooks, plan.kind, &Look::kind);
  const DWORD style = WS_CHILD | WS_VISIBLE | look.style | (plan.is_digits_only ? ES_NUMBER : 0) |
                      (plan.is_read_only ? ES_READONLY : 0);
  const Box box = plan.box;
  return CreateWindowExW(look.is_sunken ? WS_EX_CLIENTEDGE : 0, look.class_name,
                         ToWide(plan.text).c_str(), style, box.x, box.y, box.width,
                         plan.kind == ControlKind::kDropDown ? kDroppedHeight : box.height, panel,
                         reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

}  // namespace

Win32Control::Win32Control(HWND panel, int id, HFONT font, ControlPlan plan)
    : kind_(plan.kind),
      handle_(CreateControl(panel, id, plan)),
      picture_(std::move(plan.picture)),
      on_action_(std::move(plan.on_action)),
      on_leave_(std::move(plan.on_leave)) {
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font));
  if (IsEdit()) Send(EM_SETLIMITTEXT, plan.max_length);
  if (kind_ == ControlKind::kDropDown) Send(CB_SETDROPPEDWIDTH, kDroppedWidth);
  if (kind_ == ControlKind::kGrid) AddColumns(plan.columns);
}

GbkConversion Win32Control::Entered() const { return FromWideExactly(WindowText()); }

std::string Win32Control::Text() const {
  if (kind_ == ControlKind::kListBox || kind_ == ControlKind::kDropDown) {
    const auto choice = Choice();
    return choice ? entries_.at(*choice) : "";
  }
  return FromWide(WindowText());
}

void Win32Control::SetText(std::string_view text) { SetWindowTextW(handle_, ToWide(text).c_str()); }

void Win32Control::SetWideText(std::u16string_view text) {
  SetWindowTextW(handle_, std::wstring(text.begin(), text.end()).c_str());
}

bool Win32Control::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void Win32Control::SetChecked(bool is_checked) {
  Send(BM_SETCHECK, is_checked ? BST_CHECKED : BST_UNCHECKED);
}

void Win32Control::SetEntries(const std::vector<std::string>& entries) {
  const bool is_list = kind_ == ControlKind::kListBox;
  entries_ = entries;
  if (is_list) Send(WM_SETREDRAW, FALSE);  // It may hold every player.
  Send(is_list ? LB_RESETCONTENT : CB_RESETCONTENT);
  for (const std::string& entry : entries) {
    Send(is_list ? LB_ADDSTRING : CB_ADDSTRING, 0, ToWide(entry).c_str());
  }
  if (is_list) Send(WM_SETREDRAW, TRUE);
  InvalidateRect(handle_, nullptr, TRUE);
}

void Win32Control::SetRows(const std::vector<std::vector<std::string>>& rows) {
  Send(LVM_DELETEALLITEMS);
  for (LVITEMW cell{.mask = LVIF_TEXT}; const std::vector<std::string>& row : rows) {
    for (cell.iSubItem = 0; cell.iSubItem < std::ssize(row); ++cell.iSubItem) {
      std::wstring text = ToWide(row[cell.iSubItem]);
      cell.pszText = text.data();
      Send(cell.iSubItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, &cell);
    }
    ++cell.iItem;
  }
}

std::optional<std::size_t> Win32Control::Choice() const {
  const LRESULT position = kind_ == ControlKind::kGrid
                               ? Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED)
                               : Send(kind_ == ControlKind::kListBox ? LB_GETCURSEL : CB_GETCURSEL);
  if (position < 0) return std::nullopt;
  return position;
}

void Win32Control::Choose(std::size_t position) {
  if (kind_ == ControlKind::kGrid) {
    const LVITEMW chosen{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    Send(LVM_SETITEMSTATE, position, &chosen);
    Send(LVM_ENSUREVISIBLE, position);
  } else {
    Send(kind_ == ControlKind::kListBox ? LB_SETCURSEL : CB_SETCURSEL, position);
  }
}

void Win32Control::SetVisible(bool is_visible) {
  ShowWindow(handle_, is_visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Control::Focus() { SetFocus(handle_); }

bool Win32Control::IsAction(int code) const {
  switch (kind_) {
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
      return code == BN_CLICKED;
    case ControlKind::kListBox:
      return code == LBN_SELCHANGE;
    case ControlKind::kDropDown:
      return code == CBN_SELCHANGE;
    default:
      return false;
  }
}

bool Win32Control::IsLeave(int code) const { return IsEdit() && code == EN_KILLFOCUS; }

bool Win32Control::IsActedOnByEnter() const { return IsEdit() || kind_ == ControlKind::kButton; }

void Win32Control::Act() {
  if (on_action_) on_action_(*this);
}

void Win32Control::Leave() {
  if (on_leave_) on_leave_(*this);
}

void Win32Control::Draw(HDC canvas) const {
  RECT bounds;
  GetClientRect(handle_, &bounds);
  const int saved = SaveDC(canvas);
  IntersectClipRect(canvas, 0, 0, bounds.right, bounds.bottom);
  SelectObject(canvas, GetStockObject(DC_BRUSH));
  SelectObject(canvas, GetStockObject(DC_PEN));
  for (const Shape& shape : picture_) {
    const COLORREF color = RGB(shape.color >> 16, shape.color >> 8, shape.color);
    SetDCBrushColor(canvas, color);
    SetDCPenColor(canvas, color);
    std::vector<POINT> corners;
    for (const Point corner : shape.corners) corners.push_back({corner.x, corner.y});
    Polygon(canvas, corners.data(), corners.size());
  }
  RestoreDC(canvas, saved);
}

bool Win32Control::IsEdit() const {
  return kind_ == ControlKind::kEdit || kind_ == ControlKind::kWrappingEdit;
}

std::wstring Win32Control::WindowText() const {
  std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
  text.resize(GetWindowTextW(handle_, text.data(), text.size()));
  return text;
}

void Win32Control::AddColumns(std::span<const GridColumn> columns) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int position = 0; const GridColumn& column : columns) {
    std::wstring title = ToWide(column.title);
    const LVCOLUMNW added{
        .mask = LVCF_TEXT | LVCF_WIDTH, .cx = column.width, .pszText = title.data()};
    Send(LVM_INSERTCOLUMNW, position++, &added);
  }
}

LRESULT Win32Control::Send(UINT message, WPARAM first, LPARAM second) const {
  return SendMessageW(handle_, message, first, second);
}

LRESULT Win32Control::Send(UINT message, WPARAM first, const void* second) const {
  return Send(message, first, reinterpret_cast<LPARAM>(second));
}

}  // namespace xinghe
