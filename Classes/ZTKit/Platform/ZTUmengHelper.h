/// Reports to the analytics service, and reads its online parameters: the game's remote configuration.
#pragma once

#include <initializer_list>

#include "ZTKit/Platform/Bridge/ZTJniUmengHelper.h"

namespace zentar {

using ZTUmengBonusType = int;

// Forwards the game's analytics to the bridge and keeps no state of its own. Overloads that differ
// in their arguments lead to separate bridge functions, so the types of the arguments decide what
// kind of report is made. Configuration runs the other way: updateOnlineConfig refreshes the
// parameters, getConfigParams reads one as text, and getConfigDigit narrows that text to a small
// number.
class ZTUmengHelper {
public:
    // Only views the texts, which must outlive the call; `event` copies them into strings before
    // handing them on.
    struct Attribute {
        std::string_view key;
        std::string_view value;
    };

    static void setUserLevel(int level) { ZTUmengSetUserLevel(level); }
    // Opens a level, which finishLevel, failLevel or exitLevel closes under the same name.
    static void startLevel(std::string_view name) { ZTUmengStartLevel(name); }
    static void finishLevel(std::string_view name, int value) { ZTUmengFinishLevel(name, value); }
    static void failLevel(std::string_view name) { ZTUmengFailLevel(name); }
    static void exitLevel(std::string_view name) { ZTUmengExitLevel(name); }

    // Reports real money, spent either on coins or, in the overload below, directly on a number of
    // items.
    static void pay(float money, float coins) { ZTUmengPay(money, coins); }
    static void pay(float money, std::string_view item, float price, int count) {
        ZTUmengPayItem(money, item, price, count);
    }
    static void buy(std::string_view item, float price, int count) { ZTUmengBuy(item, price, count); }
    static void use(std::string_view item, float price, int count) { ZTUmengUse(item, price, count); }
    static void bonus(float amount, ZTUmengBonusType type) { ZTUmengBonus(amount, type); }
    static void bonus(std::string_view item, float amount, int count, ZTUmengBonusType type) {
        ZTUmengBonusItem(item, amount, count, type);
    }

    // Begin and end belong together and need the same page name, since the service measures the
    // time between them.
    static void beginLogPageView(std::string_view page) { ZTUmengBeginLogPageView(page); }
    static void endLogPageView(std::string_view page) { ZTUmengEndLogPageView(page); }

    static void event(std::string_view id) { ZTUmengEvent(id); }
    static void event(std::string_view id, std::string_view label) { ZTUmengEventLabel(id, label); }
    /// `event("Challenges", {{"Unlock", name}})`.
    static void event(std::string_view id, std::initializer_list<Attribute> attributes);
    // Starts a timed event; end it with the same id, and with the same label if it was begun with
    // one.
    static void beginEvent(std::string_view id) { ZTUmengBeginEvent(id); }
    static void endEvent(std::string_view id) { ZTUmengEndEvent(id); }
    static void beginEvent(std::string_view id, std::string_view label) { ZTUmengBeginEventLabel(id, label); }
    static void endEvent(std::string_view id, std::string_view label) { ZTUmengEndEventLabel(id, label); }

    static void updateOnlineConfig() { ZTUmengUpdateOnlineConfig(); }
    /// Empty when the service has no such parameter; nothing when there is no service to ask.
    static std::optional<std::string> getConfigParams(std::string_view key) { return ZTUmengGetConfigParams(key); }
    /// The parameter, when it is exactly one digit from 0 to `largest`.
    static std::optional<int> getConfigDigit(std::string_view key, int largest);
};

}  // namespace zentar
