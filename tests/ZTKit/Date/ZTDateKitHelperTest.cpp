// Asking the two time servers for the time.
#include "ZTKit/Date/ZTDateKitHelper.h"

#include <gmock/gmock.h>

#include "ZTKit/Platform/ZTServers.h"
#include "engine/services/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestServer.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

constexpr const char* kFirst = "/timestamp/default.asp";
constexpr const char* kSecond = "/adv/ws.do?action=getServerTimeStamp";

class ServerTime : public EngineTest {
protected:
    // Both endpoints live on the same test server and are told apart only by their paths.
    ServerTime() { shared<ZTServers>().firstTimeHost = shared<ZTServers>().secondTimeHost = m_server.host(); }

    // The count is the total since the test began, not the number still to come. It has to be one
    // that the requests can reach, as the loop has no other end.
    void awaitReplies(int count) {
        while (logged("requestServerTimeCompleted") < count) pass(kFrame);
    }
    double announcedTime() const { return m_heard.lastObject<ZTBoxedDate>()->value().getSecondsSince1970(); }

    TestServer m_server;
    ZTDateKitHelper& m_kit = ZTDateKitHelper::sharedDateKitHelper();
    // Both outcomes are recorded, so a list with a single name also shows that the other
    // notification was not sent.
    NotificationLog m_heard{kNotificationZTDateKitDidLoadServerTime, kNotificationZTDateKitLoadServerTimeFailed};
};

TEST_F(ServerTime, TheFirstAnswerWinsAndNoEndpointIsAskedTwiceAtOnce) {
    m_kit.requestServerTime(10);
    // The second call comes while both endpoints are still being asked and must not ask again,
    // which the total of two requests at the end confirms.
    m_kit.requestServerTime(10);
    // Only the second endpoint has its answer so far. That is enough to end the loading, although
    // the first is still open.
    m_server.reply(kSecond, R"({"servertimestamp": 1700000000123, "other": 1})");
    awaitReplies(1);
    EXPECT_FALSE(m_kit.isLoadingServerTime());

    // The late answer completes its request but must not be announced: there is still one
    // notification, and the time is still the earlier one.
    m_server.reply(kFirst, R"({"servertimestamp": 5000})");
    awaitReplies(2);
    ASSERT_THAT(m_heard.names(), ElementsAre(kNotificationZTDateKitDidLoadServerTime));
    // The server counts in milliseconds, so 1700000000123 becomes 1700000000.123 seconds.
    EXPECT_DOUBLE_EQ(announcedTime(), 1700000000.123);
    EXPECT_EQ(m_server.requestsFor(kFirst) + m_server.requestsFor(kSecond), 2);
}

TEST_F(ServerTime, OneFailureWaitsForTheOtherEndpoint) {
    // The body is valid, so it is the status 500 alone that makes this answer a failure.
    m_server.reply(kFirst, R"({"servertimestamp": 1000})", 500);
    m_kit.requestServerTime(10);
    awaitReplies(1);
    EXPECT_TRUE(m_kit.isLoadingServerTime());

    m_server.reply(kSecond, R"({"servertimestamp": 2000})");
    awaitReplies(2);
    ASSERT_THAT(m_heard.names(), ElementsAre(kNotificationZTDateKitDidLoadServerTime));
    EXPECT_EQ(announcedTime(), 2);
}

TEST_F(ServerTime, GarbageAndATimeOutMakeOneFailure) {
    // The second endpoint never gets a reply here and ends by running into this short timeout,
    // while the first fails on a body that is not JSON. Two failures together make one
    // notification.
    shared<HttpClient>().setReadTimeout(0.3);
    m_server.reply(kFirst, "<html>");
    m_kit.requestServerTime(0);
    awaitReplies(2);
    EXPECT_THAT(m_heard.names(), ElementsAre(kNotificationZTDateKitLoadServerTimeFailed));
    EXPECT_FALSE(m_kit.isLoadingServerTime());

    // A date needs an object with a numeric servertimestamp: an empty body, an array, a missing
    // field and a number written as a string are all refused.
    for (const char* body : {"", "[1]", "{}", R"({"servertimestamp": "1"})"})
        EXPECT_FALSE(ZTDateKitHelper::parseDate(body)) << body;
}

TEST_F(ServerTime, WithNoServerAtAllTheRequestFails) {
    shared<ZTServers>().firstTimeHost = shared<ZTServers>().secondTimeHost = "";
    // Both requests must still be logged as completed, or the wait below would not end.
    m_kit.requestServerTime(10);
    awaitReplies(2);
    EXPECT_THAT(m_heard.names(), ElementsAre(kNotificationZTDateKitLoadServerTimeFailed));
}

}  // namespace
