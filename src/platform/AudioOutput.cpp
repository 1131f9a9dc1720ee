/*
 * Tries SDL first and falls back to a silent output behind the same interface, so the caller gets
 * a non-null pointer either way.
 */
#include "platform/AudioOutput.h"

#include "platform/SdlAudioOutput.h"
#include "platform/SilentAudioOutput.h"

#include <iostream>

namespace kk {

std::unique_ptr<AudioOutput> openAudioOutput() {
    std::string error;
    if (auto sdl = SdlAudioOutput::open(error)) return sdl;
    std::cerr << "kriebelklas: no sound device (" << error << "); playing silently" << std::endl;
    return std::make_unique<SilentAudioOutput>();
}

} // namespace kk
