/*
 * Builds gain lines by cloning template cells under a common parent. Showing one item fills a
 * single cell at once; showing a list fills every cell at once but keeps each one transparent,
 * with its tweens off, until its own delay has passed. Both ways clear the previous lines first.
 * The cell formats its text, fits its background and runs its own delayed appearance.
 */
#include "ui/util/WarnTip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextBuilder.h"

namespace Vek::Module::WarnTip {

std::string GainLineText(const WarnTipItem& item) {
    std::string name = item.fullName;
    // Appended before the colour is applied, so the count shares the name's colour. A count of 0
    // is written out too.
    if (item.count != 1) name += Utils::Localized::Instance().Replace(87) + std::to_string(item.count);
    Utils::TextBuilder builder;
    builder.Start().Str(Utils::StringLangUtil::Instance().STR_GAIN(), "ffe11a", Utils::TextStyle::Normal);
    return builder.Get() + Utils::StringUtils::AddColor(name, item.colorId);
}

void WarnTipCell::item(const WarnTipItem& value) {
    _item = value;
    updateItem(_item);
}

// An empty value keeps the earlier item and text. The item is stored even when the label is
// missing.
void WarnTipCell::updateItem(const std::optional<WarnTipItem>& value) {
    if (!value) return;
    _item = value;
    Engine::GameObject* labelObject = GetGameObject()->FindChild(kLabelPath);
    auto* label = labelObject ? labelObject->GetComponent<Engine::UILabel>() : nullptr;
    if (label == nullptr) return;
    label->text(GainLineText(*value));
    // Done after the text is set, as the width is taken from the label: 210 gives 250.
    if (Engine::GameObject* bg = GetGameObject()->FindChild(kBackgroundPath))
        if (auto* sprite = bg->GetComponent<Engine::UISprite>())
            sprite->width(label->width() + kBackgroundPadding);
}

// The text is in place immediately; only the appearance waits.
void WarnTipCell::setData(const WarnTipItem& value, float delay) {
    updateItem(value);
    StartRoutine(Appear(delay));
}

Engine::Routine WarnTipCell::Appear(float delay) {
    co_await Engine::WaitSeconds(delay);
    // Undoes the zero alpha that the list version of updateContent gave the cell.
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>()) widget->alpha(1.f);
    PlayAnimation();
}

void WarnTipCell::PlayAnimation() {
    for (Engine::UITweener* tween : GetGameObject()->GetComponents<Engine::UITweener>()) {
        // The list version switched the tweens off, so they are enabled again and rewound to play
        // from their start.
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void WarnTipCell::onPlayEnd() { Engine::Object::Destroy(GetGameObject()); }

Engine::GameObject* WarnTipPanelView::CellParent() const { return GetGameObject()->FindChild(kParentPath); }

void WarnTipPanelView::ClearLines() {
    if (Engine::GameObject* parent = CellParent())
        for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
}

// Returns null when the template or the parent is not found. The copy is activated and its
// position and scale reset, so it does not depend on how the template is left in the window.
Engine::GameObject* WarnTipPanelView::NewCell(const char* templatePath) {
    Engine::GameObject* source = GetGameObject()->FindChild(templatePath);
    Engine::GameObject* parent = CellParent();
    if (source == nullptr || parent == nullptr) return nullptr;
    Engine::GameObject* cell = Engine::Object::Instantiate(*source, parent);
    cell->SetActive(true);
    cell->SetLocalPosition({});
    cell->SetLocalScale(Engine::Vector3::One());
    return cell;
}

void WarnTipPanelView::updateContent(const std::optional<WarnTipItem>& item) {
    // Returns before clearing, so an empty item leaves the present lines up, while an empty list
    // removes them.
    if (!item) return;
    ClearLines();
    if (Engine::GameObject* cell = NewCell(kSingleCellPath))
        if (auto* line = cell->GetComponent<WarnTipCell>()) line->item(*item);
}

void WarnTipPanelView::updateContent(const std::vector<WarnTipItem>& items) {
    ClearLines();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* cell = NewCell(kListCellPath);
        auto* line = cell ? cell->GetComponent<WarnTipCell>() : nullptr;
        if (line == nullptr) continue;
        // Hiding has to come before setData, whose routine makes the cell visible again.
        if (auto* widget = cell->GetComponent<Engine::UIWidget>()) widget->alpha(0.f);
        for (Engine::UITweener* tween : cell->GetComponents<Engine::UITweener>()) tween->SetEnabled(false);
        // Lines start at 0, 0.33 and 0.66 seconds and so on; a skipped line still uses up its
        // turn.
        line->setData(items[i], static_cast<float>(i) * kLineDelay);
    }
}

} // namespace Vek::Module::WarnTip
