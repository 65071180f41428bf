/*
 * Checks what HttpRequest and ResolveRedirect pass to an HTTP client and what they make of its
 * response. The fixture is that client: its Send records each call and returns the prepared
 * response, so no network is needed. Tests set the response, make a request, and then read the
 * recorded call or the result.
 */
#include "host/http/http_request.h"

#include <gmock/gmock.h>

namespace xinghe {
namespace {

using namespace std::literals;
using testing::ElementsAre;

constexpr char kUrl[] = "http://site.test/a";

class HttpRequests : public testing::Test, public HttpClient {
 protected:
  HttpResponse Send(const HttpCall& call) override {
    calls.push_back(call);
    return response;
  }

  HttpCall CallFor(const HttpOptions& options) {
    HttpRequest(*this, kUrl, options);
    // Needs a call to have been recorded, so these helpers do not suit a request that is refused
    // on an empty list.
    return calls.back();
  }

  std::vector<std::string> HeadersFor(const HttpOptions& options) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : CallFor(options).headers) lines.push_back(name + "=" + value);
    return lines;
  }

  std::vector<HttpCall> calls;
  // A sent request gives 200, which tells it apart from the 0 of a refused one.
  HttpResponse response{.status = 200};
};

TEST_F(HttpRequests, DefaultHeadersFillInWhatTheCallersTextDoesNotName) {
  EXPECT_THAT(HeadersFor({}),
              ElementsAre("Accept=*/*", "Referer=http://site.test/a", "Accept-Language=zh-cn",
                          "User-Agent=Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"));
  // Mentioning x-referer is enough to keep the default Referer out. Normalising raises the first
  // letter of each part of a name and leaves the rest, so user-AGENT becomes User-AGENT. The value
  // starts after the first colon and loses its outer blanks, even full-width ones.
  EXPECT_THAT(HeadersFor({.verb = HttpVerb::kPost,
                          .extra_headers = "accept: a-b\r\nx-referer:1\r\nuser-AGENT:　me:2 "}),
              ElementsAre("Accept=a-b", "X-Referer=1", "User-AGENT=me:2", "Accept-Language=zh-cn",
                          "Content-Type=application/x-www-form-urlencoded"));
}

TEST_F(HttpRequests, WhichLinesAreSent) {
  const auto only = [&](std::string_view text, bool normalise_names = true) {
    return HeadersFor(
        {.extra_headers = text, .complete_headers = false, .normalise_names = normalise_names});
  };
  EXPECT_THAT(only(""), ElementsAre());
  // Both lines have the same name, and only the later is sent. The next check shows that
  // keep-alive is not dropped for its own sake.
  EXPECT_THAT(only("connection: keep-alive\r\nConnection: close"), ElementsAre("Connection=close"));
  EXPECT_THAT(only("Connection: keep-alive"), ElementsAre("Connection=keep-alive"));
  EXPECT_THAT(only("no colon\r\n\r\n: no name\r\nx-a: 1", false), ElementsAre("x-a=1"));
}

TEST_F(HttpRequests, VerbBodyAndTimeout) {
  EXPECT_EQ(CallFor({.verb = HttpVerb::kPatch}).verb, "PATCH");
  // Numbers outside the list of verbs fall back to GET.
  EXPECT_EQ(CallFor({.verb = HttpVerb{9}}).verb, "GET");
  EXPECT_EQ(CallFor({.verb = HttpVerb{-1}}).verb, "GET");
  EXPECT_EQ(CallFor({.body_text = "签"}).body, "\xE7\xAD\xBE");
  // Bytes win over text and go out as they are, while text is turned into UTF-8.
  EXPECT_EQ(CallFor({.body_text = "text", .body_bytes = "签"}).body, "签");
  EXPECT_EQ(CallFor({}).timeout, 15s);
  EXPECT_EQ(CallFor({.timeout_seconds = -2}).timeout, 15s);
  EXPECT_EQ(CallFor({.timeout_seconds = 3}).timeout, 3s);
  // -1 means no time limit; 0 and -2 give the usual 15 seconds.
  EXPECT_EQ(CallFor({.timeout_seconds = -1}).timeout, std::nullopt);
}

TEST_F(HttpRequests, CookiesAreSentAndBroughtUpToDate) {
  response.headers = "Set-Cookie: a=3; Path=/\r\nSet-Cookie: b=deleted\r\n\r\n";
  // With no cookies of the caller's to merge into, deleted ones are still listed.
  EXPECT_EQ(HttpRequest(*this, kUrl).cookies, "a=3; b=deleted");

  std::string cookies = "COOKIE:a=1; b=2; c=4";
  EXPECT_EQ(HttpRequest(*this, kUrl, {.cookies = &cookies, .merge_cookies = false}).cookies,
            "a=3; b=deleted");
  EXPECT_THAT(calls.back().headers.front(), testing::FieldsAre("Cookie", "a=1; b=2; c=4"));
  // Without merging, the caller's text only loses its COOKIE: prefix.
  EXPECT_EQ(cookies, "a=1; b=2; c=4");

  EXPECT_EQ(HttpRequest(*this, kUrl, {.cookies = &cookies}).cookies, "a=3; c=4");
  // The merge is written back through the pointer: a is replaced, b is deleted, c is kept.
  EXPECT_EQ(cookies, "a=3; c=4");
}

TEST_F(HttpRequests, NoTextAddsALine) {
  for (const auto url : {"http://site.test/\r\nX: 1"sv, "http://site.test/\n"sv, "http://a\0b"sv}) {
    EXPECT_EQ(HttpRequest(*this, url).status, 0);
  }
  EXPECT_TRUE(calls.empty());

  std::string cookies = "a=1\r\nX: 1";
  // Lines end at \r\n only. A single \n or \r inside a line drops that whole line, and the cookie
  // text with a break is left out too, so only C remains.
  EXPECT_THAT(HeadersFor({.cookies = &cookies,
                          .extra_headers = "A: 1\nX: 1\r\nB\rX: 1\r\nC: 1",
                          .complete_headers = false}),
              ElementsAre("C=1"));
}

TEST_F(HttpRequests, TheProxyLoginIsNoHeaderOfTheRequest) {
  const HttpCall call =
      CallFor({.proxy = {"proxy.test:8080", "user", "secret"}, .complete_headers = false});
  EXPECT_THAT(call.proxy, testing::FieldsAre("proxy.test:8080", "user", "secret"));
  EXPECT_TRUE(call.headers.empty());
}

TEST_F(HttpRequests, OnlyALocationHeaderWithAValueIsARedirect) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Server: s\r\nLocation: http://else.test/ \r\n\r\n", "http://else.test/"},
      {"Content-Location: /no\r\nlocation:\t/relative\r\nLocation: /second\r\n", "/relative"},
      {"Content-Location: /no\r\nX: Location: /no\r\n", kUrl},
      {"Location: \r\nServer: s\r\n", kUrl},
      {"", kUrl},
  };
  for (const auto& [headers, target] : kCases) {
    response.headers = headers;
    EXPECT_EQ(ResolveRedirect(*this, kUrl), target) << headers;
    // The client must not follow redirects itself, or the Location header would never be seen
    // here.
    EXPECT_FALSE(calls.back().follow_redirects);
  }
  // The break and the outer blanks are taken out of the address, and with no Location header the
  // cleaned address is the answer.
  EXPECT_EQ(ResolveRedirect(*this, " http://site.test/\r\na "), kUrl);
}

}  // namespace
}  // namespace xinghe
