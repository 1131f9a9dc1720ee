#pragma once
// SDL, loaded the first time a sound device is looked for instead of with the program: SDL brings
// two dozen libraries of its own (sound servers, codecs, display systems), and loading them all
// before main() made every start of the game 8 ms slower. Only the calls the sound output makes.

#include <SDL.h>
#include <string>

namespace kk {

struct SdlLibrary {
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_GetError) getError = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) getCurrentAudioDriver = nullptr;
};

// The library, loaded on the first call (from any thread); null when it cannot be loaded, with the
// reason in `error`. Every later call gives the same answer.
const SdlLibrary* sdlLibrary(std::string& error);

// The name of SDL's current audio driver ("pulseaudio", "alsa", "dummy"...), "?" without one.
std::string currentAudioDriver();

} // namespace kk
