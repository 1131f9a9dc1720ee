#pragma once
// A sound player that notes when each call was made on the steady clock and then behaves as the
// tests' recording player (nothing is heard; a sound played to its end takes its length on
// kk::clock(), which is instant on the virtual clock). The reaction benchmark takes "the sound
// started" from it, so no designed wait is counted.

#include "BenchOutput.h"
#include "platform/RecordingSoundPlayer.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kk::bench {

class TimingSoundPlayer final : public SoundPlayer {
  public:
    void play(std::string_view path, int flags) override {
        times_.push_back(now());
        inner_.play(path, flags);
    }
    void stop() override { inner_.stop(); }

    [[nodiscard]] std::size_t count() const { return times_.size(); }
    // When call number `index` (from 0) was made, if it has been.
    [[nodiscard]] std::optional<SteadyTime> callAt(std::size_t index) const {
        if (index >= times_.size()) return std::nullopt;
        return times_[index];
    }
    [[nodiscard]] const std::vector<SoundCall>& calls() const { return inner_.calls(); }

  private:
    RecordingSoundPlayer inner_;
    std::vector<SteadyTime> times_;
};

} // namespace kk::bench
