#include "host/http/http_request.h"

#include "host/http/cookies.h"
#include "host/http/header_text.h"
#include "platform/code_pages.h"
#include "text/edit.h"
#include "text/gbk.h"
#include "text/join.h"

namespace xinghe {
namespace {

using namespace std::literals;

// In the order of HttpVerb.
constexpr const char* kVerbs[] = {"GET",    "POST",  "HEAD",    "PUT",  "OPTIONS",
                                  "DELETE", "TRACE", "CONNECT", "PATCH"};

const char* VerbText(HttpVerb verb) {
  const auto index = static_cast<std::size_t>(verb);
  return kVerbs[index < std::size(kVerbs) ? index : 0];
}

std::optional<std::chrono::seconds> Timeout(int seconds) {
  if (seconds == -1) return std::nullopt;
  return seconds < 1 ? 15s : std::chrono::seconds(seconds);
}

// A zero byte would end the text early for the client.
bool FitsOnOneLine(std::string_view text) { return text.find_first_of("\r\n\0"sv) == text.npos; }

std::string HeaderText(std::string_view url, const HttpOptions& options) {
  std::string text(options.extra_headers);
  const auto add_default = [&](std::string_view name, std::string_view value) {
    if (Find(text, name, 0, LetterCase::kIgnored) == kNotFound)
      text += Join("\r\n", name, " ", value);
  };
  if (options.complete_headers) {
    add_default("Accept:", "*/*");
    add_default("Referer:", url);
    add_default("Accept-Language:", "zh-cn");
    add_default("User-Agent:", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)");
    if (options.verb == HttpVerb::kPost) {
      add_default("Content-Type:", "application/x-www-form-urlencoded");
    }
  }
  return options.normalise_names ? NormaliseHeaderNames(text) : text;
}

std::vector<HttpHeader> Headers(std::string_view url, const HttpOptions& options) {
  std::vector<HttpHeader> headers;
  if (options.cookies) headers.push_back({.name = "Cookie", .value = *options.cookies});

  const std::string text = HeaderText(url, options);
  const std::vector<std::string_view> lines = SplitHeaderLines(text);
  for (const std::string_view line : lines) {
    const auto header = ParseHeaderLine(line);
    if (!header) continue;
    // The client keeps connections alive by itself. Only a lone line is taken at its word.
    if (lines.size() > 1 && header->name == "Connection" && header->value == "keep-alive") continue;
    headers.push_back(*header);
  }
  std::erase_if(headers, [](const HttpHeader& header) {
    return header.name.empty() || !FitsOnOneLine(header.name) || !FitsOnOneLine(header.value);
  });
  return headers;
}

HttpResponse Send(HttpClient& client, std::string_view url, const HttpOptions& options) {
  if (!FitsOnOneLine(url)) return {};
  return client.Send({.verb = VerbText(options.verb),
                      .url = std::string(url),
                      .headers = Headers(url, options),
                      .body = options.body_bytes.empty() ? GbkToUtf8(options.body_text)
                                                         : std::string(options.body_bytes),
                      .follow_redirects = !options.no_redirects,
                      .timeout = Timeout(options.timeout_seconds),
                      .proxy = options.proxy});
}

}  // namespace

HttpResult HttpRequest(HttpClient& client, std::string_view url, const HttpOptions& options) {
  if (options.cookies) *options.cookies = ReplaceTextPairs(*options.cookies, {{"Cookie:", ""}});
  HttpResult result{Send(client, url, options)};
  result.cookies = ExtractResponseCookies(result.headers);
  if (options.cookies && options.merge_cookies) {
    result.cookies = *options.cookies = MergeCookies(*options.cookies, result.cookies);
  }
  return result;
}

std::string ResolveRedirect(HttpClient& client, std::string_view url) {
  const std::string headers = HttpRequest(client, url, {.no_redirects = true}).headers;
  std::vector<std::string_view> targets = FindHeaderValues(headers, "Location");
  std::erase_if(targets, [](std::string_view target) { return TrimWhiteSpace(target).empty(); });
  const std::string_view target = targets.empty() ? url : TrimWhiteSpace(targets.front());
  return std::string(TrimBlanks(ReplaceTextPairs(target, {{"\n", ""}, {"\r", ""}})));
}

}  // namespace xinghe
