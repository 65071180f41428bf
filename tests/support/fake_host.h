// Stands in for the host: it hands out a context that leads to it and notes the requests that come.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace xinghe {

// Serves the thread that made it, until it is destroyed or that thread makes another.
class FakeHost {
 public:
  using Fields = std::vector<std::string>;

  FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;
  ~FakeHost();

  // With the plugin id p1, the message id m9 and the event id e7.
  static std::string Context();

  // The requests since the last call, each split at every separator.
  std::vector<Fields> TakeRequests();

  // By request number. Any other request is answered with null.
  std::map<std::string, std::string> replies = {{"31", "BOT"}, {"48", "1"}};
  // Runs inside each request.
  std::function<void(const Fields&)> on_request;

  const char* Serve(const char* request);

 private:
  FakeHost* previous_;
  std::vector<Fields> requests_;
};

}  // namespace xinghe
