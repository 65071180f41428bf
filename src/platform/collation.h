// The order in which people expect texts: by the user's locale on Windows, and elsewhere a fixed
// likeness of the Chinese one.
#pragma once

#include <string>

#include "text/gbk.h"

namespace xinghe {

// Negative, 0 or positive as `first` comes before, with or after `second`.
int Collate(const std::u16string& first, const std::u16string& second, LetterCase letter_case);

}  // namespace xinghe
