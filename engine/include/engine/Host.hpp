#pragma once

#include <functional>
#include <string>

namespace engine::host {

// The channel to the application's host (the Java part on a phone, our own desktop host in
// the window, nothing when headless). Messages are opaque text here.

// Hands a message to the host: through JNI when running inside a JVM, else to the
// installed desktop host, else nowhere. Traces `send`; never throws.
void send(const std::string& text);

// The desktop host's inbox; null uninstalls it.
void setDesktopHost(std::function<void(const std::string&)> inbox);

// The game's handler for incoming messages; always called on the main thread.
void setReceiver(std::function<void(const std::string&)> receiver);

// Queues an incoming message from any thread.
void post(std::string text);
// Delivers the messages queued so far to the receiver, oldest first, tracing `recv` for each;
// the director calls it at the start of a frame. Messages posted during delivery wait for the
// next pump, and without a receiver they wait until one is set. Main thread only.
void pump();

// True while the native library runs inside a JVM.
bool inJvm();

} // namespace engine::host
