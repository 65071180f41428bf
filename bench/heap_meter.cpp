/*
 * Replaces the global operator new and delete to keep a running total of the bytes held and its
 * highest value.
 */
#include "bench/heap_meter.h"

#include <malloc.h>

#include <algorithm>
#include <new>
#include <utility>

namespace {

std::size_t in_use = 0;
std::size_t peak = 0;

}  // namespace

void* operator new(std::size_t size) {
  void* block = malloc(size);
  if (!block) throw std::bad_alloc();
  // The usable size can exceed `size`, but delete can look it up again, so the two balance.
  in_use += malloc_usable_size(block);
  peak = std::max(peak, in_use);
  return block;
}

void operator delete(void* block) noexcept {
  in_use -= malloc_usable_size(block);
  free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace xinghe {

std::size_t HeapInUse() { return in_use; }

// The next peak starts from what is still held, not from 0.
std::size_t TakeHeapPeak() { return std::exchange(peak, in_use); }

}  // namespace xinghe
