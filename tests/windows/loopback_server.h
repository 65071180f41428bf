// An HTTP server on 127.0.0.1 for one test. It serves one request to a connection, on a thread of
// its own.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/mutex.h"

namespace xinghe {

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string headers;  // Each line with its CR LF.
    std::string body;
    std::size_t missing_bytes = 0;  // Announced, but never sent.
    int delay_seconds = 0;          // Cut short when the client hangs up.
  };
  // Is given the whole request as it came.
  using Handler = std::function<Reply(const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // As in 127.0.0.1:4711.
  const std::string& address() const { return address_; }
  std::string Url(const std::string& path) const { return "http://" + address_ + path; }
  // A request is noted before it is answered.
  std::vector<std::string> Requests();

 private:
  static DWORD WINAPI Run(void* server);
  void Serve(SOCKET connection);

  Handler handler_;
  SOCKET listener_;
  std::string address_;
  HANDLE thread_;
  std::atomic<bool> is_stopping_ = false;
  Mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace xinghe
