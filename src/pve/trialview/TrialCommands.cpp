#include "pve/trialview/TrialCommands.h"

#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialWipeView.h"

namespace Vek::Module::Trial {
namespace {

constexpr int kWipeTitle = 279, kRangeText = 481, kLevelPrefix = 116, kLevelSuffix = 482, kCloseText = 506,
              kRowTitle = 529;

// Follows `source` with `action` and records how to stop.
template <class Source, class Action>
void Follow(std::vector<std::function<void()>>& remove, const std::shared_ptr<Source>& source,
            Action action) {
    if (!source) return;
    const auto id = source->AddListener(std::move(action));
    remove.push_back([source, id] { source->RemoveListener(id); });
}

std::string Format(std::string pattern, int value) {
    const auto at = pattern.find("{0}");
    if (at == std::string::npos) return pattern + std::to_string(value);
    return pattern.replace(at, 3, std::to_string(value));
}

} // namespace

WipeViewData TrialWipeCommand(const WipeData& wipeData, std::shared_ptr<TrialReceiveSignal> recv) {
    WipeViewData data;
    data.title = Text(kWipeTitle);
    data.tips = Text(kRangeText) + " " + Text(kLevelPrefix) + std::to_string(wipeData.from + 1) + "-" +
                std::to_string(wipeData.to) + Text(kLevelSuffix);
    data.btnText = Text(kCloseText);
    for (int i = 0; i < wipeData.to - wipeData.from; ++i) {
        WipeViewLevel& row = data.levels.emplace_back();
        row.title = Format(Text(kRowTitle), wipeData.from + i + 1);
        // One reward group per level is expected; a short answer leaves the rest empty.
        if (static_cast<std::size_t>(i) < wipeData.items.size())
            row.items = wipeData.items[static_cast<std::size_t>(i)];
    }
    data.OnClose = [recv] {
        if (recv) recv->Dispatch();
    };
    return data;
}

TrialCommandBinding::TrialCommandBinding(TrialCommandSignals s, std::function<void(WipeViewData)> openWipe) {
    Follow(remove_, s.reset, [to = s.resetView] {
        if (to) to->Dispatch();
    });
    Follow(remove_, s.receive, [to = s.receiveView] {
        if (to) to->Dispatch();
    });
    Follow(remove_, s.pass, [to = s.next] {
        if (to) to->Dispatch();
    });
    Follow(remove_, s.fail, [to = s.retry] {
        if (to) to->Dispatch();
    });
    Follow(remove_, s.rank, [to = s.updateRank](RankList rankList) {
        if (to) to->Dispatch(std::move(rankList));
    });
    Follow(remove_, s.wipe, [recv = s.receive, open = std::move(openWipe)](WipeData wipeData) {
        if (open) open(TrialWipeCommand(wipeData, recv));
    });
}

TrialCommandBinding::~TrialCommandBinding() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Trial
