// The HTTP client against a loopback server.
#include "engine/services/HttpClient.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

using namespace engine;

namespace {

class Http : public EngineTest {
protected:
    // Fetches one address and returns its single reply. The call back refers to local variables,
    // so it has to arrive before this returns.
    HttpResponse fetch(const std::string& url, std::size_t largestBody = HttpClient::kDefaultLargestBody) {
        std::vector<HttpResponse> responses;
        shared<HttpClient>().get(
            url, [&](const HttpResponse& response) { responses.push_back(response); }, largestBody);
        shared<HttpClient>().waitUntilIdle();
        // The request is finished by now, but the reply waits for the next frame, so callers are
        // never called back between frames.
        EXPECT_TRUE(responses.empty()) << "called back outside a frame";
        pass(2 * kFrame);
        EXPECT_EQ(responses.size(), 1u);
        // at() throws if no reply came, where an index would read past the end.
        return responses.at(0);
    }

    TestServer m_server;
};

TEST_F(Http, FollowsARedirectAndDeliversEveryByte) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    m_server.reply("/old", "moved", 302, "Location: /new\r\n");
    m_server.reply("/new", body);
    const HttpResponse response = fetch(m_server.url("/old"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
}

TEST_F(Http, RefusesWhatIsNotAGoodWebReply) {
    const std::string file = "file://" + writeAsset("secret.txt", "secret");
    m_server.reply("/missing", "no", 404);
    // A redirect must not lead from the web to a local file, even one that exists and can be read.
    m_server.reply("/to-file", "", 302, "Location: " + file + "\r\n");
    m_server.reply("/loop", "", 302, "Location: /loop\r\n");
    // One byte more than the limit of 100 passed to fetch() below.
    m_server.reply("/long", std::string(101, 'x'));
    // No reply is set for "/silent", so it ends by timeout; short limits keep that wait brief.
    shared<HttpClient>().setConnectTimeout(0.25);
    shared<HttpClient>().setReadTimeout(0.25);

    for (const std::string& url : {file, std::string(), m_server.url("/missing"), m_server.url("/to-file"),
                                   m_server.url("/loop"), m_server.url("/long"), m_server.url("/silent")}) {
        const HttpResponse response = fetch(url, 100);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, EndingTheRunAbandonsItsRequests) {
    // The reply is not set until after the restart, so the request is still open when its run
    // ends. Its call back fails the test if it is ever reached.
    shared<HttpClient>().get(m_server.url("/late"), [](const HttpResponse&) { ADD_FAILURE(); });
    restart();
    m_server.reply("/late", "here");
    // The same address now answers, so the client of the new run is not disturbed by the abandoned
    // request.
    EXPECT_EQ(fetch(m_server.url("/late")).body, "here");
}

}  // namespace
