#pragma once

// The game's entry when it runs as a native library inside a JVM: HeartmendNative.run(args)
// calls it on the Java thread that asked, which becomes the engine's main thread. The game
// defines it in the library build (builds its delegate and calls engine::runApplication).
// argv[0] is the program name; the others are the Java arguments as UTF-8.
int heartmendNativeMain(int argc, char** argv);
