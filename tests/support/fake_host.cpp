/*
 * Answers the plugin's requests in place of a host. The context carries the address of Entry,
 * which passes a call on to the newest host of the calling thread; Serve then splits the request,
 * notes it and looks up the reply.
 */
#include "support/fake_host.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/calling_convention.h"
#include "text/join.h"

namespace xinghe {
namespace {

thread_local FakeHost* current_host = nullptr;

const char* XINGHE_STDCALL Entry(const char* request) { return current_host->Serve(request); }

// Byte by byte, as a host may do it.
FakeHost::Fields SplitRequest(std::string_view request) {
  constexpr std::string_view kSeparator = "%@#bee#@%";
  FakeHost::Fields fields;
  for (std::size_t end; (end = request.find(kSeparator)) != request.npos;) {
    // Text without a separator gives one field, so there is always a first field to look up.
    fields.emplace_back(request.substr(0, end));
    request.remove_prefix(end + kSeparator.size());
  }
  fields.emplace_back(request);
  return fields;
}

}  // namespace

FakeHost::FakeHost() : previous_(std::exchange(current_host, this)) {}

// Hosts on one thread must go in the reverse order of their making, or this would bring back a
// destroyed one.
FakeHost::~FakeHost() { current_host = previous_; }

std::string FakeHost::Context() {
  return Join(R"({"api":)", reinterpret_cast<std::uintptr_t>(&Entry),
              R"(,"plugin_id":"p1","msg_id":"m9","event_id":"e7"})");
}

std::vector<FakeHost::Fields> FakeHost::TakeRequests() { return std::exchange(requests_, {}); }

const char* FakeHost::Serve(const char* request) {
  const Fields fields = SplitRequest(request);
  requests_.push_back(fields);
  if (on_request) on_request(fields);
  const auto reply = replies.find(fields[0]);
  // The pointer leads into the map, so it holds only until that reply is changed or removed.
  return reply == replies.end() ? nullptr : reply->second.c_str();
}

}  // namespace xinghe
