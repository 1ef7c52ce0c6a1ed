/*
 * Picks the sprite name for each star of the row.
 */
#include "items/sealview/SealStarContainer.h"

#include "engine/ui/UISprite.h"
#include "items/sealview/SealViews.h"

#include <algorithm>

namespace Vek::Module::Seal {

// With star 3 and colour 2, sprites 0 to 2 get star_color5, 3 and 4 seal_star.
void SealStarContainer::SetStar(int star, int colour) {
    for (int i = 0; i < kStars; ++i)
        SealViews::SetSprite(
            GetGameObject(), "Star" + std::to_string(i),
            i + 1 > star ? std::string("seal_star") : "star_color" + std::to_string(std::max(5, colour)));
}

} // namespace Vek::Module::Seal
