// headless_stage.h: runs without a window on the virtual clock: time passes as fast as the
// machine can serve it, and the same title and scenario give the same run every time.
#pragma once

#include "player/run/loop_pass.h"
#include "player/run/run_stage.h"

namespace player {

class HeadlessStage final : public RunStage {
public:
    platform::ClockKind Clock() const override { return platform::ClockKind::Virtual; }
    bool Pass(TitleSession& session, std::uint64_t ms) override {
        PassTime(session, ms);
        return true;
    }
};

}  // namespace player
