// The terminal, or the pipes in its place. Outside it is UTF-8; the texts here are GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xinghe {

bool IsInteractive();
// Where windows open, in words, or nothing where they cannot.
std::optional<std::string> WindowPlace();

// Without its line end; nothing at the end of the input. Open windows keep working meanwhile.
std::optional<std::string> ReadLine();
void Print(std::string_view text);

}  // namespace xinghe
