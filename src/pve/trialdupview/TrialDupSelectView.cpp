#include "pve/trialdupview/TrialDupSelectView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>

namespace Vek::Module::TrialDup {

void TrialDupSelectView::Awake() {
    OnClick(
        GetGameObject(), "CloseView", [this] { Hide(); }, this, "CloseView");
    OnDeferShow.Add([this] {
        selectListener_ = TrialDupSignal::TRialDupSelectSignal.AddListener(
            [this](TrialDupVO* chapter) { OnOpenDup(chapter); });
        Rebuild();
    });
    OnHide.Add([this] {
        TrialDupSignal::TRialDupSelectSignal.RemoveListener(selectListener_);
        DestroyBuildings();
    });
    Window::Awake();
}

void TrialDupSelectView::DestroyBuildings() {
    for (Engine::GameObject* building : buildings_) Engine::Object::DestroyImmediate(building);
    buildings_.clear();
}

void TrialDupSelectView::Rebuild() {
    DestroyBuildings();
    TrialDupService* service = Service();
    Engine::GameObject* container = GetGameObject()->FindChild("container");
    Engine::GameObject* prefab = GetGameObject()->FindChild("buildingItem");
    if (!service || !container) return;
    const auto levels = service->Consts().GetIntValues(kOpenLevelConst);
    std::vector<TrialDupVO>& chapters = service->GetTrialDupList();
    for (std::size_t i = 0; i < chapters.size() && prefab; ++i) {
        TrialDupVO* chapter = &chapters[i];
        Engine::GameObject* building = Engine::Object::Instantiate(*prefab, container);
        building->SetName("building" + std::to_string(i));
        const float x = chapter->posArr.size() > 0 ? static_cast<float>(chapter->posArr[0]) : 0.f;
        const float y = chapter->posArr.size() > 1 ? static_cast<float>(chapter->posArr[1]) : 0.f;
        building->SetLocalPosition({x, y, 0.f});
        building->SetActive(true);
        auto* item = building->GetComponent<TrialBuildingItem>();
        if (!item) item = building->AddComponent<TrialBuildingItem>();
        item->UpdataView(chapter, AtOrLast(levels, i, kOpenLevelConst));
        buildings_.push_back(building);
    }
}

void TrialDupSelectView::OnOpenDup(TrialDupVO* chapter) {
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kChapterMenu,
                        std::make_shared<std::vector<std::any>>(std::vector<std::any>{chapter}));
}

void TrialBuildingItem::Awake() {
    OnClick(
        GetGameObject(), "", [this] { OnBuildingClick(); }, this, "OnBuildingClick");
}

void TrialBuildingItem::UpdataView(TrialDupVO* chapter, int level) {
    gate_.Reset();
    chapter_ = chapter;
    if (!chapter) {
        Core::Debugger::LogError("TrialDupVO = null");
        return;
    }
    Engine::GameObject* building = GetGameObject();
    SetLabel(building, "name", BuildingCaption(chapter->isOpen, level, chapter->chapterName));
    SetLabelColor(building, "name", BuildingCaptionColor(chapter->isOpen, level));
    if (auto* image = building->GetComponentAt<CommonUI::UIImage>("image"))
        image->LoadImage(chapter->buildingImage, true, false, nullptr);
}

void TrialBuildingItem::OnBuildingClick() {
    if (!chapter_ || !chapter_->isOpen || !gate_.Accept(Now())) return;
    TrialDupSignal::TRialDupSelectSignal.Dispatch(chapter_);
}

} // namespace Vek::Module::TrialDup
