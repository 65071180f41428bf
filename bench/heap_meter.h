// Counts the bytes that the whole program holds through operator new. It is for one thread.
#pragma once

#include <cstddef>

namespace xinghe {

std::size_t HeapInUse();
// The most that was in use since the last call.
std::size_t TakeHeapPeak();

}  // namespace xinghe
