// Merges one JSON tree into another.
#pragma once

#include "host/json/json_node.h"

namespace xinghe {

// Two objects are merged member by member, at any depth; a member that the target lacks is skipped
// unless `add_missing` is set. Anything else replaces the target, which must then be a member of an
// object. A pair of objects in which nothing is merged ends the merge there, with false.
//
// The source is used up.
bool MergeJsonTrees(JsonNode& source, JsonNode& target, bool add_missing);

}  // namespace xinghe
