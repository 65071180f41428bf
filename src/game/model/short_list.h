// A list of varying length inside a row of a constexpr table, written as {a, b, c}. A
// std::initializer_list member would do, but GCC 12 rejects it there.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

namespace xinghe {

// A list longer than `kCapacity` does not compile.
template <typename T, std::size_t kCapacity>
class ShortList {
 public:
  constexpr ShortList() = default;
  constexpr ShortList(std::initializer_list<T> items) : size_(items.size()) {
    std::copy(items.begin(), items.end(), items_.begin());
  }

  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<T, kCapacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace xinghe
