#include "platform/Sound.h"

namespace kk {

namespace {

// What plays before the program installs its player: nothing, without failing.
class NoSoundPlayer final : public SoundPlayer {
  public:
    void play(std::string_view, int) override {}
    void stop() override {}
};

SoundPlayer* gPlayer = nullptr;

} // namespace

SoundPlayer& soundPlayer() {
    if (gPlayer == nullptr) {
        static NoSoundPlayer none;
        return none;
    }
    return *gPlayer;
}

void setSoundPlayer(SoundPlayer* player) {
    gPlayer = player;
}

} // namespace kk
