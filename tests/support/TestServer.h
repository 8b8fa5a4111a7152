/// A real HTTP server on a loopback port of its own, whose replies a test writes and can hold back.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestServer {
public:
    TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer();

    /// "127.0.0.1:port".
    const std::string& host() const { return m_host; }
    std::string url(const std::string& path) const { return "http://" + m_host + path; }

    /// A request for a path that has no reply yet waits for one. Each header ends with "\r\n".
    void reply(const std::string& path, const std::string& body, int status = 200, const std::string& headers = {});
    int requestsFor(const std::string& path) const;

private:
    struct Waiting {
        int connection;
        std::string path;
    };

    void acceptRequests();
    void answerWaiting();

    int m_socket;
    std::string m_host;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_replies;
    std::vector<std::string> m_requests;
    std::vector<Waiting> m_waiting;
    std::thread m_thread;
};
