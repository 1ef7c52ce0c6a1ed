#pragma once
// The trial's signal-to-command pairs of the binding description: each command's only
// effect is the signal it dispatches, the sweep command opens the sweep window with the
// sweep's rows. The binding lasts as long as this object.

#include "pve/trial/TrialSignals.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Trial {

struct WipeViewData;

struct TrialCommandSignals {
    std::shared_ptr<TrialResetSignal> reset;
    std::shared_ptr<TrialResetViewSignal> resetView;
    std::shared_ptr<TrialReceiveSignal> receive;
    std::shared_ptr<TrialReceiveViewSignal> receiveView;
    std::shared_ptr<TrialWipeSignal> wipe;
    std::shared_ptr<TrialRankSignal> rank;
    std::shared_ptr<TrialUpdateRankSignal> updateRank;
    std::shared_ptr<TrialPassSignal> pass;
    std::shared_ptr<TrialNextSignal> next;
    std::shared_ptr<TrialFailSignal> fail;
    std::shared_ptr<TrialRetrySignal> retry;
};

// The sweep window's content for a sweep: the range line, one row per swept level,
// and a close that raises TrialReceiveSignal.
WipeViewData TrialWipeCommand(const WipeData& wipeData, std::shared_ptr<TrialReceiveSignal> recv);

class TrialCommandBinding {
public:
    // `openWipe` opens the sweep window (menu 99) with its content.
    TrialCommandBinding(TrialCommandSignals signals, std::function<void(WipeViewData)> openWipe);
    ~TrialCommandBinding();
    TrialCommandBinding(const TrialCommandBinding&) = delete;
    TrialCommandBinding& operator=(const TrialCommandBinding&) = delete;

private:
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Trial
