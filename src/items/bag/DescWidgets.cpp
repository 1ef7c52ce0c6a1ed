/*
 * Builds the text blocks of item descriptions and stacks them in a scrolling list. DescItem sizes
 * its background from the text, and DescPanel reads that height back to place the next block, so
 * text has to be set before positions are worked out. CommonTitle keeps its label centred as its
 * width changes. Missing child parts are mostly skipped, leaving the remaining parts to work.
 */
#include "items/bag/DescWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace Vek::Module::Inventory {

namespace {

constexpr const char *kTitle = "Title", *kContent = "Content", *kContentBack = "ContentBack",
                     *kTitleBack = "TitleBack";

// Counts line breaks only: empty text is 1 line and "a\nb" is 2. Lines wrapped by the label's
// width are not included.
int Lines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

template <class T>
T* Part(const Engine::Component& owner, const char* path) {
    return owner.GetGameObject()->GetComponentAt<T>(path);
}

} // namespace

void DescItem::SetDescript(const std::string& title, const std::string& content) {
    if (auto* label = Part<Engine::UILabel>(*this, kTitle)) label->text(title);
    auto* label = Part<Engine::UILabel>(*this, kContent);
    if (label) label->text(content);
    if (auto* back = Part<Engine::UIWidget>(*this, kContentBack))
        back->height(Lines(content) * ((label ? label->spacingY + label->fontSize : 0)) + kContentPadding);
}

void DescItem::SetWidth(int width) {
    // The title label keeps its own width; only its background is resized.
    for (const char* part : {kContentBack, kTitleBack, kContent})
        if (auto* widget = Part<Engine::UIWidget>(*this, part)) widget->width(width);
}

int DescItem::Height() const {
    // The content background stands for the whole block's height, and DescPanel stacks by it.
    const auto* back = Part<Engine::UIWidget>(*this, kContentBack);
    return back ? back->height() : 0;
}

void DescItem::SetDepth(int depth) {
    // The offsets keep both backgrounds under both texts.
    const std::pair<const char*, int> layers[] = {
        {kContentBack, 0}, {kTitleBack, 1}, {kTitle, 2}, {kContent, 3}};
    for (const auto& [part, offset] : layers)
        if (auto* widget = Part<Engine::UIWidget>(*this, part)) widget->depth(depth + offset);
}

void DescPanel::UpdateDesc(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* itemTemplate = self->FindChild("ItemTemplate");
    Engine::GameObject* list = self->FindChild("Scroll");
    // Without a scroll child the rows are placed directly under the panel.
    if (!list) list = self;
    // Rows destroyed elsewhere are dropped first, because the code below uses the remaining
    // references without a null check.
    std::erase_if(listItem_, [](const Engine::Ref<DescItem>& item) { return !item.Get(); });
    while (listItem_.size() > pairs.size()) {
        Engine::Object::Destroy(listItem_.back().Get()->GetGameObject());
        listItem_.pop_back();
    }
    while (listItem_.size() < pairs.size() && itemTemplate) {
        Engine::GameObject* made = Engine::Object::Instantiate(*itemTemplate, list);
        // The template may be kept inactive, and its copy would then stay hidden.
        made->SetActive(true);
        auto* item = made->GetComponent<DescItem>();
        if (!item) {
            Engine::Object::Destroy(made);
            // Leaving the loop matters: the list did not grow, so going on would create and
            // destroy copies without end.
            break;
        }
        listItem_.emplace_back(item);
    }
    float y = kTop;
    // Runs over the rows and not the pairs, as there can be fewer rows when the template is
    // missing or unusable.
    for (std::size_t i = 0; i < listItem_.size(); ++i) {
        DescItem* item = listItem_[i].Get();
        item->SetDescript(pairs[i].first, pairs[i].second);
        item->GetGameObject()->SetLocalPosition({kLeft, y, 0.f});
        // Read after SetDescript, which sets the height. A first row of height 64 at -14 puts the
        // next at -14 - (64 + 20) = -98.
        y -= static_cast<float>(item->Height() + kGap);
    }
    if (auto* scroll = self->GetComponentAt<Engine::UIScrollView>("Scroll")) scroll->ResetPosition();
}

void DescPanel::ClearDesc() {
    // A row may already be destroyed, so each reference is checked before use.
    for (const auto& held : listItem_)
        if (DescItem* item = held.Get()) Engine::Object::Destroy(item->GetGameObject());
    listItem_.clear();
}

void CommonTitle::Awake() {
    // Passing the widget its own width changes no size but centres the label from the start.
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>()) Width(widget->width());
}

void CommonTitle::Width(int width) {
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>()) widget->width(width);
    if (Engine::GameObject* label = GetGameObject()->FindChild("Label"))
        label->SetLocalPosition({static_cast<float>(width) / 2.f, label->LocalPosition().y, 0.f});
}

int CommonTitle::Width() const {
    const auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>();
    return widget ? widget->width() : 0;
}

void CommonTitle::Height(int height) {
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>()) widget->height(height);
}

int CommonTitle::Height() const {
    const auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>();
    return widget ? widget->height() : 0;
}

void CommonTitle::Text(const std::string& text) {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Label")) label->text(text);
}

std::string CommonTitle::Text() const {
    const auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Label");
    return label ? label->text() : std::string();
}

} // namespace Vek::Module::Inventory
