#include "platform/http_client.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <climits>

#include "platform/win32/wide_text.h"

namespace xinghe {
namespace {

struct HandleCloser {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Thrown by every step, and caught in Send().
struct Failure {};

auto Require(auto result) {
  if (!result) throw Failure{};
  return result;
}

void SetOption(HINTERNET handle, DWORD option, DWORD value) {
  Require(WinHttpSetOption(handle, option, &value, sizeof value));
}

Handle OpenSession(const std::string& proxy) {
  return Handle(Require(
      proxy.empty() ? WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0)
                    : WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NAMED_PROXY, ToWide(proxy).c_str(),
                                  nullptr, 0)));
}

void SetTimeouts(HINTERNET session, std::chrono::milliseconds timeout) {
  const int limit = static_cast<int>(std::min<std::int64_t>(timeout.count(), INT_MAX));
  Require(WinHttpSetTimeouts(session, limit, limit, limit, limit));
  // The wait for the response's headers has a limit of its own.
  SetOption(session, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit);
}

struct Address {
  std::wstring host;
  INTERNET_PORT port;
  std::wstring resource;
  bool is_secure;
};

Address ParseUrl(std::string_view text) {
  const std::wstring url = ToWide(text.substr(0, text.find('#')));
  // Split here, because WinHTTP may lose a query that follows the port directly.
  const std::size_t origin_size =
      std::min(url.find_first_of(L"/?", url.find(L"://") + 3), url.size());
  const std::wstring origin = url.substr(0, origin_size), resource = url.substr(origin_size);
  URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = static_cast<DWORD>(-1)};
  Require(WinHttpCrackUrl(origin.c_str(), 0, 0, &parts));
  return {.host = {parts.lpszHostName, parts.dwHostNameLength},
          .port = parts.nPort,
          .resource = resource.starts_with(L'/') ? resource : L'/' + resource,
          .is_secure = parts.nScheme == INTERNET_SCHEME_HTTPS};
}

// 0 if the response does not have it.
DWORD QueryNumber(HINTERNET request, DWORD what) {
  DWORD number = 0, size = sizeof number;
  WinHttpQueryHeaders(request, what | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &number, &size, nullptr);
  return number;
}

// Sends the request and gives the status of its response.
int Transmit(HINTERNET request, const std::string& body) {
  Require(WinHttpSendRequest(request, nullptr, 0, const_cast<char*>(body.data()), body.size(),
                             body.size(), 0));
  Require(WinHttpReceiveResponse(request, nullptr));
  return static_cast<int>(Require(QueryNumber(request, WINHTTP_QUERY_STATUS_CODE)));
}

// WinHTTP writes the Proxy-Authorization header itself. One that we added would travel through a
// tunnel, or along a redirect, to the server.
int TransmitWithProxyLogin(HINTERNET request, const HttpCall& call) {
  const auto log_in = [&](DWORD scheme) {
    return WinHttpSetCredentials(request, WINHTTP_AUTH_TARGET_PROXY, scheme,
                                 ToWide(call.proxy.user).c_str(),
                                 ToWide(call.proxy.password).c_str(), nullptr);
  };
  log_in(WINHTTP_AUTH_SCHEME_BASIC);
  const int status = Transmit(request, call.body);
  DWORD offered = 0, preferred = 0, target = 0;
  const bool can_try_again = status == HTTP_STATUS_PROXY_AUTH_REQ &&
                             WinHttpQueryAuthSchemes(request, &offered, &preferred, &target) &&
                             log_in(preferred);
  return can_try_again ? Transmit(request, call.body) : status;
}

std::string ReadHeaders(HINTERNET request) {
  DWORD size = 0;  // In bytes.
  WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr);
  std::wstring headers(size / sizeof(wchar_t), L'\0');
  Require(WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, headers.data(),
                              &size, nullptr));
  headers.resize(size / sizeof(wchar_t));
  return FromWide(headers.substr(headers.find(L'\n') + 1));
}

std::string ReadBody(HINTERNET request) {
  std::string body;
  char piece[8192];
  DWORD count = 0;
  do {
    Require(WinHttpReadData(request, piece, sizeof piece, &count));
    body.append(piece, count);
  } while (count > 0);
  return body;
}

HttpResponse Perform(HINTERNET session, const HttpCall& call) {
  const Address address = ParseUrl(call.url);
  const Handle connection(Require(WinHttpConnect(session, address.host.c_str(), address.port, 0)));
  const Handle request(Require(
      WinHttpOpenRequest(connection.get(), ToWide(call.verb).c_str(), address.resource.c_str(),
                         nullptr, nullptr, nullptr, address.is_secure ? WINHTTP_FLAG_SECURE : 0)));
  if (!call.follow_redirects) {
    SetOption(request.get(), WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_REDIRECTS);
  }
  for (const auto& [name, value] : call.headers) {
    // The request goes out without a header that WinHTTP rejects.
    const std::wstring line = ToWide(name) + L": " + ToWide(value);
    WinHttpAddRequestHeaders(request.get(), line.c_str(), line.size(), WINHTTP_ADDREQ_FLAG_ADD);
  }
  const bool logs_in = !call.proxy.server.empty() && !call.proxy.user.empty();
  const int status =
      logs_in ? TransmitWithProxyLogin(request.get(), call) : Transmit(request.get(), call.body);
  HttpResponse response{status, ReadHeaders(request.get()), ReadBody(request.get())};
  // A connection that is closed too early can look like the end of the body.
  const bool has_body =
      call.verb != "HEAD" && status != HTTP_STATUS_NO_CONTENT && status != HTTP_STATUS_NOT_MODIFIED;
  Require(!has_body ||
          response.body.size() >= QueryNumber(request.get(), WINHTTP_QUERY_CONTENT_LENGTH));
  return response;
}

}  // namespace

HttpResponse SystemHttpClient::Send(const HttpCall& call) {
  try {
    if (!session_ || session_proxy_ != call.proxy.server) {
      session_ = OpenSession(call.proxy.server);
      session_proxy_ = call.proxy.server;
    }
    if (call.timeout) SetTimeouts(session_.get(), *call.timeout);
    return Perform(session_.get(), call);
  } catch (const Failure&) {
    return {};
  }
}

}  // namespace xinghe
