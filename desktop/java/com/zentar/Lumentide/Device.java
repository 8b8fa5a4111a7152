package com.zentar.Lumentide;

import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Arrays;

/** The phone that the desktop stands in for, during one run of the game. */
final class Device {
    static final String APP_NAME = "Lumentide";
    private static final int ENGLISH = 1;

    final Services services;
    final Results results;
    final TestStore store;
    final TestAds ads;
    final String appId;
    final String version;
    final boolean traditionalChinese;
    private final String dataFolder;

    Device(Services services, String dataFolder, String appId, String version, boolean traditionalChinese) {
        this.services = services;
        this.dataFolder = dataFolder;
        this.appId = appId;
        this.version = version;
        this.traditionalChinese = traditionalChinese;
        results = new Results(services);
        store = new TestStore(services, results);
        ads = new TestAds(services, results);
    }

    /** Writes a call that the game made to the verbose log. */
    static void trace(String service, String call, Object... arguments) {
        Host.log(service + ": " + call + (arguments.length > 0 ? " " + Arrays.deepToString(arguments) : ""));
    }

    /** The one of two texts that is in the game's language. */
    static String say(String english, String chinese) {
        return ZTJniHelper.getCurrentLanguage() == ENGLISH ? english : chinese;
    }

    /** Shows a message box now, and returns whether its first button was pressed. */
    static boolean ask(String title, String message, String... buttons) {
        trace("desktop", "message box", title, message, buttons);
        return Host.showMessageBox(title, message, buttons) == 0;
    }

    static void tell(String title, String message) {
        ask(title, message, say("OK", "好"));
    }

    void tellLater(String message) {
        results.later(() -> tell(APP_NAME, message));
    }

    /** Anything but a web address is refused: the desktop would open a file, or start a program. */
    void openWebPage(String url) {
        if (url.matches("(?i)https?://\\S+")) {
            open(url);
        } else {
            tellLater(say("There is no web page for this in the desktop edition.", "桌面版没有对应的网页。"));
        }
    }

    void composeMail(String address, String subject, String body) {
        open("mailto:" + address + "?subject=" + escape(subject) + "&body=" + escape(body));
    }

    static String escape(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    boolean isInstalled(String id) {
        return !id.isEmpty() && Arrays.asList(services.text("installed").split("\\s*,\\s*")).contains(id);
    }

    /** A folder within the data folder, made if need be; null when it cannot be. */
    String folder(String name) {
        try {
            return Files.createDirectories(Path.of(dataFolder, name)).toString();
        } catch (IOException | InvalidPathException failure) {
            trace("desktop", "no folder", name, failure);
            return null;
        }
    }

    String shareFile(String name) {
        String folder = folder("Share");
        return folder == null ? null : folder + "/" + name;
    }

    private static void open(String url) {
        trace("desktop", "open", url);
        Host.openUrl(url);
    }
}
