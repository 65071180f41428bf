// An HTTP request in one call, with a browser's default headers and cookies kept as text. It blocks
// until the response has come or the time is up. No text can add a line to the request: a URL with
// a line break fails, and a header with one is left out.
#pragma once

#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace xinghe {

enum class HttpVerb { kGet, kPost, kHead, kPut, kOptions, kDelete, kTrace, kConnect, kPatch };

struct HttpOptions {
  HttpVerb verb = HttpVerb::kGet;  // So is any value that names no verb.
  std::string_view body_text;      // Sent as UTF-8.
  std::string_view body_bytes;     // Sent instead, as they are, unless empty.
  // The cookies to send, if any. The text loses any "Cookie:" and, with `merge_cookies`, is brought
  // up to date from the response.
  std::string* cookies = nullptr;
  std::string_view extra_headers;  // See header_text.h.
  bool no_redirects = false;
  HttpProxy proxy;
  int timeout_seconds = 0;  // -1 leaves the client's own time-outs; any other value below 1 is 15.
  bool merge_cookies = true;
  bool complete_headers = true;  // Adds each default header whose name `extra_headers` lacks.
  bool normalise_names = true;
};

// A failed request has status 0, no headers and no body.
struct HttpResult : HttpResponse {
  std::string cookies;  // Those that the response set, or the merged ones.
};

HttpResult HttpRequest(HttpClient& client, std::string_view url, const HttpOptions& options = {});

// Where the URL redirects to, as its Location header says it; or else the URL itself.
std::string ResolveRedirect(HttpClient& client, std::string_view url);

}  // namespace xinghe
