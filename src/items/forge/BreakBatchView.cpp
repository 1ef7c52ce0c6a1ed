/*
 * Runs the quality dialog over one bit mask: opening seeds it for the tab and dresses a fixed set
 * of buttons from a table, clicks flip its bits, and confirming passes it through the tab's rules
 * to the opener's callback. Clicks are wired once in Awake, while the looks are redone at each
 * ShowWindow. Ticks are drawn from the mask, so changing it while the dialog is shown needs a
 * redraw.
 */
#include "items/forge/BreakBatchView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/forge/BreakRules.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/util/GeneralLabel.h"
#include "widgets/controls/TemplateHelpers.h"

#include <string>

namespace Vek::Module::Forge {

namespace {

using Row = std::array<const char*, BreakBatchView::kButtons>;

// One row per break tab: heroes, equipment, horses, seals.
struct QualityRow {
    // Buttons from this index on are hidden: with 3, Button3 is, and its entries in the arrays
    // below only fill the slot.
    int shown;
    Row images;
    Row borders;
    std::array<int, BreakBatchView::kButtons> names;
    std::array<int, BreakBatchView::kButtons> quality;
};

constexpr Row kFrames = {"T_ItemIcon_BG2", "T_ItemIcon_BG3", "T_ItemIcon_BG4", "T_ItemIcon_BG5"};
constexpr QualityRow kRows[BreakRules::kTabCount] = {
    {3,
     {"comm_hero_2", "comm_hero_3", "comm_hero_4", "comm_hero_5"},
     kFrames,
     {602, 603, 604, 605},
     {2, 3, 4, 5}},
    {4, {"eq0004", "eq0014", "eq0020", "eq0039"}, kFrames, {594, 595, 596, 597}, {2, 3, 4, 5}},
    {4, {"horse_bl", "horse_hy", "horse_wz", "horse_jy"}, kFrames, {598, 599, 600, 601}, {2, 3, 4, 5}},
    {3,
     {"comm_bf_3", "comm_bf_4", "comm_bf_5", "comm_bf_5"},
     {"T_ItemIcon_BG3", "T_ItemIcon_BG4", "T_ItemIcon_BG5", "T_ItemIcon_BG5"},
     {606, 607, 608, 608},
     {3, 4, 5, 5}}};

using Utils::Text;

// The break description names the tab's kind.
std::string DescOf(int tab) {
    // When formatting yields no value, the text is shown unformatted.
    const Utils::FormatArg kind[] = {Text(BreakRules::kKindNames[tab])};
    return Utils::FormatStandard(Text(BreakBatchView::kBreakDescText), kind)
        .value_or(Text(BreakBatchView::kBreakDescText));
}

std::string Button(int i) { return "Button" + std::to_string(i); }

} // namespace

void BreakBatchView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kButtons; ++i) {
        Engine::GameObject* button = self->FindChild(Button(i));
        if (!button) continue;
        const int colour = ButtonColour(i);
        if (colour < 0) {
            // The button gets no click handler, since ClickIcon would shift by a negative amount,
            // which is undefined.
            Core::Debugger::LogWarning("BreakBatchView: " + button->Path() +
                                       " carries no event parameter naming its colour; it picks nothing");
            continue;
        }
        Engine::UIEventListener::Get(button)->onClick = {
            [this, colour](Engine::GameObject*) { ClickIcon(colour); }, this, "ClickIcon"};
    }
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnConfirm", [this] { ClickConfirm(); }}, {"Blank", [this] { ClickBlank(); }}});
}

void BreakBatchView::ShowWindow(int tab, Callback callback) {
    // A tab outside the table would index past kRows; returning here leaves the dialog and any
    // pending callback as they were.
    if (tab < 0 || tab >= BreakRules::kTabCount) return;
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    choice_ = BreakRules::OpeningMask(tab);
    tab_ = tab;
    const QualityRow& row = kRows[tab];
    for (int i = 0; i < kButtons; ++i) {
        Engine::GameObject* button = self->FindChild(Button(i));
        if (!button) continue;
        button->SetActive(i < row.shown);
        if (auto* frame = button->GetComponent<Engine::UISprite>()) frame->spriteName = row.borders[i];
        if (auto* image = button->GetComponentAt<Engine::UISprite>("Icon")) image->spriteName = row.images[i];
        if (auto* caption = button->GetComponentAt<Engine::UILabel>("Label"))
            caption->text(Text(row.names[i]));
        if (auto* colour = button->GetComponentAt<Utils::GeneralLabel>("Label"))
            colour->ApplyQualityColor(row.quality[i]);
    }
    DrawTicks();
    if (auto* desc = self->GetComponentAt<Engine::UILabel>("Desc"))
        desc->text(Melt ? Text(kMeltDescText) : DescOf(tab));
    // Replaces the callback of an earlier opening that was neither confirmed nor cancelled; that
    // opener hears nothing.
    cb_ = std::move(callback);
}

void BreakBatchView::ClickIcon(int colour) {
    // Flips one bit: with a mask of 4, colour 3 gives 12, and a second click gives 4 again.
    choice_ ^= 1 << colour;
    DrawTicks();
}

int BreakBatchView::ButtonColour(int i) const {
    const auto* param = GetGameObject()->GetComponentAt<Widgets::EventParam>(Button(i));
    return param ? param->iparam0 : -1;
}

void BreakBatchView::DrawTicks() const {
    for (int i = 0; i < kButtons; ++i)
        if (Engine::GameObject* tick = GetGameObject()->FindChild(Button(i) + "/Select")) {
            // A button without a colour reads -1 and keeps its tick hidden.
            const int colour = ButtonColour(i);
            tick->SetActive(colour >= 0 && BreakRules::HasColour(choice_, colour));
        }
}

void BreakBatchView::ClickConfirm() {
    // Stored back, so Choice() also gives the reported mask, not the raw ticks.
    choice_ = BreakRules::ReportedMask(tab_, choice_);
    // Taken out and cleared before the call, so a callback that opens the dialog again keeps the
    // one it newly sets, and a second confirm reports nothing.
    Callback callback = std::move(cb_);
    cb_ = nullptr;
    GetGameObject()->SetActive(false);
    if (callback) callback(choice_);
}

// Leaves the mask as it is; the next ShowWindow with a valid tab seeds it afresh.
void BreakBatchView::ClickBlank() {
    cb_ = nullptr;
    GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Forge
