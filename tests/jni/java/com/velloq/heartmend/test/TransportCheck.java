package com.velloq.heartmend.test;

import com.velloq.heartmend.AndroidNDKHelper;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * Checks the engine's bridge transport inside a real JVM (run with -Xcheck:jni). Prints one
 * line per check and a closing "N passed, N failed"; exits non-zero on any failure.
 * With the argument "leak" it only leaks local references, to show the JVM reports that.
 */
public final class TransportCheck {
    private static final int MESSAGES = 100_000;
    // The incoming queue's bounds (docs/bridge.md).
    private static final int QUEUE_MESSAGES = 4096;
    private static final int QUEUE_BYTES = 1024 * 1024;
    private static final int IN_FLIGHT = 1000;
    // Guards against a hang, not a speed limit.
    private static final long GIVE_UP_NANOS = TimeUnit.MINUTES.toNanos(5);

    private interface Check {
        /** Null when it holds, else what went wrong. */
        String run() throws Exception;
    }

    private static int passed;
    private static int failed;
    private static final BridgeRecorder recorder = new BridgeRecorder();

    public static void main(String[] args) throws Exception {
        if (args.length > 0 && args[0].equals("leak")) {
            TransportProbe.leakLocalReferences(1000);
            return;
        }
        recorder.install();
        check("the library knows it runs inside a JVM", () -> TransportProbe.inJvm() ? null : "inJvm() is false");
        check("messages sent on a Java thread arrive, in order", TransportCheck::sendFromJavaThread);
        check("messages sent on native threads arrive, in order", TransportCheck::sendFromNativeThreads);
        check("UTF-8 texts arrive as the same characters", TransportCheck::validUtf8);
        check("invalid UTF-8 is dropped, later messages still arrive", TransportCheck::invalidUtf8);
        check("a throwing Java handler loses only that message", TransportCheck::throwingHandler);
        check("messages posted on another Java thread reach the game in order", TransportCheck::echoFromJavaThread);
        check("a flood beyond the queue's bounds is dropped, the bridge carries on", TransportCheck::floodIsRefused);
        check("a message answered from another thread comes back", TransportCheck::answeredMessage);
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void check(String name, Check c) {
        String problem;
        try {
            problem = c.run();
        } catch (Exception e) {
            problem = "threw " + e;
        }
        if (problem == null) {
            ++passed;
            System.out.println("PASS " + name);
        } else {
            ++failed;
            System.out.println("FAIL " + name + ": " + problem);
        }
    }

    private static List<String> numbered(String prefix, int count) {
        List<String> texts = new ArrayList<>(count);
        for (int i = 0; i < count; ++i) texts.add(prefix + i);
        return texts;
    }

    private static String compare(List<String> expected, List<String> got) {
        if (expected.equals(got)) return null;
        int n = Math.min(expected.size(), got.size());
        for (int i = 0; i < n; ++i)
            if (!expected.get(i).equals(got.get(i)))
                return "message " + i + " is " + quote(got.get(i)) + ", expected " + quote(expected.get(i));
        return "got " + got.size() + " messages, expected " + expected.size();
    }

    private static String quote(String s) {
        StringBuilder b = new StringBuilder("\"");
        for (char ch : s.toCharArray()) {
            if (ch >= 0x20 && ch < 0x7F) b.append(ch);
            else b.append(String.format("\\u%04x", (int) ch));
        }
        return b.append('"').toString();
    }

    private static String sendFromJavaThread() {
        recorder.clear();
        TransportProbe.sendNumbered("out", MESSAGES);
        return compare(numbered("out", MESSAGES), recorder.messages());
    }

    // Twice, so the second thread is attached after the first one was detached.
    private static String sendFromNativeThreads() {
        recorder.clear();
        TransportProbe.sendNumberedFromNativeThread("first", MESSAGES / 2);
        TransportProbe.sendNumberedFromNativeThread("second", MESSAGES / 2);
        List<String> expected = numbered("first", MESSAGES / 2);
        expected.addAll(numbered("second", MESSAGES / 2));
        return compare(expected, recorder.messages());
    }

    private static byte[] bytes(int... values) {
        byte[] out = new byte[values.length];
        for (int i = 0; i < values.length; ++i) out[i] = (byte) values[i];
        return out;
    }

    private static String validUtf8() {
        Object[][] cases = {
            {"two-byte letters", "caf\u00e9 \u00fc".getBytes(StandardCharsets.UTF_8), "caf\u00e9 \u00fc"},
            {"three-byte sign", bytes(0xE2, 0x82, 0xAC), "\u20ac"},
            {"outside the BMP", bytes(0xF0, 0x9F, 0x98, 0x80), "\ud83d\ude00"},
            {"highest code point", bytes(0xF4, 0x8F, 0xBF, 0xBF), "\udbff\udfff"},
            {"embedded NUL", bytes('a', 0, 'b'), "a\u0000b"},
            {"empty", bytes(), ""},
        };
        for (Object[] row : cases) {
            recorder.clear();
            TransportProbe.sendBytes((byte[]) row[1]);
            String problem = compare(List.of((String) row[2]), recorder.messages());
            if (problem != null) return row[0] + ": " + problem;
        }
        return null;
    }

    private static String invalidUtf8() {
        byte[][] cases = {
            bytes(0xC0, 0xAF),             // overlong slash
            bytes(0xE0, 0x80, 0xAF),       // overlong, three bytes
            bytes(0xED, 0xA0, 0x80),       // a UTF-16 surrogate
            bytes(0xF4, 0x90, 0x80, 0x80), // past U+10FFFF
            bytes('x', 0xE2, 0x82),        // cut short
            bytes(0x80),                   // continuation without a lead
            bytes(0xFF),
        };
        recorder.clear();
        for (byte[] text : cases) TransportProbe.sendBytes(text);
        TransportProbe.sendBytes(bytes('o', 'k'));
        return compare(List.of("ok"), recorder.messages());
    }

    private static String throwingHandler() {
        recorder.clear();
        AndroidNDKHelper.setHandler(json -> {
            if (json.equals("boom1")) throw new IllegalStateException("handler refuses boom1");
            recorder.onMessage(json);
        });
        try {
            TransportProbe.sendNumbered("boom", 3);
        } finally {
            recorder.install();
        }
        return compare(List.of("boom0", "boom2"), recorder.messages());
    }

    private static boolean pumpUntil(int count) {
        long start = System.nanoTime();
        while (recorder.count() < count) {
            TransportProbe.pump();
            if (System.nanoTime() - start > GIVE_UP_NANOS) return false;
            Thread.yield();
        }
        return true;
    }

    private static String echoFromJavaThread() throws InterruptedException {
        TransportProbe.startEcho();
        recorder.clear();
        List<String> posted = numbered("in", MESSAGES);
        posted.add(10, "h\u00e9llo w\u00f6rld \ud83d\ude00");
        posted.add(20, "a\u0000b");
        List<String> expected = new ArrayList<>(posted);
        // Unreadable and null texts are dropped by the entry, not delivered.
        posted.add(30, "broken \ud800 surrogate");
        posted.add(40, null);
        // The queue refuses a host that runs too far ahead; this one waits instead.
        Thread poster = new Thread(() -> {
            int inFlight = 0;
            for (String text : posted) {
                while (inFlight - recorder.count() >= IN_FLIGHT) Thread.yield();
                AndroidNDKHelper.CPPNativeCallHandler(text);
                if (expected.size() > inFlight && text != null && text.equals(expected.get(inFlight))) ++inFlight;
            }
        }, "poster");
        poster.start();
        boolean complete = pumpUntil(expected.size());
        poster.join();
        TransportProbe.pump();
        if (!complete) return "gave up waiting: " + recorder.count() + " of " + expected.size() + " echoed";
        return compare(expected, recorder.messages());
    }

    // Posted far beyond the queue's bounds without the game taking any: the first ones up to the
    // bound arrive in order, the rest are dropped, and the bridge carries on.
    private static String floodIsRefused() {
        TransportProbe.startEcho();
        recorder.clear();
        List<String> flood = numbered("flood", QUEUE_MESSAGES * 3);
        for (String text : flood) AndroidNDKHelper.CPPNativeCallHandler(text);
        AndroidNDKHelper.CPPNativeCallHandler("x".repeat(QUEUE_BYTES + 1));
        if (!pumpUntil(QUEUE_MESSAGES)) return "gave up waiting: " + recorder.count() + " echoed";
        for (int i = 0; i < 10; ++i) TransportProbe.pump();
        String problem = compare(flood.subList(0, QUEUE_MESSAGES), recorder.messages());
        if (problem != null) return problem;
        AndroidNDKHelper.CPPNativeCallHandler("after");
        if (!pumpUntil(QUEUE_MESSAGES + 1)) return "nothing arrives after the flood";
        return compare(List.of("after"), recorder.messages().subList(QUEUE_MESSAGES, recorder.count()));
    }

    private static String answeredMessage() {
        TransportProbe.startEcho();
        recorder.clear();
        String ping = "{\"calling_method_name\":\"ping\"}";
        String pong = "{\"calling_method_name\":\"pong\",\"calling_method_params\":{\"bundleid\":\"30\"}}";
        recorder.answer("ping", pong);
        TransportProbe.sendBytes(ping.getBytes(StandardCharsets.UTF_8));
        if (!pumpUntil(2)) return "the answer never came back";
        return compare(Arrays.asList(ping, pong), recorder.messages());
    }
}
