// Telling a file that an editor has saved as Unicode from one in GBK. Such a file would read as
// empty or garbled, and the game's GBK lines written into it could then be told from its own by no
// program, so the store refuses it until the owner saves it as ANSI again.
#pragma once

#include <string_view>

namespace xinghe {

// True for a byte-order mark of UTF-8 or UTF-16, and for UTF-8 without one: text that is valid
// UTF-8 throughout and holds at least one CJK ideograph (U+4E00 to U+9FFF). Every file of the game
// has Chinese names in it, so a saved one holds an ideograph; GBK Chinese that happens to be valid
// UTF-8 decodes to Latin, Greek or IPA letters instead, and almost never to an ideograph.
bool IsSavedAsUnicode(std::string_view text);

}  // namespace xinghe
