#include "pve/bossesview/EquipBossRules.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::EquipBoss {

EquipBossArea AreaFor(int lordLevel, int openLevel, int leftTries, int selected, int maxPass, bool passed) {
    EquipBossArea area;
    if (lordLevel < openLevel)
        area.hint = EquipBossArea::Hint::LevelTooLow;
    else if (leftTries < 1)
        area.hint = EquipBossArea::Hint::NoTries;
    else if (selected > maxPass + 1)
        area.hint = EquipBossArea::Hint::NotReached;
    area.fight = !passed;
    area.sweepAll = passed && lordLevel >= 100;
    return area;
}

CellPlace LevelCellPlace(int n, float cellWidth, float cellHeight) {
    const int row = n / 3, column = n % 3;
    const float rowTop = static_cast<float>(row) * (cellHeight + 22.f);
    return {static_cast<float>(column) * (cellWidth + 30.f) + cellWidth / 2.f + 20.f,
            -rowTop - cellHeight / 2.f - 15.f};
}

float LevelContainerHeight(int rows, float cellHeight) {
    return std::ceil(static_cast<float>(rows) / 3.f) * (cellHeight + 22.f) + 15.f;
}

float ChapterScroll(float chapterTop, float contentHeight, float panelHeight) {
    if (chapterTop < 1.f || contentHeight <= panelHeight) return 0.f;
    return std::min(chapterTop, contentHeight - panelHeight);
}

} // namespace Vek::Module::EquipBoss
