package com.zentar.Lumentide;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.net.BindException;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;

/** Serves the time and the featured games to this machine alone, for as long as the process lives. */
final class LoopbackServer {
    private static final String ADDRESS = "127.0.0.1";
    /** Tried first, because the game keeps the addresses of icons from one run to the next. */
    private static final int USUAL_PORT = 24865;
    private static final int ANY_PORT = 0;

    private static LoopbackServer instance;
    private static boolean warming;
    private static boolean stopped;

    private final HttpServer server;
    private final String host;
    private volatile double now;

    private LoopbackServer() throws IOException {
        server = bound();
        host = ADDRESS + ":" + server.getAddress().getPort();

        route(server, "/timestamp/default.asp", "time.first", path -> time());
        route(server, "/adv/ws.do", "time.second", path -> time());
        route(server, "/FeaturedGames/", "featured", path -> utf8(FeaturedGames.list("http://" + host + "/icons/")));
        route(server, "/icons/", "featured", path -> FeaturedGames.icon(path.substring("/icons/".length())));
        server.start();
    }

    /**
     * A server on the usual port, or on any free one when that is taken. Two games that start at once may both bind
     * the usual port, and the second then cannot listen on it. Its socket is bound already and cannot be bound again,
     * so the fallback is a server of its own. The one that failed keeps the port bound, but not listened on, for as
     * long as the process lives, since a server whose bind failed cannot be stopped; a game started later shares the
     * port with it and listens there.
     */
    private static HttpServer bound() throws IOException {
        try {
            return HttpServer.create(new InetSocketAddress(ADDRESS, USUAL_PORT), 0);
        } catch (BindException taken) {
            return HttpServer.create(new InetSocketAddress(ADDRESS, ANY_PORT), 0);
        }
    }

    /** Starts the server on another thread, so that the game's launch need not wait for it. */
    static void warmUp() {
        if (warming) return;
        warming = true;
        Thread start = new Thread(LoopbackServer::startUnlessStopped, "Loopback server start");
        // The JVM's end never waits for it.
        start.setDaemon(true);
        start.start();
    }

    /** Closes the server, and any that a start under way would open, so that nothing keeps the JVM from ending. */
    static synchronized void stop() {
        stopped = true;
        if (instance != null) instance.server.stop(0);
    }

    private static synchronized void startUnlessStopped() {
        if (!stopped) instance();
    }

    /**
     * Returns "address:port". The game asks before each request, and the time it gives is the one that is served:
     * so the server keeps step with a simulated clock as well as with the real one.
     */
    static String serve(double now) {
        LoopbackServer server = instance();
        server.now = now;
        return server.host;
    }

    private static synchronized LoopbackServer instance() {
        if (stopped) throw new IllegalStateException("the loopback server has stopped");
        try {
            if (instance == null) instance = new LoopbackServer();
            return instance;
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private interface Content {
        /** Null when there is nothing at the path. */
        byte[] at(String path) throws IOException;
    }

    /**
     * The server catches whatever a handler throws and closes the connection, and its thread goes on without a word
     * to the game's log: so a fault of ours is logged here, as on a thread that it ends. An IOException is the
     * connection's, as when the game has abandoned its request, and is left to the server.
     */
    private void route(HttpServer server, String prefix, String service, Content content) {
        server.createContext(prefix, exchange -> {
            try (exchange) {
                switch (Host.device().services.outcome(service)) {
                    case SUCCESS -> send(exchange, content.at(exchange.getRequestURI().getPath()));
                    case FAILURE -> send(exchange, utf8("Out of order"));
                    case UNAVAILABLE -> exchange.sendResponseHeaders(HttpURLConnection.HTTP_UNAVAILABLE, -1);
                }
            } catch (RuntimeException | Error fault) {
                Host.failed(Thread.currentThread(), fault);
                throw fault;
            }
        });
    }

    private static void send(HttpExchange exchange, byte[] body) throws IOException {
        if (body == null) {
            exchange.sendResponseHeaders(HttpURLConnection.HTTP_NOT_FOUND, -1);
            return;
        }
        exchange.sendResponseHeaders(HttpURLConnection.HTTP_OK, body.length);
        exchange.getResponseBody().write(body);
    }

    private byte[] time() {
        double seconds = now + Host.device().services.number("time.offset");
        return utf8("{\"servertimestamp\": " + Math.round(seconds * 1000) + "}");
    }

    private static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }
}
