package com.velloq.heartmend;

/** Runs the game from a JVM: the native library holds the whole game and its engine. */
public final class HeartmendNative {
    static {
        System.loadLibrary("heartmend");
    }

    private HeartmendNative() {}

    /**
     * Runs the game's main loop on the calling thread until the game ends, with the same
     * arguments as the desktop program (for example --headless --script S --trace T).
     * Returns the game's exit status.
     */
    public static native int run(String[] args);

    public static void main(String[] args) {
        System.exit(run(args));
    }
}
