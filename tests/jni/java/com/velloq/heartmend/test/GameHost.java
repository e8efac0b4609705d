package com.velloq.heartmend.test;

import com.velloq.heartmend.HeartmendNative;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Runs the game inside this JVM as the Java part would, for tests:
 *   GameHost [--answer NAME REPLY]... [--record FILE] -- GAME-ARGUMENTS...
 * --answer: when the game sends a message named NAME, hand it REPLY from another thread
 *           (queued before the send returns: the game reads it on its next frame).
 * --record: afterwards, write every message the game sent to FILE, one a line.
 * Exits with the game's status (2 on a bad command line).
 */
public final class GameHost {
    private GameHost() {}

    public static void main(String[] args) throws Exception {
        BridgeRecorder recorder = new BridgeRecorder().install();
        String record = null;
        List<String> game = new ArrayList<>();
        int i = 0;
        for (; i < args.length && !args[i].equals("--"); ++i) {
            if (args[i].equals("--answer") && i + 2 < args.length) {
                recorder.answer(args[i + 1], args[i + 2]);
                i += 2;
            } else if (args[i].equals("--record") && i + 1 < args.length) {
                record = args[++i];
            } else {
                System.err.println("GameHost: unknown or incomplete option " + args[i]);
                System.exit(2);
            }
        }
        for (++i; i < args.length; ++i) game.add(args[i]);
        int status = HeartmendNative.run(game.toArray(new String[0]));
        recorder.close();
        if (record != null) Files.write(Path.of(record), recorder.messages(), StandardCharsets.UTF_8);
        System.exit(status);
    }
}
