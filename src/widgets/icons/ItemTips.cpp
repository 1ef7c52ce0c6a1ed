/*
 * Shows the tip of an item: its tip style picks a content, which is filled, given the hide flags
 * and placed beside the touched object. Contents are instantiated from templates when a style is
 * first asked for and kept under the same index, so a style shown again reuses its object. At most
 * one content is current, and a style without a template leaves none. The item must be set before
 * the layout, because setting it selects the content that is then moved.
 */
#include "widgets/icons/ItemTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "widgets/icons/ItemTipsContent.h"
#include "widgets/icons/ItemTipsPlacement.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::CommonUI {

namespace {
// Tip styles are small table values; a larger number in a name is a template fault.
constexpr std::size_t kMaxStyle = 63;
} // namespace

// Only the parts and templates are copied. The item, the hide flags, the made contents and the
// current one start empty, so a copy makes contents of its own.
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
    // A content made just now still has flags of 0, so the window's flags are handed over after
    // every item.
    currentContent->TipsHideFlag(tipHideFlag);
}

void ItemTips::TipHideFlag(int flags) {
    tipHideFlag = flags;
    if (currentContent) currentContent->TipsHideFlag(flags);
}

void ItemTips::FindParts() {
    Engine::GameObject* self = GetGameObject();
    if (!panel) panel = GetComponent<Engine::UIPanel>();
    if (!tipContainer) tipContainer = self->FindChild("Container");
    if (!contentTemplates.empty()) return;
    Engine::GameObject* contents = self->FindChild("Contents");
    for (std::size_t i = 0; contents && i < contents->ChildCount(); ++i) {
        Engine::GameObject* child = contents->Child(i);
        const std::string& name = child->Name();
        constexpr std::string_view kPrefix = "Style";
        if (!name.starts_with(kPrefix)) continue;
        const char* digits = name.data() + kPrefix.size();
        const char* end = name.data() + name.size();
        std::size_t style = 0;
        const auto [stop, fault] = std::from_chars(digits, end, style);
        auto* content = child->GetComponent<ItemTipsContent>();
        // "Style12" fills slot 12, while "Style", "Style1a" and "Style64" are passed over, as is a
        // child without a content component.
        if (fault != std::errc{} || stop != end || digits == end || style > kMaxStyle || !content) continue;
        // Children may come in any order and with gaps; slots in between stay null, which
        // ChangeContent treats as no template.
        if (contentTemplates.size() <= style) contentTemplates.resize(style + 1);
        contentTemplates[style] = content;
    }
}

void ItemTips::ChangeContent(int content) {
    FindParts();
    // The former content is hidden before the new style is checked, so an unknown style leaves
    // nothing showing.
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
        // Initialized before it gets an item, so that the Data call that follows draws at once
        // instead of only storing it.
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
        where.pivot = widget->pivot();
    }
    const int viewHeight = panel ? int(panel->GetViewSize().y) : 0;
    const TipPoint corner = PlaceTip(where, viewHeight, currentContent->Width(), currentContent->Height());
    currentContent->GetGameObject()->SetLocalPosition({float(corner.x), float(corner.y), 0.f});
}

} // namespace Vek::Module::CommonUI
