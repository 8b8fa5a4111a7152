// The loopback server when another program listens on its port in the moment between its bind and its own listen, as
// a second game that starts at the same time does; and the thread that starts it, when that happens on every port, as
// a thread of the Java layer that an exception ends, and the thread that serves, when a request meets a fault. Each
// case plays in a new run of this program, with a JVM of its own.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ZTKit/Platform/ZTServers.h"
#include "desktop/JavaLayer.h"
#include "engine/services/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/JavaEnvironment.h"

using namespace engine;

namespace {

constexpr int kUsualPort = 24865;
constexpr std::chrono::seconds kPatience{10};
/// The name of the thread that starts the server, as the system keeps it.
constexpr std::string_view kServerStart = "Loopback server";

/// The listens of this program that another gets in ahead of, on the same port.
enum class Rival { None, OnTheUsualPort, OnEveryPort };
std::atomic<Rival> rival = Rival::None;
/// Its socket on the usual port, once it listens there.
std::atomic<int> rivalOnTheUsualPort = -1;

using Listen = int (*)(int, int);

Listen realListen() {
    static const auto real = reinterpret_cast<Listen>(::dlsym(RTLD_NEXT, "listen"));
    return real;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

/// A socket that listens on the loopback port, as a game's server does; -1 when the port cannot be had. It shares the
/// address, as a server socket does, and so can be bound beside one that does not listen.
int listenOn(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        realListen()(socket, 1) == 0)
        return socket;
    ::close(socket);
    return -1;
}

/// Whether a thread whose name begins with the text runs in this process.
bool threadRuns(std::string_view name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string running;
        std::getline(std::ifstream(task.path() / "comm"), running);
        if (running.starts_with(name)) return true;
    }
    return false;
}

/// Gives this process a network of its own, in which nothing else holds the usual port.
bool ownNetwork() {
    if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    // Its loopback interface starts down.
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    const bool up = ::ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    ::close(control);
    return up;
}

