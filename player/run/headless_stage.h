// headless_stage.h: runs without a window on the virtual clock: time passes as fast as the
// machine can serve it, and the same title and scenario give the same run every time. A wait
// passes in slices of a virtual second, so that a stop (a signal, --strict's first error) ends
// even a day's wait at once, whatever the title keeps doing meanwhile.
#pragma once

#include "player/run/run_stage.h"
#include "player/run/run_stop.h"

namespace player {

class HeadlessStage final : public RunStage {
public:
    explicit HeadlessStage(RunStop& stop) : m_stop(stop) {}

    platform::ClockKind Clock() const override { return platform::ClockKind::Virtual; }
    bool Pass(TitleSession& session, std::uint64_t ms) override;

private:
    RunStop& m_stop;
};

}  // namespace player
