/*
 * Builds a row of stars by cloning a cell template, lights the first few of them, and lays out an
 * attribute line with a current and a next value. Awake fills in references that were left null,
 * InitStarList creates and records the cells, and UpdateStarList then changes only those recorded
 * cells, so it has no effect until the row is built.
 */
#include "widgets/icons/StarList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::CommonUI {

// Pointers copied from a template still name the template's parts; mapping them makes a clone
// drive its own sprites.
void StarCell::RemapReferences(const Engine::CloneMap& map) {
    UI::MView::RemapReferences(map);
    starLight = map.Map(starLight);
    starDark = map.Map(starDark);
}

void StarCell::Awake() {
    UI::MView::Awake();
    Engine::GameObject* self = GetGameObject();
    // The pairs hold the addresses of the pointer fields, so the assignment below fills the fields
    // themselves, and only those still null.
    for (auto [sprite, path] : {std::pair{&starLight, "Light"}, std::pair{&starDark, "Dark"}})
        if (*sprite == nullptr)
            if (Engine::GameObject* part = self->FindChild(path))
                *sprite = part->GetComponent<Engine::UISprite>();
}

// The cell takes the larger width and height of its two sprites: 30x28 and 34x26 give 34x28. Sizes
// are read after MakePixelPerfect, since the new sprite name changes them.
void StarCell::InitCell(int skin) {
    int w = 0, h = 0;
    for (auto [sprite, prefix] :
         {std::pair{starDark, "T_CommonUI_StarDark"}, std::pair{starLight, "T_CommonUI_StarLight"}}) {
        if (sprite == nullptr) continue;
        sprite->spriteName = prefix + std::to_string(skin);
        sprite->MakePixelPerfect();
        w = std::max(w, sprite->width());
        h = std::max(h, sprite->height());
    }
    if (auto* own = MWidget()) own->SetDimensions(w, h);
}

// Only the light sprite is switched; the dark one stays as it is.
void StarCell::LightStar(bool lit) {
    if (starLight) starLight->GetGameObject()->SetActive(lit);
}

void StarList::RemapReferences(const Engine::CloneMap& map) {
    UI::MView::RemapReferences(map);
    cellTemplate = map.Map(cellTemplate);
    container = map.Map(container);
}

void StarList::Awake() {
    UI::MView::Awake();
    Engine::GameObject* self = GetGameObject();
    if (cellTemplate == nullptr)
        for (Engine::GameObject* child : self->Children())
            if ((cellTemplate = child->GetComponent<StarCell>())) break;
    if (container == nullptr)
        if (Engine::GameObject* box = self->FindChild("Container"))
            container = box->GetComponent<Engine::UIWidget>();
    // The template is a pattern, not a star of the row, so it is hidden; InitStarList activates
    // each copy.
    if (cellTemplate) cellTemplate->GetGameObject()->SetActive(false);
}

// With three cells 30 wide and a gap of 5, the centres land at 15, 50 and 85, x ends at 105, and
// dropping the trailing gap makes the container 100 wide. The template must not lie inside the
// container, whose children are destroyed first.
void StarList::InitStarList() {
    if (container == nullptr || cellTemplate == nullptr) return;
    Engine::GameObject* box = container->GetGameObject();
    for (Engine::GameObject* child : box->Children()) Engine::Object::DestroyImmediate(child);
    starCells.clear();
    int x = 0;
    StarCell* last = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* copy = Engine::Object::Instantiate(*cellTemplate->GetGameObject(), box);
        copy->SetLayer(box->Layer());
        copy->SetActive(true);
        auto* cell = copy->GetComponent<StarCell>();
        if (cell == nullptr) break;
        cell->InitCell(skinType);
        copy->SetLocalPosition({float(x + cell->MWidth() / 2), float(-cell->MHeight() / 2), 0.f});
        copy->SetLocalEulerAngles(Engine::Vector3::Zero());
        copy->SetLocalScale(Engine::Vector3::One());
        starCells.push_back(cell);
        // The step follows the dark star's width, so a wider light sprite does not spread the row.
        x += (cell->starDark ? cell->starDark->width() : cell->MWidth()) + gap;
        last = cell;
    }
    container->SetDimensions(x - gap, last ? last->MHeight() : 0);
    if (auto* own = MWidget(); own && own != container)
        own->SetDimensions(container->width(), container->height());
}

// A lit of 2 lights indexes 0 and 1; zero or less lights none, and more than the row holds lights
// all. Lit stars swap the skin's light sprite for one numbered by colour, with 5 as the floor:
// colour 3 uses 5, colour 7 uses 7.
void StarList::UpdateStarList(int lit, int color) {
    for (std::size_t i = 0; i < starCells.size(); ++i) {
        const bool on = int(i) < lit;
        if (on && starCells[i]->starLight)
            starCells[i]->starLight->spriteName = "T_CommonUI_Star" + std::to_string(std::max(5, color));
        starCells[i]->LightStar(on);
    }
}

void PropInfoCell::RemapReferences(const Engine::CloneMap& map) {
    UI::MView::RemapReferences(map);
    icon = map.Map(icon);
    currentInfoLabel = map.Map(currentInfoLabel);
    nextInfoLabel = map.Map(nextInfoLabel);
}

void PropInfoCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!icon) icon = self->GetComponentAt<Engine::UISprite>("icon");
    if (!currentInfoLabel) currentInfoLabel = self->GetComponentAt<UIColorLabel>("currentInfoLabel");
    if (!nextInfoLabel) nextInfoLabel = self->GetComponentAt<UIColorLabel>("nextInfoLabel");
    UI::MView::Awake();
}

// The next value starts where the current one ends: a label at x 40, 60 wide, with a gap of 10
// puts it at 110, and a next label 50 wide makes the cell 160 wide.
void PropInfoCell::LayOutView() {
    if (currentInfoLabel == nullptr || nextInfoLabel == nullptr) return;
    const float x =
        currentInfoLabel->GetGameObject()->LocalPosition().x + float(currentInfoLabel->width()) + float(gap);
    auto p = nextInfoLabel->GetGameObject()->LocalPosition();
    nextInfoLabel->GetGameObject()->SetLocalPosition({x, p.y, p.z});
    if (auto* own = MWidget())
        own->SetDimensions(int(std::lround(std::fabs(x) + float(nextInfoLabel->width()))),
                           icon ? icon->height() : own->height());
}

} // namespace Vek::Module::CommonUI
