/*
 * Runs a one-thread HTTP server on loopback. The constructor listens on a port and starts `Serve`,
 * which takes connections one after another, logs each request and answers it with the oldest
 * queued bytes. The queue and the log are shared with the test's thread under `mutex_`. A response
 * has to be queued before its request arrives, because a request that finds the queue empty is not
 * answered later.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/base/text.h"

namespace veyloran {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Without a "Content-Length: " spelled just so, the body counts as empty. With the blank line at
// 50 and a length of 5, a request is whole from 50 + 4 + 5 = 59 bytes on.
bool IsWhole(std::string_view request) {
  const size_t head = request.find(kEndOfHead);
  if (head == std::string_view::npos) return false;
  const auto pieces = Split(request.substr(0, head), "Content-Length: ");
  const int length = pieces.size() > 1 ? ParseInt(Words(pieces[1])[0]).value() : 0;
  return request.size() >= head + kEndOfHead.size() + length;
}

std::string ReadRequest(int connection) {
  std::string request;
  std::array<char, 4096> block;
  while (!IsWhole(request)) {
    const ssize_t count = read(connection, block.data(), block.size());
    if (count <= 0) break;
    request.append(block.data(), count);
  }
  return request;
}

}  // namespace

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the kernel picks a free one, which `getsockname` then writes back into
  // `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  thread_ = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
  // Makes the blocked `accept4` fail, which ends the loop of `Serve`. The descriptor is closed
  // only after the join, as the thread uses it until then.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

Settings ScriptedServer::settings() const {
  Settings settings;
  settings.Set("backend.url", url_);
  settings.Set("download.url", url_);
  return settings;
}

void ScriptedServer::QueueBytes(std::string bytes) {
  const std::scoped_lock lock(mutex_);
  responses_.push_back(std::move(bytes));
}

void ScriptedServer::QueueBody(std::string_view body) {
  QueueBytes(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
}

void ScriptedServer::QueueReply(std::string_view fields) { QueueBody(nlohmann::json{{"n0", fields}}.dump()); }

std::vector<std::string> ScriptedServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

std::vector<std::string> ScriptedServer::commands() const {
  std::vector<std::string> commands;
  for (const std::string& request : requests()) {
    if (!request.starts_with("POST")) continue;
    // The text starts with the blank line itself, which the JSON parser skips as whitespace.
    commands.push_back(nlohmann::json::parse(request.substr(request.find(kEndOfHead))).at("Send"));
  }
  return commands;
}

void ScriptedServer::Serve() {
  std::vector<int> unanswered;
  for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    std::string request = ReadRequest(connection);
    // Taken only after the read, so that a slow client does not block the test's calls.
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    if (responses_.empty()) {
      unanswered.push_back(connection);
      continue;
    }
    send(connection, responses_.front().data(), responses_.front().size(), MSG_NOSIGNAL);
    responses_.pop_front();
    close(connection);
  }
  for (const int connection : unanswered) close(connection);
}

}  // namespace veyloran
