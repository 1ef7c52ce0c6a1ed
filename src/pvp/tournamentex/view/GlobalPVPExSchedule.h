#pragma once
// A phase of the second tournament as the windows describe it, from its row of the
// activity schedule: the start weekday and time, "-", the end weekday and time (the
// short form leaves the weekdays out). The end is the open time plus the duration,
// spanning as many days as the duration reaches into.

#include "activities/schedule/ActControlConfig.h"

#include <string>

namespace Vek::Module::NationWar {

class GlobalPVPExSchedule {
public:
    // Rows of the whole stages (entry window).
    static constexpr int kStage1Row = 20, kStage2Row = 21;

    // Empty for a missing row or one without a valid weekday.
    static std::string Text(const Activity::ActControlConfig* row, const std::string& prefix,
                            bool withWeekdays);
};

} // namespace Vek::Module::NationWar
