/*
 * Draws a strategy card, follows its changes and handles its being picked. Setting a source moves
 * the cell's listener from the old card to the new one and redraws; after that the card's OnChange
 * drives UpdateView, while RefreshFrame polls the cool-down, which passes without an event.
 * Picking is separate from the card's data: the toggle and the place given by SetDepthIndex
 * together decide depth and scale in UpdateDepth. The listener captures the cell, so it has to be
 * removed before the cell goes.
 */
#include "nationwar/cards/StrategyCardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/util/GrayScale.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Vek::Module::NationWar {
namespace {

// A caption's colour by id, keeping its gradient unless one is given; a plain label keeps
// its own colour.
void Colour(Engine::GameObject* root, const char* path, int colour, int gradient = -1) {
    auto* label = root->GetComponentAt<CommonUI::UIColorLabel>(path);
    if (!label) return;
    // The label takes all four ids at once, so its present outline and shadow are read back and
    // passed in again. A negative gradient means "keep", because 0 is a real gradient id here
    // (kDisabledGradient).
    label->UpdateColorLabel(gradient < 0 ? label->MGradientId() : gradient, label->MOutlineId(),
                            label->MShadowId(), colour);
}

} // namespace

void StrategyCardCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void StrategyCardCell::OnClick() {
    // Only clicks heed toggleEnabled; code calling SetToggle directly can still change the toggle.
    if (toggleEnabled) SetToggle(!toggleOn_);
}

void StrategyCardCell::SetToggle(bool on) {
    // Setting the same state again sends no message, so a receiver may call SetToggle from its own
    // handler without an endless echo.
    if (on == toggleOn_) return;
    toggleOn_ = on;
    // State and depth are updated before the message goes out, so receivers already see the cell
    // in its new state.
    UpdateDepth(true);
    GetGameObject()->SendMessageUpwards(kToggleMessage, this);
}

void StrategyCardCell::SetDepthIndex(int depth, int cardIndex) {
    originDepth = depth;
    index = cardIndex;
    // A picked card keeps its lifted depth and scale here; the new place is only stored and takes
    // effect once the card is put back.
    UpdateDepth(false);
}

void StrategyCardCell::UpdateDepth(bool animated) {
    Engine::GameObject* self = GetGameObject();
    // With an origin depth of 10, the card at index 2 has base 10 + 6 * 2 = 22 and its parts run
    // from 23 (border) to 28 (name). Picked, the base is 100 and the parts run from 101 to 106,
    // whatever the index.
    const int base = toggleOn_ ? kPickedDepth : originDepth + kDepthPerCard * index;
    // The parts in drawing order above the card itself.
    static constexpr const char* kParts[] = {"borderSprite",  "image",     "titleSprite",
                                             "countBgSprite", "freeLabel", "nameLabel"};
    if (auto* card = self->GetComponent<Engine::UIWidget>()) card->depth(base);
    for (std::size_t i = 0; i < std::size(kParts); ++i)
        if (auto* part = self->GetComponentAt<Engine::UIWidget>(kParts[i]))
            part->depth(base + 1 + static_cast<int>(i));
    const float scale = toggleOn_ ? kPickedScale : kFanScale;
    const Engine::Vector3 target{scale, scale, 1};
    if (animated)
        Engine::TweenScale::Begin(self, kScaleSeconds, target);
    else
        self->SetLocalScale(target);
}

void StrategyCardCell::source(std::shared_ptr<NationWarCardVO> card) {
    // Must come before source_ is replaced, since the listener id belongs to the old card. It also
    // keeps a card that is set twice from being listened to twice.
    StopFollowing();
    source_ = std::move(card);
    if (source_) {
        // The weak copy lets StopFollowing learn whether the card still exists without touching
        // the card itself.
        sourceLife_ = source_->life;
        changeListener_ = source_->OnChange.Add([this] { UpdateView(); });
    }
    UpdateView();
}

void StrategyCardCell::StopFollowing() {
    // The world's model owns its cards and may have gone before the cell.
    if (source_ && !sourceLife_.expired()) source_->OnChange.Remove(changeListener_);
    changeListener_ = 0;
    sourceLife_.reset();
}

void StrategyCardCell::OnDestroy() {
    StopFollowing();
    source_.reset();
}

void StrategyCardCell::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    auto* name = self->GetComponentAt<Engine::UILabel>("nameLabel");
    auto* free = self->GetComponentAt<Engine::UILabel>("freeLabel");
    // Without a card only the two captions are reset; picture, sprites and colours stay as they
    // were.
    if (!source_) {
        if (name) name->text("");
        if (free) free->text("0");
        return;
    }
    if (name) name->text(source_->config.name);
    // The free uses left; none left shows nothing.
    const int left = source_->leftCount();
    if (free) free->text(left > 0 ? std::to_string(left) : std::string());
    if (auto* picture = self->GetComponentAt<CommonUI::UIImage>("image"))
        picture->AssetName(source_->config.icon);
    // Free uses and the use limit are independent: with freeCount 3 and maxUse 5, a card used 3
    // times shows no number but stays enabled, and at 5 uses it turns gray.
    const bool disabled = source_->isDisable();
    if (auto* imageGray = self->GetComponentAt<Utils::GrayScale>("image")) imageGray->SetGrayScale(disabled);
    if (auto* title = self->GetComponentAt<Engine::UISprite>("titleSprite"))
        title->spriteName = disabled ? "NW_Card_Title_Disable" : "NW_Card_Title";
    if (auto* countBg = self->GetComponentAt<Engine::UISprite>("countBgSprite"))
        countBg->spriteName = disabled ? "NW_Card_Num_Bg_Disable" : "NW_Card_Num_Bg";
    Colour(self, "freeLabel", disabled ? kDisabledColour : kCountColour);
    Colour(self, "nameLabel", disabled ? kDisabledColour : kNameColour,
           disabled ? kDisabledGradient : kNameGradient);
}

void StrategyCardCell::RefreshFrame() {
    // A card without a cool-down has nothing to animate, and its cd of 0 would be a divisor below.
    if (!source_ || source_->config.cd <= 0.f) return;
    // The remaining time drops below 0 once the cool-down is over; clamped to 0, it leaves the
    // count background full and the shade hidden. With a cd of 10 and 4 seconds left, the
    // background is filled to 0.6 and the shade to 0.4.
    const float cooling = std::max(static_cast<float>(source_->cd), 0.f);
    // The count background fills as the cool-down passes; the shade covers the card meanwhile.
    if (auto* countBg = GetGameObject()->GetComponentAt<Engine::UISprite>("countBgSprite"))
        countBg->fillAmount = (source_->config.cd - cooling) / source_->config.cd;
    auto* fill = GetGameObject()->GetComponentAt<Engine::UISprite>("cdFill");
    if (!fill) return;
    fill->GetGameObject()->SetActive(cooling > 0.f);
    // The cap holds the shade at full when the server's remaining time exceeds the table's cd.
    if (cooling > 0.f) fill->fillAmount = std::min(cooling / source_->config.cd, 1.f);
}

} // namespace Vek::Module::NationWar
