#pragma once
// The sound that flags 1 plays when the asked-for file is missing or unreadable: a short, soft
// two-note "ding" made in code, so it exists even when the sound folder does not.

#include "platform/PcmSound.h"

#include <memory>

namespace kk {

// Built once, shared by every caller.
std::shared_ptr<const PcmSound> defaultSound();

} // namespace kk
