#include "platform/SdlLibrary.h"

#include <dlfcn.h>

namespace kk {

namespace {

constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

struct Loaded {
    SdlLibrary library;
    bool ok = false;
    std::string error;
};

// ALSA's error handler, as the library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*fmt*/, ...) {}

// Without a sound card, the ALSA library that SDL tries prints a screenful of its own complaints;
// the one line that openAudioOutput() prints with SDL's reason says all that matters. Its handler
// is replaced rather than standard error closed, which would silence the whole program meanwhile.
void silenceAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return; // SDL cannot use ALSA then either
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

template <typename Function>
bool resolve(void* handle, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(::dlsym(handle, name));
    if (into == nullptr && error.empty()) error = std::string(kLibraryName) + " has no " + name;
    return into != nullptr;
}

Loaded load() {
    Loaded out;
    // Kept loaded for the rest of the program: SDL's own threads run from it.
    void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        out.error = reason != nullptr ? reason : std::string("cannot load ") + kLibraryName;
        return out;
    }
    SdlLibrary& l = out.library;
    decltype(&SDL_SetHint) setHint = nullptr;
    bool ok = resolve(handle, "SDL_SetHint", setHint, out.error);
    ok = resolve(handle, "SDL_InitSubSystem", l.initSubSystem, out.error) && ok;
    ok = resolve(handle, "SDL_QuitSubSystem", l.quitSubSystem, out.error) && ok;
    ok = resolve(handle, "SDL_GetError", l.getError, out.error) && ok;
    ok = resolve(handle, "SDL_OpenAudioDevice", l.openAudioDevice, out.error) && ok;
    ok = resolve(handle, "SDL_PauseAudioDevice", l.pauseAudioDevice, out.error) && ok;
    ok = resolve(handle, "SDL_GetAudioDeviceStatus", l.getAudioDeviceStatus, out.error) && ok;
    ok = resolve(handle, "SDL_CloseAudioDevice", l.closeAudioDevice, out.error) && ok;
    ok = resolve(handle, "SDL_GetCurrentAudioDriver", l.getCurrentAudioDriver, out.error) && ok;
    if (!ok) return out;
    // SDL would otherwise put its own handlers in for INT and TERM, which only queue an event that
    // nothing here reads: the program's own end-signal handlers stay.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsa();
    out.ok = true;
    return out;
}

} // namespace

const SdlLibrary* sdlLibrary(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

std::string currentAudioDriver() {
    std::string error;
    const SdlLibrary* sdl = sdlLibrary(error);
    const char* name = sdl != nullptr ? sdl->getCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "?";
}

} // namespace kk
