// Room for deep recursion, which the host's own threads do not have.
#pragma once

#include <cstddef>
#include <functional>

namespace xinghe {

// Runs `work`, which must not throw, on a thread with a stack of that size, and waits for it. Does
// nothing if there is no such thread to be had.
void RunOnLargeStack(std::size_t stack_bytes, std::function<void()> work);

}  // namespace xinghe
