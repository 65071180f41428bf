/*
 * The listing walks the catalogue and looks up each name in the bag, so anything held outside that
 * catalogue is not shown.
 */
#include "game/model/holdings.h"

#include <vector>

#include "game/model/catalogue.h"
#include "text/join.h"

namespace xinghe {

std::string ListCatalogueHoldings(const Player& player, Section catalogue) {
  const Inventory inventory = player.inventory();
  std::vector<std::string> lines;
  for (const std::string& name : Catalogue(player.store()).Names(catalogue)) {
    const Number count = inventory.Count(name);
    // Numbers follow the lines written, not the catalogue: holding its first and third entries
    // gives 1 and 2.
    if (count > 0) lines.push_back(Join(lines.size() + 1, ".[", name, "]*", count));
  }
  return JoinWith("\r\n", lines);
}

}  // namespace xinghe
