package com.velloq.heartmend.test;

/** Natives of the test-only library that drives the engine's host bridge. */
final class TransportProbe {
    static {
        System.loadLibrary("heartmend_jnitest");
    }

    private TransportProbe() {}

    /** Sends prefix + 0 .. prefix + (count - 1) from the calling thread. */
    static native void sendNumbered(String prefix, int count);
    /** The same from a native thread the JVM does not know. */
    static native void sendNumberedFromNativeThread(String prefix, int count);
    /** Sends these bytes as the message text, as they are. */
    static native void sendBytes(byte[] utf8);
    /** Installs a receiver that sends every incoming text straight back. */
    static native void startEcho();
    /** Delivers the queued incoming messages, as the engine's frame does. */
    static native void pump();
    static native boolean inJvm();
    static native void leakLocalReferences(int count);
}
