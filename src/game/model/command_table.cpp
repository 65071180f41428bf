/*
 * Rows are tried in table order, and the first whose word and form both fit ends the search.
 * Within a row the page comes before `alone`, then `with_text`, then `with_fields`.
 */
#include "game/model/command_table.h"

#include <functional>

#include "game/model/lookup.h"

namespace xinghe {

void RunCommandTable(Command& command, std::span<const CommandRow> table) {
  for (const CommandRow& row : table) {
    const auto text = TextAfterPrefix(command.message(), row.word);
    if (!text || (!row.only.empty() && !Includes(row.only, *text))) continue;

    const auto run = [&](auto function, const auto&... arguments) {
      // A guard that refuses has answered already. The caller still returns, so no later row runs.
      if (!row.guard || !row.guard(command)) std::invoke(function, command, arguments...);
    };
    if (!row.page.empty() && text->empty()) return run(&Command::Reply, row.page);
    if (row.alone && text->empty()) return run(row.alone);
    if (row.with_text) return run(row.with_text, *text);
    if (const auto fields = SplitFields(*text); fields && row.with_fields) {
      return run(row.with_fields, *fields);
    }
  }
}

}  // namespace xinghe
