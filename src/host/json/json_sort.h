// Sorts the items of a JSON array or the members of an object.
#pragma once

#include <functional>

#include "host/json/json_node.h"

namespace xinghe {

// A quicksort of our own, so that equal entries end in the same order with every standard library
// and a comparison that contradicts itself does no harm. `compare` is positive when its first node
// belongs after its second.
void SortJsonChildren(JsonNode& node, const std::function<int(JsonNode&, JsonNode&)>& compare);

}  // namespace xinghe
