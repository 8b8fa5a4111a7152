/// The Java fixture, which logs analytics events, with tables that a test writes and a clock that it sets.
#pragma once

#include <gmock/gmock.h>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/time/Clock.h"
#include "tests/support/JavaTest.h"
#include "tests/support/Json.h"
#include "tests/support/NewYorkTime.h"

class PlayerTest : protected NewYorkTime, public JavaTest {
protected:
    /// The top level of the configuration's archive, as JSON.
    void configure(std::string tables) {
        m_tables = std::move(tables);
        GameConfig::sharedInstance().readTables(propertiesFromJson(m_tables));
    }
    /// Saves nothing by itself.
    void relaunch() {
        restartWithJava();
        configure(m_tables);
    }

    static double now() { return engine::shared<engine::Clock>().now(); }
    static void setTime(double secondsSince1970) { engine::shared<engine::Clock>().setTime(secondsSince1970); }
    static void wait(double seconds) { setTime(now() + seconds); }

    /// The "key=value" of each analytics event of that id so far.
    std::vector<std::string> events(const std::string& id) const {
        auto pairs = loggedAfter("event [" + id + ", {");
        for (std::string& pair : pairs) pair.erase(pair.rfind('}'));
        return pairs;
    }

private:
    std::string m_tables = "{}";
};
