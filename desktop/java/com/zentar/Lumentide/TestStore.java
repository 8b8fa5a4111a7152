package com.zentar.Lumentide;

import static com.zentar.Lumentide.Device.say;

import java.util.Arrays;
import java.util.UUID;

/** A store that says it is a test, and charges nothing. */
final class TestStore {
    // The game has code 2 for itself: an invalid product.
    private static final int CANCELLED = 1;
    private static final int UNAVAILABLE = 3;
    private static final int REFUSED = 4;

    private final Services services;
    private final Results results;

    TestStore(Services services, Results results) {
        this.services = services;
        this.results = results;
    }

    /** Answers for the products that the services file prices; the others keep the game's own price. */
    void requestPrices(String[] ids) {
        results.later(() -> {
            if (!services.succeeds("prices")) {
                ZTJniHelper.updateAllLocalizedPriceFailed("The test store gives no prices");
                return;
            }
            String[] priced = Arrays.stream(ids).filter(id -> !priceOf(id).isEmpty()).toArray(String[]::new);
            String[] prices = Arrays.stream(priced).map(this::priceOf).toArray(String[]::new);
            ZTJniHelper.didUpdateAllLocalizedPrice(priced, prices);
        });
    }

    void purchase(String id) {
        results.later(() -> {
            if (!services.isAvailable("store")) {
                fail(id, say("The store is not available.", "商店暂不可用。"), UNAVAILABLE);
            } else if (!confirm(id)) {
                ZTJniHelper.purchaseProductFailed(id, "Cancelled", CANCELLED);
            } else if (services.succeeds("store")) {
                ZTJniHelper.didPurchaseProduct(id, "test-" + UUID.randomUUID());
            } else {
                fail(id, say("The purchase was refused.", "购买失败。"), REFUSED);
            }
        });
    }

    private String priceOf(String id) {
        return services.text("price." + id);
    }

    private boolean confirm(String id) {
        String notice = say("This is a test store. Nothing is charged.", "这是测试商店，不会产生任何费用。");
        String item = (id + " " + priceOf(id)).strip();
        return Device.ask(title(), notice + "\n\n" + item, say("Buy", "购买"), say("Cancel", "取消"));
    }

    private static void fail(String id, String message, int code) {
        Device.tell(title(), message);
        ZTJniHelper.purchaseProductFailed(id, message, code);
    }

    private static String title() {
        return say("Test store", "测试商店");
    }
}
