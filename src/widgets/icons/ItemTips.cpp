#include "widgets/icons/ItemTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "widgets/icons/ItemTipsContent.h"
#include "widgets/icons/ItemTipsPlacement.h"

namespace Vek::Module::CommonUI {

ItemTips::ItemTips(const ItemTips& other)
    : CloneableComponent(other),
      panel(other.panel),
      tipContainer(other.tipContainer),
      contentTemplates(other.contentTemplates) {}

void ItemTips::RemapReferences(const Engine::CloneMap& map) {
    UI::Window::RemapReferences(map);
    panel = map.Map(panel);
    tipContainer = map.Map(tipContainer);
    for (auto*& t : contentTemplates) t = map.Map(t);
}

void ItemTips::ShowTips(std::shared_ptr<Item> it, Engine::GameObject* target) {
    Data(std::move(it));
    if (currentContent) Layout(currentContent, target);
}

void ItemTips::Data(std::shared_ptr<Item> item) {
    data_ = std::move(item);
    if (!data_) return;
    ChangeContent(data_->TipStyle());
    if (!currentContent) return;
    currentContent->Data(data_);
    currentContent->TipsHideFlag(tipHideFlag);
}

void ItemTips::TipHideFlag(int flags) {
    tipHideFlag = flags;
    if (currentContent) currentContent->TipsHideFlag(flags);
}

void ItemTips::ChangeContent(int content) {
    if (currentContent) currentContent->GetGameObject()->SetActive(false);
    currentContent = nullptr;
    if (content < 0 || content >= int(contentTemplates.size()) ||
        contentTemplates[std::size_t(content)] == nullptr)
        return;
    if (created.empty()) created.assign(contentTemplates.size(), nullptr);
    auto slot = std::size_t(content);
    if (created[slot] == nullptr) {
        auto* copy = Engine::Object::Instantiate(*contentTemplates[slot]->GetGameObject(),
                                                 tipContainer ? tipContainer : GetGameObject());
        created[slot] = copy->GetComponent<ItemTipsContent>();
        if (created[slot] == nullptr) return;
        created[slot]->Initialize();
    }
    created[slot]->GetGameObject()->SetActive(true);
    currentContent = created[slot];
}

void ItemTips::Layout(ItemTipsContent* itc, Engine::GameObject* target) {
    (void)itc; // the current content is placed
    if (!currentContent || target == nullptr) return;
    const Engine::Vector3 p = GetGameObject()->InverseTransformPoint(target->Position());
    TipTarget where{p.x, p.y, std::nullopt, Engine::Pivot::TopLeft};
    if (const auto* widget = target->GetComponent<Engine::UIWidget>()) {
        where.widgetWidth = widget->width();
        where.pivot = widget->pivot;
    }
    const int viewHeight = panel ? int(panel->GetViewSize().y) : 0;
    const TipPoint corner = PlaceTip(where, viewHeight, currentContent->Width(), currentContent->Height());
    currentContent->GetGameObject()->SetLocalPosition({float(corner.x), float(corner.y), 0.f});
}

} // namespace Vek::Module::CommonUI
