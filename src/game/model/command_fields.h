// The fields of a typed command, as in 转账10001*500. Their separator is "*" if the text has one
// anywhere, and otherwise the full-width "＊".
#pragma once

#include <optional>
#include <string_view>

#include "text/gbk.h"

namespace xinghe {

struct CommandFields {
  std::string_view first;
  std::string_view rest;       // All that follows the first separator.
  std::string_view separator;  // For splitting `rest` further.
};

// Nothing if `text` has neither separator.
inline std::optional<CommandFields> SplitFields(std::string_view text) {
  for (const std::string_view separator : {"*", "＊"}) {
    if (const auto halves = SplitAtFirst(text, separator)) {
      return CommandFields{halves->before, halves->after, separator};
    }
  }
  return std::nullopt;
}

}  // namespace xinghe
