#pragma once
// One report row of a ladder's report window: its outcome flag, the opponent, his
// battle points and how long ago; its play button asks the battle service for the
// replay and its share button opens the share window with the kind's message. Each
// kind (arena, nobility) draws its own line and names its message.

#include "battle/core/record/CommonReplayVO.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

using ReportRecord = std::shared_ptr<Battle::CommonReplayVO>;
using Reports = std::vector<ReportRecord>;

class LadderReplayCell : public UI::MView {
public:
    // Stores the report and redraws.
    void source(const ReportRecord& report);
    const ReportRecord& source() const { return report_; }
    void OnPlayButtonClick();
    void OnShareButtonClick();

protected:
    LadderReplayCell() = default;
    LadderReplayCell(const LadderReplayCell& other) : UI::MView(other) {}
    void Awake() override;
    virtual std::int32_t ShareMessage() const = 0;
    virtual void DrawLine(const Battle::CommonReplayVO& report) = 0;
    // The opponent's name as the row writes it: his grade and name unless a kind says otherwise.
    virtual std::string NameOf(CommonUI::CommonPlayer& player) const;

private:
    void UpdateView();

    ReportRecord report_;
};

} // namespace Vek::Module::NationWar
