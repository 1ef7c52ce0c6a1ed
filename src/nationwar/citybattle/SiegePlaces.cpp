/*
 * Resolves by child name what the scene left unset: the anchors when the list is empty, so a
 * partly given list stays as it is, and the rows one by one.
 */
#include "nationwar/citybattle/SiegePlaces.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::NationWar {

void SiegeRow::Awake() {
    if (!anchors.empty()) return;
    for (int index = 0; index < kAnchors; ++index)
        anchors.push_back(GetGameObject()->FindChild("anchor" + std::to_string(index)));
}

void SiegeSide::Awake() {
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (!rows[index])
            rows[index] = GetGameObject()->GetComponentAt<SiegeRow>("row" + std::to_string(index));
}

} // namespace Vek::Module::NationWar
