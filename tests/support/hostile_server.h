#pragma once
// A hostile update server on 127.0.0.1 for tests and the game driver: it serves one
// connection in a thread of its own and stops by itself after its deadline.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace gridlark {

// What the server answers: a normal version text, or one of the hostile answers.
enum class Hostility {
  None,                  // "1.00.19" with its length, then the connection closes
  EndlessPlain,          // a body without a length that never ends
  EndlessChunked,        // chunks of 16 KiB without end
  DeclaredTwoGigabytes,  // a length of 2 GB announced, then an endless body
  DeclaredThenSilent,    // a length of 2 GB announced, a few bytes, then nothing
};

// Serves one connection in a thread of its own with the given hostile answer, and stops by
// itself after `deadline` whatever the client does.
class HostileServer {
 public:
  explicit HostileServer(Hostility hostility, std::chrono::seconds deadline = std::chrono::seconds(20))
      : m_hostility(hostility), m_deadline(deadline) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(m_listener, 1);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~HostileServer() {
    if (m_thread.joinable()) m_thread.join();
    ::close(m_listener);
  }
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  [[nodiscard]] std::string url() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/files/Grilup.txt";
  }
  // Waits for the server to end; true when the client closed the connection before the
  // server's deadline.
  bool client_left_in_time() {
    if (m_thread.joinable()) m_thread.join();
    return m_client_left;
  }

 private:
  void serve() {
    const auto end = std::chrono::steady_clock::now() + m_deadline;
    const auto left_ms = [end] {
      return static_cast<int>(std::max<long>(
          0, std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                 .count()));
    };
    pollfd waiting{m_listener, POLLIN, 0};
    if (::poll(&waiting, 1, left_ms()) != 1) return;
    const int client = ::accept(m_listener, nullptr, nullptr);
    if (client < 0) return;
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, left_ms()) != 1) break;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }

    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    switch (m_hostility) {
      case Hostility::None:
        send_all(client, head + "Content-Length: 7\r\nConnection: close\r\n\r\n1.00.19", left_ms);
        ::close(client);
        return;
      case Hostility::EndlessPlain: head += "Connection: close\r\n\r\n"; break;
      case Hostility::EndlessChunked: head += "Transfer-Encoding: chunked\r\n\r\n"; break;
      case Hostility::DeclaredTwoGigabytes:
      case Hostility::DeclaredThenSilent: head += "Content-Length: 2147483648\r\n\r\n1.00.19"; break;
    }
    const std::string block(16 * 1024, 'v');
    const std::string piece =
        m_hostility == Hostility::EndlessChunked ? "4000\r\n" + block + "\r\n" : block;
    bool open = send_all(client, head, left_ms);
    while (open && left_ms() > 0) {
      if (m_hostility == Hostility::DeclaredThenSilent) {
        pollfd readable{client, POLLIN, 0};
        open = ::poll(&readable, 1, left_ms()) == 0 || ::recv(client, buffer, sizeof buffer, 0) > 0;
      } else {
        open = send_all(client, piece, left_ms);
      }
    }
    m_client_left = !open;
    ::close(client);
  }

  template <typename LeftMs>
  static bool send_all(int socket, const std::string& bytes, const LeftMs& left_ms) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      pollfd writable{socket, POLLOUT, 0};
      if (::poll(&writable, 1, std::min(left_ms(), 100)) != 1) {
        if (left_ms() == 0) return true;
        continue;
      }
      const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  Hostility m_hostility;
  std::chrono::seconds m_deadline;
  int m_listener = -1;
  std::uint16_t m_port = 0;
  std::atomic<bool> m_client_left = false;
  std::thread m_thread;
};

}  // namespace gridlark
