#include "platform/large_stack.h"

#include <process.h>
#include <windows.h>

namespace xinghe {
namespace {

unsigned WINAPI Run(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

}  // namespace

void RunOnLargeStack(std::size_t stack_bytes, std::function<void()> work) {
  const auto thread = reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, stack_bytes, Run, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
  if (!thread) return;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

}  // namespace xinghe
