/// A fixture with the real Java layer under -Xcheck:jni; for test programs that link lumentide_java_host.
#pragma once

#include <optional>

#include "desktop/JavaLayer.h"
#include "engine/services/HttpClient.h"
#include "tests/support/EngineTest.h"

class JavaTest : public EngineTest {
protected:
    JavaTest() { startJava(); }
    ~JavaTest() override {
        EXPECT_EQ(logged("JVM:"), 0) << "the JVM complained";
        EXPECT_EQ(logged("Java call"), m_expectedJavaFailures);
        EXPECT_EQ(logged("Java thread"), 0) << "a thread of the Java layer failed";
    }

    void startJava(const std::string& servicesFile = {}) {
        const auto answer = [this](const MessageBox& box) {
            m_boxes.push_back(box);
            return m_buttonToPress;
        };
        m_java.emplace(JavaLayer::Options{servicesFile, answer,
                                          [this](const std::string& url) { m_opened.push_back(url); }, true});
        EXPECT_TRUE(m_java->isRunning());
    }

    void restartWithJava() {
        m_java.reset();
        restart();
        startJava();
    }

    /// Runs enough frames for a request, and what it sets off, to be answered.
    void settle() {
        for (int frame = 0; frame < 4; ++frame) {
            if (m_java) m_java->pump();
            engine::shared<engine::HttpClient>().waitUntilIdle();
            pass(kFrame);
        }
    }

    std::optional<JavaLayer> m_java;
    std::vector<MessageBox> m_boxes;
    std::vector<std::string> m_opened;
    int m_buttonToPress = 0;
    int m_expectedJavaFailures = 0;
};
