#pragma once

#include <string>

namespace engine::audio {

// Decodes sound files whole, as the mixer does before it plays them, to tell a sound that
// would play from one that would not. Opens the mixer on the silent "dummy" device for its
// lifetime unless a device is already open.
class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // False, with the mixer's reason in `problem`, when the file does not decode.
    bool decodes(const std::string& path, std::string& problem);

private:
    bool opened_ = false;     // the device is ours to close
    std::string unavailable_; // why nothing can be decoded, when the mixer could not open
};

} // namespace engine::audio
