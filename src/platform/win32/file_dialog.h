// The system's open-file dialog, run without waiting for it.
//
// The system's function returns only when the dialog closes, and by then the host may have released
// this library. So that function is itself the body of a thread, with none of our code beneath it.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/code_pages.h"

namespace xinghe {

class FileDialog {
 public:
  explicit FileDialog(HWND parent);
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;
  // Cancels the dialog if it is still open.
  ~FileDialog();

  bool IsOpen() const;
  // Once it is closed: the full path of the chosen file, or nothing if it was cancelled.
  std::optional<GbkConversion> ChosenPath() const;

 private:
  struct Request;

  Request* request_;  // On the process's heap, because the thread may outlive this library.
  HANDLE thread_;
};

}  // namespace xinghe
