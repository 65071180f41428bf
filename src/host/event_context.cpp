#include "host/event_context.h"

#include <cstdint>

#include "host/json/json_document.h"
#include "text/numbers.h"

namespace xinghe {

EventContext EventContext::Parse(std::string_view json) {
  JsonDocument record;
  record.Parse(json);
  // Cutting to the width of a pointer reads a high address alike, written with or without a sign.
  const auto address = static_cast<std::uintptr_t>(ToInt64(record.GetText("api")));
  return {.api = reinterpret_cast<HostApiEntry>(address),
          .plugin_id = record.GetText("plugin_id"),
          .msg_id = record.GetText("msg_id"),
          .event_id = record.GetText("event_id")};
}

}  // namespace xinghe
