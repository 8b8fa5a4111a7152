/*
 * Hands analytics calls to one Java class, argument by argument and in the same order. Nothing is
 * stored, checked or queued on this side, so pairing a begin with its end is up to the callers.
 * Several functions with different names here reach one Java name and are told apart there by
 * their argument lists. Only the configuration lookup brings an answer back.
 */
#include "ZTKit/Platform/Bridge/ZTJniUmengHelper.h"

#include "engine/services/Jni.h"

using namespace engine;

namespace zentar {
namespace {

// The class is found by this exact path, so moving it in Java means changing it here.
constexpr jni::JavaClass kUmeng("com/zentar/Lumentide/ZTJniUmengHelper");

}  // namespace

void ZTUmengSetUserLevel(int level) {
    kUmeng.call("setUserLevel", {level});
}

void ZTUmengStartLevel(std::string_view name) {
    kUmeng.call("startLevel", {name});
}

void ZTUmengFinishLevel(std::string_view name, int value) {
    kUmeng.call("finishLevel", {name, value});
}

void ZTUmengFailLevel(std::string_view name) {
    kUmeng.call("failLevel", {name});
}

void ZTUmengExitLevel(std::string_view name) {
    kUmeng.call("exitLevel", {name});
}

void ZTUmengPay(float money, float coins) {
    // Both amounts are floats and sit side by side, so swapping them would still compile.
    kUmeng.call("pay", {money, coins});
}

void ZTUmengPayItem(float money, std::string_view item, float price, int count) {
    // Takes the item between the money and its price, unlike ZTUmengBuy and ZTUmengUse, which
    // start with the item.
    kUmeng.call("payItem", {money, item, price, count});
}

void ZTUmengBuy(std::string_view item, float price, int count) {
    kUmeng.call("buy", {item, price, count});
}

void ZTUmengUse(std::string_view item, float price, int count) {
    kUmeng.call("use", {item, price, count});
}

void ZTUmengBonus(float amount, int type) {
    kUmeng.call("bonus", {amount, type});
}

void ZTUmengBonusItem(std::string_view item, float amount, int count, int type) {
    kUmeng.call("bonusItem", {item, amount, count, type});
}

void ZTUmengBeginLogPageView(std::string_view page) {
    kUmeng.call("beginLogPageView", {page});
}

void ZTUmengEndLogPageView(std::string_view page) {
    kUmeng.call("endLogPageView", {page});
}

void ZTUmengEvent(std::string_view id) {
    // The shortest of three forms of the Java method "event": the id alone, the id with a label,
    // or the id with two lists.
    kUmeng.call("event", {id});
}

void ZTUmengEventLabel(std::string_view id, std::string_view label) {
    kUmeng.call("event", {id, label});
}

void ZTUmengEventAttributes(std::string_view id, std::span<const std::string> keys,
                            std::span<const std::string> values) {
    // The attributes cross as two lists and not as a map, so they are matched by position: keys[0]
    // belongs to values[0].
    kUmeng.call("event", {id, keys, values});
}

void ZTUmengBeginEvent(std::string_view id) {
    kUmeng.call("beginEvent", {id});
}

void ZTUmengEndEvent(std::string_view id) {
    kUmeng.call("endEvent", {id});
}

void ZTUmengBeginEventLabel(std::string_view id, std::string_view label) {
    // Shares the Java name "beginEvent" with the form without a label; the second argument selects
    // this one.
    kUmeng.call("beginEvent", {id, label});
}

void ZTUmengEndEventLabel(std::string_view id, std::string_view label) {
    kUmeng.call("endEvent", {id, label});
}

void ZTUmengUpdateOnlineConfig() {
    kUmeng.call("updateOnlineConfig");
}

std::optional<std::string> ZTUmengGetConfigParams(std::string_view key) {
    // No fallback is put in here, so the caller decides what a missing parameter means.
    return kUmeng.callText("getConfigParams", {key});
}

}  // namespace zentar
