#pragma once
// The sound player for tests: plays nothing, records every call, and lets a sound played to its
// end take its real length on kk::clock() (instant on the virtual clock, which keeps the time).

#include "platform/Sound.h"
#include "platform/SoundCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kk {

struct SoundCall {
    std::string path; // as passed, e.g. "geluiden\\R02.wav"
    int flags = 0;
    std::int64_t atMs = 0; // kk::clock() at the call
};

class RecordingSoundPlayer final : public SoundPlayer {
  public:
    void play(std::string_view path, int flags) override;
    void stop() override {}

    [[nodiscard]] const std::vector<SoundCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // The file names of the calls without their folder, lower-cased: "r02.wav".
    [[nodiscard]] std::vector<std::string> names() const;

  private:
    std::vector<SoundCall> calls_;
    SoundCache cache_;
};

} // namespace kk
