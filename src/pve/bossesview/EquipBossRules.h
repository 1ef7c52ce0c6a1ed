#pragma once
// The equipment boss window's rules: what the hint and buttons area shows for the
// selected level, the fight buttons' labels, and where a chapter's level cells stand
// (rows of three).

#include <optional>
#include <string>

namespace Vek::Module::EquipBoss {

struct EquipBossArea {
    // The hint shown instead of the buttons, or none when the buttons show.
    enum class Hint { None, LevelTooLow, NoTries, NotReached };
    Hint hint = Hint::None;
    // Fight (a level not passed) or sweep; the second button sweeps every try left.
    bool fight = true;
    bool sweepAll = false;
};

// `selected` and `maxPass` are indices in the sorted levels; `maxPass` is -1 with none
// passed. The first rule that applies wins: the lord level, the tries, the level's reach.
EquipBossArea AreaFor(int lordLevel, int openLevel, int leftTries, int selected, int maxPass, bool passed);

struct CellPlace {
    float x = 0.f, y = 0.f;
};
// The place of the n-th offered level cell of a chapter.
CellPlace LevelCellPlace(int n, float cellWidth, float cellHeight);
// The height of a chapter's cell container for its rows (offered or not).
float LevelContainerHeight(int rows, float cellHeight);
// How far the chapter list scrolls so the selected level's chapter starts at the top:
// its top offset, at most the content's overflow; 0 when it is the first chapter or the
// content fits the panel.
float ChapterScroll(float chapterTop, float contentHeight, float panelHeight);

} // namespace Vek::Module::EquipBoss
