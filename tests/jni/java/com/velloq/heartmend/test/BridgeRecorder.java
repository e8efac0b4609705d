package com.velloq.heartmend.test;

import com.velloq.heartmend.AndroidNDKHelper;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A Java host for tests: records every message the game sends, in order, and answers chosen
 * messages the way the real Java part would, from its own thread.
 */
public final class BridgeRecorder implements AndroidNDKHelper.MessageHandler {
    private static final Pattern NAME = Pattern.compile("\"calling_method_name\"\\s*:\\s*\"([^\"\\\\]*)\"");

    private final List<String> received = new ArrayList<>();
    private final Map<String, String> answers = new ConcurrentHashMap<>();
    private final ExecutorService answerer = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "bridge-answerer");
        t.setDaemon(true);
        return t;
    });

    /** Installs this recorder as the handler of the game's messages. */
    public BridgeRecorder install() {
        AndroidNDKHelper.setHandler(this);
        return this;
    }

    /**
     * When the game sends a message named {@code name}, hand it {@code reply} from another
     * thread. The send waits until the reply is queued, so the game gets it on its next frame
     * and a headless run stays repeatable to the frame.
     */
    public void answer(String name, String reply) {
        answers.put(name, reply);
    }

    @Override
    public void onMessage(String json) {
        synchronized (received) {
            received.add(json);
            received.notifyAll();
        }
        String name = nameOf(json);
        String reply = name == null ? null : answers.get(name);
        if (reply == null) return;
        try {
            answerer.submit(() -> AndroidNDKHelper.CPPNativeCallHandler(reply)).get();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (ExecutionException e) {
            throw new IllegalStateException("answering " + name + " failed", e.getCause());
        }
    }

    /** The "calling_method_name" of a message, or null. */
    public static String nameOf(String json) {
        Matcher m = json == null ? null : NAME.matcher(json);
        return m != null && m.find() ? m.group(1) : null;
    }

    public List<String> messages() {
        synchronized (received) {
            return new ArrayList<>(received);
        }
    }

    public int count() {
        synchronized (received) {
            return received.size();
        }
    }

    public void clear() {
        synchronized (received) {
            received.clear();
        }
    }

    /** Stops the answering thread. */
    public void close() {
        answerer.shutdownNow();
    }
}
