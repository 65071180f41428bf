/*
 * Sends requests through the real HTTP client to servers on this machine, and checks both the
 * result and the raw text that the server received. ServeSite chooses the site's reply by the path
 * alone, and any path it does not know gets a 404. The proxy test adds a second server that
 * demands a login.
 */
#include <gmock/gmock.h>

#include "host/http/encodings.h"
#include "host/http/http_request.h"
#include "text/gbk.h"
#include "windows/loopback_server.h"

namespace xinghe {
namespace {

using namespace std::literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Reply = LoopbackServer::Reply;

Reply ServeSite(const std::string& request) {
  const std::string_view path = TextBetween(request, " ", " ");
  // Content-Location comes first and contains the other name, so a careless search would give /no.
  if (path == "/old")
    return {.status = 302, .headers = "Content-Location: /no\r\nLocation: /new\r\n"};
  if (path == "/login") return {.headers = "Set-Cookie: a=3; Path=/\r\nSet-Cookie: b=deleted\r\n"};
  if (path == "/large") return {.body = std::string(100'000, '\0')};
  if (path == "/cut") return {.body = "half", .missing_bytes = 4};
  if (path == "/slow") return {.body = "late", .delay_seconds = 14};
  if (path == "/new") return {.body = "new"};
  return {.status = 404, .headers = "X-Reply: 1\r\n", .body = "none"};
}

class RealHttp : public testing::Test {
 protected:
  // Each test has its own server, so its list of requests starts empty. The client is declared
  // later and therefore destroyed first.
  LoopbackServer site{ServeSite};
  SystemHttpClient client;
};

TEST_F(RealHttp, SendsHeadersAndGivesStatusHeadersAndBody) {
  const std::string url = site.Url("/a?b=1#fragment");
  const HttpResult result = HttpRequest(client, url, {.extra_headers = "x-tag: 1\r\nx-tag: 2"});
  EXPECT_EQ(result.status, 404);
  EXPECT_THAT(result.headers, AllOf(HasSubstr("X-Reply: 1\r\n"), Not(HasSubstr("HTTP/"))));
  EXPECT_EQ(result.body, "none");
  // The fragment stays out of the request line but is kept in the Referer. The repeated header is
  // sent twice, not merged or overwritten.
  EXPECT_THAT(
      site.Requests(),
      ElementsAre(AllOf(StartsWith("GET /a?b=1 HTTP/1.1\r\n"), HasSubstr("\r\nX-Tag: 1\r\n"),
                        HasSubstr("\r\nX-Tag: 2\r\n"), HasSubstr("\r\nReferer: " + url + "\r\n"),
                        HasSubstr("\r\nUser-Agent: Mozilla/4.0 (compatible;"))));

  // Without a path, a slash is sent in its place, also in front of a query.
  HttpRequest(client, site.Url(""));
  EXPECT_THAT(site.Requests().back(), StartsWith("GET / HTTP/1.1\r\n"));
  HttpRequest(client, site.Url("?b=1"));
  EXPECT_THAT(site.Requests().back(), StartsWith("GET /?b=1 HTTP/1.1\r\n"));
}

TEST_F(RealHttp, BodiesAreBytes) {
  const HttpResult result =
      HttpRequest(client, site.Url("/large"), {.verb = HttpVerb::kPost, .body_bytes = "a\0\xFF"sv});
  // Compared inside EXPECT_TRUE, so that a failure does not print 100,000 bytes.
  EXPECT_TRUE(result.body == std::string(100'000, '\0'));
  EXPECT_THAT(site.Requests(), ElementsAre(AllOf(StartsWith("POST /large "),
                                                 testing::EndsWith("\r\n\r\na\0\xFF"s))));
  // A response to HEAD has no body, so the bytes that /cut leaves out do not make it fail.
  EXPECT_EQ(HttpRequest(client, site.Url("/cut"), {.verb = HttpVerb::kHead}).status, 200);
}

TEST_F(RealHttp, CookiesGoBothWays) {
  std::string cookies = "a=1; b=2; c=4";
  HttpRequest(client, site.Url("/login"), {.cookies = &cookies});
  EXPECT_THAT(site.Requests(), ElementsAre(HasSubstr("\r\nCookie: a=1; b=2; c=4\r\n")));
  // The reply replaces a and removes b by the value deleted, while c, which it does not mention,
  // stays.
  EXPECT_EQ(cookies, "a=3; c=4");
}

TEST_F(RealHttp, ARedirectIsFollowedOrResolved) {
  // The Location comes back as the server wrote it, and the single request shows that it was not
  // followed.
  EXPECT_EQ(ResolveRedirect(client, site.Url("/old")), "/new");
  EXPECT_EQ(site.Requests().size(), 1u);
  EXPECT_EQ(HttpRequest(client, site.Url("/old")).body, "new");
  // An address that does not redirect resolves to itself.
  EXPECT_EQ(ResolveRedirect(client, site.Url("/new")), site.Url("/new"));
}

TEST_F(RealHttp, AFailureGivesNothingOfAnEarlierResponse) {
  const std::pair<std::string, int> kUrlsAndTimeouts[] = {
      {"no url", 0}, {"http://127.0.0.1:1/", 0}, {site.Url("/cut"), 0}, {site.Url("/slow"), 1}};
  for (const auto& [url, timeout] : kUrlsAndTimeouts) {
    // A good response comes first each time, so that anything left over from it would show in the
    // failed result.
    ASSERT_EQ(HttpRequest(client, site.Url("/new")).body, "new");
    const HttpResult result = HttpRequest(client, url, {.timeout_seconds = timeout});
    EXPECT_EQ(result.status, 0) << url;
    EXPECT_EQ(result.headers + result.body, "") << url;
  }
}

TEST_F(RealHttp, TheProxyLoginGoesToTheProxyOnly) {
  const std::string login = Base64Encode("user:secret");
  LoopbackServer proxy([&](const std::string& request) -> Reply {
    if (!Contains(request, "\r\nProxy-Authorization: Basic " + login + "\r\n")) {
      return {.status = 407, .headers = "Proxy-Authenticate: Basic realm=\"proxy\"\r\n"};
    }
    // Once the proxy has accepted its login, the site asks for one. The client must then give up
    // with 401 and not offer the proxy's.
    return {.status = 401, .headers = "WWW-Authenticate: Basic realm=\"site\"\r\n"};
  });
  // Only the proxy would have to look this name up.
  constexpr char kUrl[] = "http://site.invalid/page";
  EXPECT_EQ(HttpRequest(client, kUrl, {.proxy = {proxy.address(), "user", "wrong"}}).status, 407);
  EXPECT_EQ(HttpRequest(client, kUrl, {.proxy = {proxy.address(), "user", "secret"}}).status, 401);
  // The line break in front keeps Proxy-Authorization from matching.
  EXPECT_THAT(proxy.Requests(), Each(AllOf(StartsWith("GET http://site.invalid"),
                                           Not(HasSubstr("\nAuthorization")))));

  // An empty proxy address means a direct request, in which the login must not appear.
  HttpRequest(client, site.Url("/new"), {.proxy = {"", "user", "secret"}});
  EXPECT_THAT(site.Requests(), ElementsAre(Not(HasSubstr(login))));
}

}  // namespace
}  // namespace xinghe
