// One blocking HTTP exchange. Texts are GBK; bodies are bytes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xinghe {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpProxy {
  std::string server;  // Empty for a direct connection.
  // Shown to the proxy only, never to the server behind it. No user means no login.
  std::string user;
  std::string password;
};

struct HttpCall {
  std::string verb;
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  bool follow_redirects = true;
  // For each of resolving, connecting, sending and receiving. Without it the client's own stay.
  std::optional<std::chrono::seconds> timeout;
  HttpProxy proxy;
};

struct HttpResponse {
  int status = 0;
  std::string headers;  // Lines that end in CR LF, without the status line.
  std::string body;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // A failure at any point gives the empty response, with status 0.
  virtual HttpResponse Send(const HttpCall& call) = 0;
};

// Windows only. It checks certificates as the system does. Its connections, cookies and time-outs
// last from one call to the next, as long as the proxy stays the same.
class SystemHttpClient final : public HttpClient {
 public:
  HttpResponse Send(const HttpCall& call) override;

 private:
  std::shared_ptr<void> session_;
  std::string session_proxy_;
};

}  // namespace xinghe
