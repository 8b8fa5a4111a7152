package com.zentar.Lumentide;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.Polygon;
import java.awt.RadialGradientPaint;
import java.awt.RenderingHints;
import java.awt.geom.CubicCurve2D;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.List;
import java.util.function.Consumer;
import java.util.stream.Collectors;
import javax.imageio.ImageIO;

/** The sample games that the loopback server features, and their icons. */
final class FeaturedGames {
    private record Game(String id, String name, String nameZh, double price, int type, boolean isNew,
            int skyTop, int skyBottom, Consumer<Graphics2D> emblem) {}

    private static final int SIDE = 256;
    private static final List<Game> GAMES = List.of(
            new Game("com.zentar.LanternDrift", "Lantern Drift", "灯海漂流", 2.5, 1, true,
                    0x1B1F5E, 0x7A3E9D, FeaturedGames::drawLantern),
            new Game("com.zentar.CairnCove", "Cairn Cove", "叠石海湾", 1.5, 2, false,
                    0x7FE3E0, 0x1478A8, FeaturedGames::drawCairn),
            new Game("com.zentar.KitePost", "Kite Post", "风筝邮局", 1, 2, false,
                    0x4AA8F0, 0xFFE0B5, FeaturedGames::drawKite));

    private FeaturedGames() {}

    static String list(String iconFolderUrl) {
        return GAMES.stream()
                .map(game -> """
                        {"AppID": "%s", "Name": "%s", "NameZh": "%s", "Price": "%s", "AppType": "%s", "IsNew": "%s",
                         "IconVersion": "1", "IconUrl": "%s.png"}""".formatted(game.id(), game.name(), game.nameZh(),
                        game.price(), game.type(), game.isNew() ? 1 : 0, iconFolderUrl + game.id()))
                .collect(Collectors.joining(",\n", "{\"FeaturedGames\": [\n", "]}"));
    }

    /** A PNG; null when no game has an icon of that name. */
    static byte[] icon(String file) throws IOException {
        for (Game game : GAMES) {
            if (!file.equals(game.id() + ".png")) continue;
            ByteArrayOutputStream png = new ByteArrayOutputStream();
            ImageIO.setUseCache(false);
            ImageIO.write(drawIcon(game), "png", png);
            return png.toByteArray();
        }
        return null;
    }

    private static BufferedImage drawIcon(Game game) {
        BufferedImage icon = new BufferedImage(SIDE, SIDE, BufferedImage.TYPE_INT_ARGB);
        Graphics2D pen = icon.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        shade(pen, 0, game.skyTop(), SIDE, game.skyBottom());
        pen.fillRoundRect(0, 0, SIDE, SIDE, 104, 104);
        game.emblem().accept(pen);
        pen.dispose();
        return icon;
    }

    private static void drawLantern(Graphics2D pen) {
        pen.setPaint(new RadialGradientPaint(128, 126, 120, new float[] {0.3f, 1},
                new Color[] {new Color(255, 190, 90, 190), new Color(255, 190, 90, 0)}));
        pen.fillOval(8, 6, 240, 240);
        shade(pen, 66, 0xFFE68A, 186, 0xF2612E);
        pen.fillOval(60, 66, 136, 120);
        pen.setColor(new Color(0xC8481F));
        pen.setStroke(line(3));
        pen.drawOval(82, 66, 92, 120);
        pen.drawOval(111, 66, 34, 120);
        pen.setColor(new Color(0x5A2323));
        pen.fillRoundRect(100, 56, 56, 18, 10, 10);
        pen.fillRoundRect(100, 178, 56, 18, 10, 10);
        pen.setColor(new Color(0xFFD166));
        pen.setStroke(line(5));
        pen.drawOval(118, 35, 20, 20);
        for (int spread = -10; spread <= 10; spread += 10) pen.drawLine(128, 199, 128 + spread, 228);
    }

    private static void drawCairn(Graphics2D pen) {
        pen.setColor(new Color(0xFFF3B0));
        pen.fillOval(182, 30, 44, 44);
        // Each stone: left, top, width, height, and its colours above and below.
        int[][] stones = {{44, 166, 168, 62, 0x8D9BB5, 0x46506B}, {70, 122, 124, 54, 0xF6B9A0, 0xBF6C5E},
                {82, 86, 86, 44, 0xFFF6E3, 0xBDB096}, {104, 56, 52, 36, 0xA7E8B5, 0x3E9B72}};
        for (int[] stone : stones) {
            shade(pen, stone[1], stone[4], stone[1] + stone[3], stone[5]);
            pen.fillOval(stone[0], stone[1], stone[2], stone[3]);
        }
    }

    private static void drawKite(Graphics2D pen) {
        pen.setColor(Color.WHITE);
        pen.fillRoundRect(150, 196, 80, 24, 24, 24);
        pen.fillOval(168, 178, 40, 36);
        pen.setStroke(line(5));
        pen.draw(new CubicCurve2D.Float(100, 176, 90, 240, 60, 170, 36, 218));

        int[] x = {176, 212, 100, 84};
        int[] y = {28, 118, 176, 58};
        int[] colours = {0xFF5A6E, 0xFFD23F, 0xE0345A, 0xFFF4D6};
        for (int corner = 0; corner < x.length; ++corner) {
            int next = (corner + 1) % x.length;
            pen.setColor(new Color(colours[corner]));
            pen.fill(new Polygon(new int[] {146, x[corner], x[next]}, new int[] {87, y[corner], y[next]}, 3));
        }
        pen.setColor(new Color(0x6B2D4B));
        pen.drawPolygon(x, y, x.length);
    }

    private static void shade(Graphics2D pen, int top, int topColour, int bottom, int bottomColour) {
        pen.setPaint(new GradientPaint(0, top, new Color(topColour), 0, bottom, new Color(bottomColour)));
    }

    private static BasicStroke line(float width) {
        return new BasicStroke(width, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);
    }
}
