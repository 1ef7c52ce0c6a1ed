/*
 * Refresh empties the cached display names; Clear empties the server names.
 */
#include "player/UserData.h"

namespace Vek::Core {

void UserData::Refresh() {
    htmlName.clear();
    factionHtmlName.clear();
}

void UserData::Clear() { serverNames.clear(); }

} // namespace Vek::Core
