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
        selectListener_ = TrialDupSignal::TRialDupSelectSignal.AddListener([](TrialDupVO* chapter) {
            if (UI::MenuManager* menus = UI::MenuManager::instance)
                menus->OpenMenu(kChapterMenu,
                                std::make_shared<std::vector<std::any>>(std::vector<std::any>{chapter}));
        });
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
        const int level = AtOrLast(levels, i, kOpenLevelConst);
        SetLabel(building, "name", BuildingCaption(chapter->isOpen, level, chapter->chapterName));
        SetLabelColor(building, "name", BuildingCaptionColor(chapter->isOpen, level));
        if (auto* image = building->GetComponentAt<CommonUI::UIImage>("image"))
            image->LoadImage(chapter->buildingImage, true, false, nullptr);
        OnClick(
            building, "", [this, chapter] { OnBuildingClick(chapter); }, this, "OnBuildingClick");
        buildings_.push_back(building);
    }
}

void TrialDupSelectView::OnBuildingClick(TrialDupVO* chapter) {
    if (!chapter) {
        Core::Debugger::LogError("TrialDupVO = null");
        return;
    }
    if (!chapter->isOpen || !gate_.Accept(Now())) return;
    TrialDupSignal::TRialDupSelectSignal.Dispatch(chapter);
}

} // namespace Vek::Module::TrialDup
