/*
 * Serves HTTP on a thread of its own: Run waits for a connection, and Serve collects one request,
 * notes it and sends what the handler makes of it. The constructor listens before it starts the
 * thread, so a client can connect as soon as it returns. The destructor raises a flag that the
 * loop reads between connections, and waits for the thread before it closes the listener that the
 * thread uses.
 */
#include "windows/loopback_server.h"

#include <mutex>
#include <stdexcept>

#include "text/gbk.h"
#include "text/join.h"
#include "text/numbers.h"

namespace xinghe {
namespace {

bool BecomesReadable(SOCKET socket, timeval patience) {
  fd_set sockets{.fd_count = 1, .fd_array = {socket}};
  return select(0, &sockets, nullptr, nullptr, &patience) > 0;
}

bool IsComplete(std::string_view request) {
  const auto parts = SplitAtFirst(request, "\r\n\r\n");
  return parts &&
         std::ssize(parts->after) >= ToInt64(TextBetween(request, "Content-Length:", "\r"));
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  WSADATA ignored;
  WSAStartup(MAKEWORD(2, 2), &ignored);
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET};
  // The port stays zero, so bind picks a free one, and getsockname writes it back for the address
  // below.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  int size = sizeof address;
  if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
      getsockname(listener_, generic, &size)) {
    throw std::runtime_error("cannot listen");
  }
  address_ = Join("127.0.0.1:", ntohs(address.sin_port));
  thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

LoopbackServer::~LoopbackServer() {
  is_stopping_ = true;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  closesocket(listener_);
  WSACleanup();
}

std::vector<std::string> LoopbackServer::Requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

DWORD WINAPI LoopbackServer::Run(void* server) {
  auto& self = *static_cast<LoopbackServer*>(server);
  while (!self.is_stopping_) {
    // The wait ends after 20 ms, which bounds how long an idle thread keeps the destructor
    // waiting.
    if (!BecomesReadable(self.listener_, {.tv_usec = 20'000})) continue;
    const SOCKET connection = accept(self.listener_, nullptr, nullptr);
    self.Serve(connection);
    closesocket(connection);
  }
  return 0;
}

void LoopbackServer::Serve(SOCKET connection) {
  std::string request;
  while (!IsComplete(request)) {
    char piece[4096];
    if (!BecomesReadable(connection, {.tv_sec = 60})) return;
    const int count = recv(connection, piece, sizeof piece, 0);
    if (count <= 0) return;
    request.append(piece, count);
  }
  {
    // The lock ends before the handler runs, so a handler may itself call Requests().
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }

  const Reply reply = handler_(request);
  // A hang-up makes the socket readable as well, so it ends the delay.
  if (reply.delay_seconds > 0 && BecomesReadable(connection, {.tv_sec = reply.delay_seconds}))
    return;
  const std::string response =
      Join("HTTP/1.1 ", reply.status, " Status\r\nConnection: close\r\nContent-Length: ",
           reply.body.size() + reply.missing_bytes, "\r\n", reply.headers, "\r\n", reply.body);
  send(connection, response.data(), response.size(), 0);
}

}  // namespace xinghe
