#pragma once

#include <cstddef>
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

// Bounds of the incoming queue (stated in docs/bridge.md).
inline constexpr std::size_t kMaxQueuedMessages = 4096;
inline constexpr std::size_t kMaxQueuedBytes = std::size_t{1024} * 1024;
inline constexpr std::size_t kMaxDeliveredPerPump = 64;
inline constexpr std::size_t kMaxDeliveredBytesPerPump = std::size_t{256} * 1024;

// Queues an incoming message from any thread. False when the queue is full: the message is
// dropped, and the next pump says so in one error line for the whole burst.
bool post(std::string text);
// Counts a message that is dropped before it is copied because it is longer than the queue.
void refuseOversized();
// Delivers the oldest queued messages to the receiver, up to kMaxDeliveredPerPump of them and
// kMaxDeliveredBytesPerPump of text (at least one), tracing `recv` for each; the rest wait for
// the next pumps, in order. The director calls it at the
// start of a frame. Messages posted during delivery wait for the next pump, and without a
// receiver they wait until one is set. Main thread only.
void pump();

// True while the native library runs inside a JVM.
bool inJvm();

} // namespace engine::host
