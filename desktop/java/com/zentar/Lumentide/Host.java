package com.zentar.Lumentide;

import java.io.IOException;

/** Where the Java layer meets the desktop program that started it. */
final class Host {
    private static volatile Device device;

    static {
        // The library is linked into the program, where the JVM finds it by its JNI_OnLoad_lumentide.
        System.loadLibrary("lumentide");
        // An exception that nothing catches would end its thread with a trace on standard error, which nothing reads:
        // the game's log hears of it instead. One on the engine thread comes back to the call, which logs it.
        Thread.setDefaultUncaughtExceptionHandler(Host::failed);
    }

    private Host() {}

    static Device device() {
        return device;
    }

    // Called by the program, on the engine thread.

    /** Begins a run of the game, forgetting the one before. */
    static void launch(String services, String dataFolder, String appId, String version, boolean traditionalChinese)
            throws IOException {
        device = new Device(new Services(services), dataFolder, appId, version, traditionalChinese);
        LoopbackServer.warmUp();
    }

    static void setService(String key, String value) {
        device.services.set(key, value);
    }

    static void pump() {
        device.ads.announceVideo();
        device.results.deliver();
    }

    /** The process is ending: stops what would keep the JVM alive. */
    static void shutDown() {
        LoopbackServer.stop();
    }

    static String loopbackHost() {
        return LoopbackServer.serve(now());
    }

    /** Logs an exception that nothing caught, and that ends the thread or whatever the thread was doing. */
    static void failed(Thread thread, Throwable fault) {
        StackTraceElement[] trace = fault.getStackTrace();
        warn("Java thread \"" + thread.getName() + "\" failed: " + fault + (trace.length > 0 ? " at " + trace[0] : ""));
    }

    // Provided by the program, for the engine thread.

    /** The game's clock, in seconds since 1970, which the player may set back or on. */
    static native double now();

    /** Seconds of play, which only go forward whatever is done to the game's clock. */
    static native double steadyTime();

    static native void log(String line);

    /** Waits for a button and returns its index; closing the box counts as the last. */
    static native int showMessageBox(String title, String message, String[] buttons);

    /** Hands a web or mail address to the desktop. */
    static native void openUrl(String url);

    // Provided by the program, for any thread.

    /** Writes a failure to the game's log. */
    static native void warn(String line);
}
