#pragma once
// A window's head column as its template has it: a clipping panel that shows `inView`
// heads of height `row`, a vertical grid with the proxy template, and the icon template
// with a name label and a selection mark. The proxies and the heads they make are found
// through HeadOf.

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"

#include <string>

namespace Vek::Module::CommonUI::Testing {

inline HeadList* MakeHeadColumn(Engine::GameObject* parent, const std::string& name, int inView,
                                float row = 50.f) {
    using Engine::GameObject;
    GameObject* heads = GameObject::Create(name, parent);
    auto* panel = heads->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, -row * float(inView) / 2.f + row / 2.f, 160.f, row * float(inView) - 1.f};
    heads->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
    GameObject* head = GameObject::Create(HeadList::kIconTemplate, heads);
    GameObject::Create("heroName", head)->AddComponent<Engine::UILabel>();
    GameObject::Create("select", head)->AddComponent<Engine::UISprite>();
    head->AddComponent<HeadIcon>();
    auto* grid = GameObject::Create("grid", heads)->AddComponent<Engine::UIGrid>();
    grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
    grid->cellHeight = row;
    GameObject::Create("proxy", grid->GetGameObject())->AddComponent<HeadListItemProxy>();
    return heads->AddComponent<HeadList>();
}

// The head the proxy at `path` below `root` made once in view; none out of view or before.
inline HeadIcon* HeadOf(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* proxy = root ? root->FindChild(path) : nullptr;
    auto* cell = proxy && proxy->ActiveSelf() ? proxy->GetComponent<HeadListItemProxy>() : nullptr;
    return cell ? cell->GetCell() : nullptr;
}

} // namespace Vek::Module::CommonUI::Testing
