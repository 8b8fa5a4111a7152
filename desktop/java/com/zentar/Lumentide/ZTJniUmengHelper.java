package com.zentar.Lumentide;

import static com.zentar.Lumentide.Host.device;

import java.util.LinkedHashMap;
import java.util.Map;

/** Analytics, which go to the verbose log and no further, and the online parameters of the services file. */
public final class ZTJniUmengHelper {
    private ZTJniUmengHelper() {}

    public static void setUserLevel(int level) {
        trace("setUserLevel", level);
    }

    public static void startLevel(String name) {
        trace("startLevel", name);
    }

    public static void finishLevel(String name, int value) {
        trace("finishLevel", name, value);
    }

    public static void failLevel(String name) {
        trace("failLevel", name);
    }

    public static void exitLevel(String name) {
        trace("exitLevel", name);
    }

    public static void pay(float money, float coins) {
        trace("pay", money, coins);
    }

    public static void payItem(float money, String item, float price, int count) {
        trace("payItem", money, item, price, count);
    }

    public static void buy(String item, float price, int count) {
        trace("buy", item, price, count);
    }

    public static void use(String item, float price, int count) {
        trace("use", item, price, count);
    }

    public static void bonus(float amount, int type) {
        trace("bonus", amount, type);
    }

    public static void bonusItem(String item, float amount, int count, int type) {
        trace("bonusItem", item, amount, count, type);
    }

    public static void beginLogPageView(String page) {
        trace("beginLogPageView", page);
    }

    public static void endLogPageView(String page) {
        trace("endLogPageView", page);
    }

    public static void event(String id) {
        trace("event", id);
    }

    public static void event(String id, String label) {
        trace("event", id, label);
    }

    public static void event(String id, String[] keys, String[] values) {
        Map<String, String> attributes = new LinkedHashMap<>();
        for (int i = 0; i < keys.length; ++i) attributes.put(keys[i], values[i]);
        trace("event", id, attributes);
    }

    public static void beginEvent(String id) {
        trace("beginEvent", id);
    }

    public static void endEvent(String id) {
        trace("endEvent", id);
    }

    public static void beginEvent(String id, String label) {
        trace("beginEvent", id, label);
    }

    public static void endEvent(String id, String label) {
        trace("endEvent", id, label);
    }

    public static void updateOnlineConfig() {
        trace("updateOnlineConfig");
    }

    public static String getConfigParams(String key) {
        return device().services.text("online." + key);
    }

    // The names under which an analytics service is to file the reports above

    static native String getLevelEventName();
    static native String getLevelStarEventKey();
    static native String getLevelExitID();
    static native String getLevelExitKey();
    static native String getLevelFailedKey();
    static native String getPayEventName();
    static native String getPayCoinsEventKey();
    static native String getPayItemsEventKey();
    static native String getPropEventName();
    static native String getPropBuyEventKey();
    static native String getPropUseEventKey();
    static native String getBonusEventName();
    static native String getBonusCoinsEventKey();
    static native String getBonusItemsEventKey();

    private static void trace(String call, Object... arguments) {
        Device.trace("analytics", call, arguments);
    }
}
