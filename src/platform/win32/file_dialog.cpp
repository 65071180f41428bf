#include "platform/win32/file_dialog.h"

#include <commdlg.h>

#include <iterator>
#include <new>

#include "platform/win32/wide_text.h"

namespace xinghe {
namespace {

BOOL CALLBACK CloseIfDialog(HWND window, LPARAM) {
  if (MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

}  // namespace

struct FileDialog::Request {
  OPENFILENAMEW options;
  wchar_t path[1024];
};

FileDialog::FileDialog(HWND parent)
    : request_(static_cast<Request*>(HeapAlloc(GetProcessHeap(), 0, sizeof(Request)))) {
  if (!request_) throw std::bad_alloc();
  *request_ = {.options = {.lStructSize = sizeof(OPENFILENAMEW),
                           .hwndOwner = parent,
                           .lpstrFile = request_->path,
                           .nMaxFile = std::size(request_->path),
                           .Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR}};

  // Pinned, or the dialog's own library could be released along with this one.
  HMODULE library = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"comdlg32.dll", &library);
  const auto body =
      reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(&GetOpenFileNameW));
  thread_ = CreateThread(nullptr, 0, body, &request_->options, 0, nullptr);
}

FileDialog::~FileDialog() {
  if (IsOpen()) {
    // A library that is being released must not wait for a thread, so the request stays with it.
    EnumThreadWindows(GetThreadId(thread_), CloseIfDialog, 0);
  } else {
    HeapFree(GetProcessHeap(), 0, request_);
  }
  if (thread_) CloseHandle(thread_);
}

bool FileDialog::IsOpen() const {
  return thread_ && WaitForSingleObject(thread_, 0) == WAIT_TIMEOUT;
}

std::optional<GbkConversion> FileDialog::ChosenPath() const {
  DWORD is_chosen = FALSE;
  if (!GetExitCodeThread(thread_, &is_chosen) || !is_chosen) return std::nullopt;
  return FromWideExactly(request_->path);
}

}  // namespace xinghe
