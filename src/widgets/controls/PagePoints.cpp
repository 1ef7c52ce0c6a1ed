/*
 * Builds one copy of a dot template per page and lights the copy whose index matches the current
 * page. PageCount must come before CurrentIdx: it replaces the cells, and CurrentIdx only visits
 * those that exist when it is called. On prepares a pager that has no PagePoints yet.
 */
#include "widgets/controls/PagePoints.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>

namespace Vek::Module::Widgets {

void PagePointCell::Light(bool on) {
    if (lightSprite) lightSprite->GetGameObject()->SetActive(on);
}

// Points a copied cell at its own sprites; without it, lighting one dot would switch the sprite of
// the object it was copied from.
void PagePointCell::RemapReferences(const Engine::CloneMap& map) {
    darkSprite = map.Map(darkSprite);
    lightSprite = map.Map(lightSprite);
}

void PagePoints::PageCount(int count) {
    pageCount_ = std::max(count, 0);
    if (!prefab_PointCell || !container) return;
    const int dotWidth = prefab_PointCell->MWidth();
    const int dotHeight = prefab_PointCell->MHeight();
    // Gaps lie only between dots: three dots 20 wide with an offset of 15 take 60 + 30 = 90.
    const int viewWidth = pageCount_ > 0 ? dotWidth * pageCount_ + offsetX * (pageCount_ - 1) : 0;
    if (Engine::UIWidget* own = MWidget()) own->SetDimensions(viewWidth, dotHeight);
    container->SetDimensions(viewWidth, dotHeight);
    DestroyChildren(container->GetGameObject(), prefab_PointCell->GetGameObject());
    cells.clear();
    for (int i = 0; i < pageCount_; ++i) {
        Engine::GameObject* dot =
            AddChildCopy(*prefab_PointCell->GetGameObject(), container->GetGameObject());
        dot->SetActive(true);
        // The row is centred on x = 0: with those numbers the dots are placed at -35, 0 and 35.
        const int x = dotWidth / 2 + (-viewWidth) / 2 + i * (dotWidth + offsetX);
        dot->SetLocalPosition({static_cast<float>(x), 0.f, 0.f});
        auto* cell = dot->GetComponent<PagePointCell>();
        cell->Idx(i);
        cells.push_back(cell);
    }
}

void PagePoints::CurrentIdx(int index) {
    currentIdx_ = index;
    for (PagePointCell* cell : cells) cell->Light(cell->Idx() == index);
}

PagePoints* PagePoints::On(Engine::GameObject* pager) {
    if (!pager) return nullptr;
    if (auto* held = pager->GetComponent<PagePoints>()) return held;
    auto* points = pager->AddComponent<PagePoints>();
    points->container = pager->GetComponent<Engine::UIWidget>();
    if (Engine::GameObject* dot = pager->FindChild("dot")) {
        auto* cell = dot->GetComponent<PagePointCell>();
        if (!cell) cell = dot->AddComponent<PagePointCell>();
        cell->lightSprite = dot->GetComponentAt<Engine::UISprite>("light");
        points->prefab_PointCell = cell;
    }
    return points;
}

} // namespace Vek::Module::Widgets
