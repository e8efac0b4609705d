package com.velloq.heartmend;

/**
 * The Java end of the game's message bridge. The game calls {@link #RecieveCppMessage} with one
 * JSON text per message; Java answers with {@link #CPPNativeCallHandler}, from any thread.
 */
public final class AndroidNDKHelper {
    /** Takes the messages the game sends. */
    public interface MessageHandler {
        /**
         * Runs on the game's thread (or a native thread attached for the call), so it should
         * hand real work elsewhere. An exception it throws is printed and dropped by the game.
         */
        void onMessage(String json);
    }

    private static volatile MessageHandler handler;

    private AndroidNDKHelper() {}

    /** Installs the handler of outgoing game messages; null drops them. */
    public static void setHandler(MessageHandler next) {
        handler = next;
    }

    /** Called by the game. The name is the one the native side looks up. */
    public static void RecieveCppMessage(String json) {
        MessageHandler current = handler;
        if (current != null) current.onMessage(json);
    }

    /**
     * Hands a message to the game. Safe on any thread: the game queues the text and handles it
     * on its own thread at the start of its next frame. A null text is ignored.
     */
    public static native void CPPNativeCallHandler(String json);
}
