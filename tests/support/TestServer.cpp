/*
 * Accepts connections on a thread of its own, notes the path each one asks for, and answers once a
 * reply for that path exists. A new request and a new reply both end in the same matching step, so
 * either may come first. The replies, the request log and the held connections are shared between
 * that thread and the test, under one mutex.
 */
#include "tests/support/TestServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/Text.h"

namespace {

std::string readRequestedPath(int connection) {
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers, and never reads a body. If
    // the client hangs up early, the path may come out empty.
    for (char byte = 0; !request.ends_with("\r\n\r\n") && ::read(connection, &byte, 1) == 1;) request += byte;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

TestServer::TestServer() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (::bind(m_socket, generic, length) || ::listen(m_socket, SOMAXCONN) || ::getsockname(m_socket, generic, &length))
        throw std::runtime_error("cannot listen on a loopback port");
    // The port was left at 0, so the system chose a free one, and getsockname has just written it
    // back into the address.
    m_host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Starts last, when the socket listens.
    m_thread = std::thread([this] { acceptRequests(); });
}

TestServer::~TestServer() {
    ::shutdown(m_socket, SHUT_RDWR);
    // The shutdown makes the blocked accept fail, which ends the loop. The socket is closed only
    // after the join, so the thread cannot meet a reused descriptor.
    m_thread.join();
    ::close(m_socket);
    for (const Waiting& waiting : m_waiting) ::close(waiting.connection);
}

void TestServer::reply(const std::string& path, const std::string& body, int status, const std::string& headers) {
    const std::scoped_lock lock(m_mutex);
    // A second reply for the same path replaces the first for requests still to come.
    m_replies[path] =
        engine::format("HTTP/1.1 %d Test\r\nConnection: close\r\nContent-Length: %zu\r\n", status, body.size()) +
        headers + "\r\n" + body;
    answerWaiting();
}

int TestServer::requestsFor(const std::string& path) const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::count(m_requests.begin(), m_requests.end(), path));
}

void TestServer::acceptRequests() {
    for (int connection = 0; (connection = ::accept(m_socket, nullptr, nullptr)) >= 0;) {
        const std::string path = readRequestedPath(connection);
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(path);
        m_waiting.push_back({connection, path});
        answerWaiting();
    }
}

// The caller must hold m_mutex. Replies stay in the map after use, so one reply serves any number
// of requests.
void TestServer::answerWaiting() {
    std::erase_if(m_waiting, [this](const Waiting& waiting) {
        const auto reply = m_replies.find(waiting.path);
        if (reply == m_replies.end()) return false;
        ::send(waiting.connection, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
        ::close(waiting.connection);
        return true;
    });
}