/// Asked of a child that ends at once, as the case's own run needs the network before its JVM starts.
bool machineGivesNetworksOfTheirOwn() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(ownNetwork() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The warnings of the log, which any thread may write.
class Warnings {
public:
    Warnings()
        : m_listener([this](LogLevel level, std::string_view line) {
              if (level != LogLevel::Warning) return;
              const std::scoped_lock lock(m_mutex);
              m_lines.emplace_back(line);
              m_added.notify_all();
          }) {}

    /// The first line to hold the text; empty when none has come in time.
    std::string waitFor(std::string_view text) const {
        std::unique_lock lock(m_mutex);
        std::string found;
        m_added.wait_for(lock, kPatience, [&] {
            const auto held = std::ranges::find_if(
                m_lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
            if (held != m_lines.end()) found = *held;
            return held != m_lines.end();
        });
        return found;
    }

    std::vector<std::string> lines() const {
        const std::scoped_lock lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::vector<std::string> m_lines;
    // Last, so that it hears nothing before the rest is made, nor after it is gone.
    LogListener m_listener;
};

/// Puts another device in the run's place and returns the one that was there; null when there is no run.
jobject swapDevice(jobject another) {
    JNIEnv* env = javaEnvironment();
    const jclass host = env ? env->FindClass("com/zentar/Lumentide/Host") : nullptr;
    const jfieldID field = host ? env->GetStaticFieldID(host, "device", "Lcom/zentar/Lumentide/Device;") : nullptr;
    if (!field) return nullptr;
    const jobject device = env->GetStaticObjectField(host, field);
    env->SetStaticObjectField(host, field, another);
    return device;
}

/// Ends the run with success when nothing was wrong, and says what was.
[[noreturn]] void endWith(const std::vector<std::string>& wrongs) {
    for (const std::string& wrong : wrongs) std::fprintf(stderr, "%s\n", wrong.c_str());
    std::exit(wrongs.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class LoopbackServer : public EngineTest {
protected:
    // Each case plays in a new run of this program, as a process has one JVM and the JVM one loopback server.
    LoopbackServer() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void serveBesideARivalOnTheUsualPort() {
        if (!ownNetwork()) endWith({"no network of its own"});
        rival = Rival::OnTheUsualPort;
        const Warnings warnings;
        const JavaLayer java({.checkJni = true});

        // The game asks for the host before each request, so the server has been made, on whichever thread.
        const std::string url = shared<zentar::ZTServers>().url("", "/timestamp/default.asp");
        HttpResponse reply;
        shared<HttpClient>().get(url, [&reply](const HttpResponse& response) { reply = response; });
        shared<HttpClient>().waitUntilIdle();
        pass(kFrame);

        // What the thread that starts the server met is logged before it ends.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (threadRuns(kServerStart) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        std::vector<std::string> wrongs = warnings.lines();
        if (rivalOnTheUsualPort < 0) wrongs.emplace_back("the rival could not listen on the usual port");
        if (url.find(":" + std::to_string(kUsualPort) + "/") != std::string::npos)
            wrongs.push_back("served on the rival's port: " + url);
        if (!reply.succeeded) wrongs.push_back("no time from " + url + ": " + reply.error);
        // A game started after the rival has ended listens on the usual port again.
        ::close(rivalOnTheUsualPort);
        if (const int next = listenOn(kUsualPort); next < 0)
            wrongs.emplace_back("the usual port cannot be listened on again");
        else
            ::close(next);
        endWith(wrongs);
    }

    static void failToListenAnywhere() {
        rival = Rival::OnEveryPort;
        const Warnings warnings;
        const JavaLayer java({.checkJni = true});
        const std::string failure = warnings.waitFor("Java thread");
        if (failure.empty()) endWith({"no failure of a Java thread in the log"});
        std::fprintf(stderr, "%s\n", failure.c_str());
        endWith({});
    }

    static void failInARequest() {
        const Warnings warnings;
        const JavaLayer java({.checkJni = true});
        const std::string url = shared<zentar::ZTServers>().url("", "/timestamp/default.asp");
        // Without a device, the request's handler throws, as one with a fault of its own would.
        const jobject device = swapDevice(nullptr);
        if (!device) endWith({"no device to take"});
        HttpResponse reply;
        shared<HttpClient>().get(url, [&reply](const HttpResponse& response) { reply = response; });
        shared<HttpClient>().waitUntilIdle();
        const std::string failure = warnings.waitFor("Java thread");
        swapDevice(device);
        pass(kFrame);

        if (failure.empty()) endWith({"no failure of a Java thread in the log"});
        if (reply.succeeded) endWith({"a reply from " + url + " that met a fault"});
        std::fprintf(stderr, "%s\n", failure.c_str());
        endWith({});
    }
};

TEST_F(LoopbackServer, ServesOnAPortOfItsOwnWhenItCannotListenOnTheUsualOneThatItBound) {
    if (!machineGivesNetworksOfTheirOwn()) GTEST_SKIP() << "this machine gives a process no network of its own";
    EXPECT_EXIT(serveBesideARivalOnTheUsualPort(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(LoopbackServer, AThreadOfTheJavaLayerThatThrowsIsAWarningInTheLog) {
    // The thread that starts the server ends with the exception of its last listen.
    EXPECT_EXIT(failToListenAnywhere(), testing::ExitedWithCode(EXIT_SUCCESS),
                "Java thread \"Loopback server start\" failed: java.io.UncheckedIOException: java.net.BindException: "
                ".* at com.zentar.Lumentide.LoopbackServer");
    // The server's thread goes on serving after a request that throws, and so never ends of it.
    EXPECT_EXIT(
        failInARequest(), testing::ExitedWithCode(EXIT_SUCCESS),
        "Java thread \"[^\"]+\" failed: java.lang.NullPointerException: .* at com.zentar.Lumentide.LoopbackServer");
}

}  // namespace

/// Every listen of this program comes here, the JVM's among them, as the program exports it. A rival gets in ahead of
/// the listens that it is set to, and binds their port beside them.
extern "C" int listen(int socket, int backlog) noexcept {
    const int port = portOf(socket);
    if (rival == Rival::OnEveryPort || (rival == Rival::OnTheUsualPort && port == kUsualPort)) {
        const int taken = listenOn(port);
        if (port == kUsualPort) rivalOnTheUsualPort = taken;
    }
    return realListen()(socket, backlog);
}
