// The JSON record that the host passes with every message and event. It says how to reach the host
// and which message an answer belongs to.
#pragma once

#include <string>
#include <string_view>

#include "platform/calling_convention.h"

namespace xinghe {

// Takes one request text and gives the reply, which stays the host's, or null.
using HostApiEntry = const char*(XINGHE_STDCALL*)(const char* request);

struct EventContext {
  // What is missing or unreadable comes out empty.
  static EventContext Parse(std::string_view json);

  HostApiEntry api = nullptr;
  std::string plugin_id;
  std::string msg_id;
  std::string event_id;
};

}  // namespace xinghe
