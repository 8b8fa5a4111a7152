package com.zentar.Lumentide;

import java.io.IOException;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.util.Properties;

/** The services file over its defaults: how each service behaves. Any thread may read it. */
final class Services {
    enum Outcome { SUCCESS, FAILURE, UNAVAILABLE }

    private final Properties values = new Properties();

    Services(String overrides) throws IOException {
        try (Reader defaults = new InputStreamReader(
                Services.class.getResourceAsStream("/services.properties"), StandardCharsets.UTF_8)) {
            values.load(defaults);
        }
        values.load(new StringReader(overrides));
    }

    void set(String key, String value) {
        values.setProperty(key, value);
    }

    /** Empty when there is no such line. */
    String text(String key) {
        return values.getProperty(key, "").strip();
    }

    /** 0 when the line holds no number. */
    double number(String key) {
        try {
            return Double.parseDouble(text(key));
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }

    Outcome outcome(String service) {
        return switch (text(service)) {
            case "success" -> Outcome.SUCCESS;
            case "failure" -> Outcome.FAILURE;
            default -> Outcome.UNAVAILABLE;
        };
    }

    boolean succeeds(String service) {
        return outcome(service) == Outcome.SUCCESS;
    }

    boolean isAvailable(String service) {
        return outcome(service) != Outcome.UNAVAILABLE;
    }
}
