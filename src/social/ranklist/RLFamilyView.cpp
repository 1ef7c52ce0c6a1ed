/*
 * Shows a guild's members in a scrolling column that builds rows just for the slots in view. On
 * show, RLFamilyView takes the guild from its parameters and has RLFamilyList create one light
 * slot per member; as the clip moves, the column switches slots on and off, and RLFamilyCell
 * creates or destroys its row to match. The member data stays in the slot, so a row can be rebuilt
 * whenever it scrolls back. Hiding the window clears the column.
 */
#include "social/ranklist/RLFamilyView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>
#include <string>

namespace Vek::Module::Ranklist {

// ---- member row ----

void RLFamilyItem::UpdateFamilyItem(PlayerPtr player, const Core::PB::CommonPlayerInfo* info) {
    // A parsed player wins; the raw message is used when there is none. With neither,
    // CommonPlayerUpdate leaves the row as it is.
    if (!player && info) player = CommonUI::CommonPlayer::ParsePlayerInfo(*info, nullptr, true);
    CommonPlayerUpdate(player);
}

void RLFamilyItem::CommonPlayerUpdate(const PlayerPtr& player) {
    if (!player) return;
    const auto label = [this](const char* path, const std::string& text) {
        if (auto* found = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) found->text(text);
    };
    // The job is in the low four bits: params1 0x12 gives job 2, drawn with quality colour 4 and
    // kJobTexts[1]. Jobs above 3 blank the label, while job 0 leaves the template's text.
    const int job = static_cast<int>(player->params1 & 0xFu);
    if (job >= 1 && job <= 3)
        label("joblabel", "[" + std::string(Utils::ColorPalette::QualityText(job + 2)) + "]" +
                              Utils::Localized::Instance().Replace(kJobTexts[job - 1]) + "[-]");
    else if (job != 0)
        label("joblabel", "");
    label("familyNameLabel", player->name);
    label("levelLabel", std::to_string(player->level));
    label("powerLabel", std::to_string(player->battlePoint));
    if (auto* head = GetGameObject()->GetComponentAt<Engine::UISprite>("heroImager"))
        head->spriteName = "T_UserBoard_" + std::to_string(player->sex);
}

// ---- slot ----

void RLFamilyCell::UpdatePlayerInfo(PlayerPtr player,
                                    std::shared_ptr<const Core::PB::CommonPlayerInfo> info) {
    players_ = std::move(player);
    infos_ = std::move(info);
}

void RLFamilyCell::isVisible(bool visible) {
    // Out of view a placeholder is inactive too, as the leaderboard's are.
    GetGameObject()->SetActive(visible);
    // The row is destroyed, not hidden, and the handle is cleared so that the next showing builds
    // a new one.
    if (!visible) {
        if (Engine::GameObject* row = objCell_.Get()) Engine::Object::DestroyImmediate(row);
        objCell_ = nullptr;
        return;
    }
    // Repeated calls with true do not build a second row, and a slot without template or data
    // stays empty.
    if (objCell_.Get() || !cell_ || (!players_ && !infos_)) return;
    Engine::GameObject* row = Engine::Object::Instantiate(*cell_, GetGameObject());
    row->SetName("Row");
    // The copy is switched on explicitly, so the template itself may be inactive.
    row->SetActive(true);
    row->SetLocalScale({1.f, 1.f, 1.f});
    row->SetLocalPosition({0.f, 0.f, 0.f});
    objCell_ = row;
    if (auto* item = row->GetComponent<RLFamilyItem>()) item->UpdateFamilyItem(players_, infos_.get());
}

// ---- column ----

void RLFamilyList::Awake() {
    if (Engine::UIGrid* grid = Grid()) grid->hideInactive = true;
    auto* clip = GetGameObject()->GetComponent<Engine::UIPanel>();
    // Without soft clipping nothing follows the scrolling, and the pass made by CreatWidget is the
    // one that sets the slots.
    if (clip && clip->clipping == Engine::UIPanel::Clipping::SoftClip)
        clip->onClipMove = {[this](Engine::UIPanel* panel) { OnPanelClipMove(*panel); }, this,
                            "OnPanelClipMove"};
}

Engine::UIGrid* RLFamilyList::Grid() const {
    return GetGameObject()->GetComponentAt<Engine::UIGrid>(kGridPath);
}

// cells_ holds plain pointers to components on the destroyed slots, so it has to be emptied along
// with the grid.
void RLFamilyList::ClearGrids() {
    if (Engine::GameObject* grid = GetGameObject()->FindChild(kGridPath))
        for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    cells_.clear();
}

void RLFamilyList::CreatWidget(const RLGuildInfo& guild, int rowHeight, Engine::GameObject* rowTemplate) {
    // Clears first, so a new guild replaces the old one; this happens even if the placeholder or
    // grid turns out to be absent.
    ClearGrids();
    Engine::GameObject* placeholder = GetGameObject()->FindChild(kPlaceholderPath);
    Engine::GameObject* grid = GetGameObject()->FindChild(kGridPath);
    if (!placeholder || !grid) return;
    // When plays is set it decides both the count and the data, and playInfos is not read.
    const std::size_t members = guild.plays ? guild.plays->size() : guild.playInfos.size();
    for (std::size_t m = 0; m < members; ++m) {
        Engine::GameObject* slot = Engine::Object::Instantiate(*placeholder, grid);
        slot->SetName("Slot" + std::to_string(m));
        slot->SetLocalScale({1.f, 1.f, 1.f});
        // Slots go downwards, hence the minus: if rowHeight + kSlotGap came to 100, slot 3 would
        // sit at y -300.
        slot->SetLocalPosition({0.f, -static_cast<float>((rowHeight + kSlotGap) * static_cast<int>(m)), 0.f});
        auto* cell = slot->GetComponent<RLFamilyCell>();
        if (!cell) continue;
        // Slots start hidden, so no row is built until the pass below finds which ones are in
        // view.
        cell->isVisible(false);
        cell->SetRowTemplate(rowTemplate);
        if (guild.plays)
            cell->UpdatePlayerInfo((*guild.plays)[m], nullptr);
        else
            cell->UpdatePlayerInfo(nullptr, guild.playInfos[m]);
        cells_.push_back(cell);
    }
    column_.needRun = true;
    // No clip move has happened yet, so the first pass is run by hand; otherwise the column would
    // stay blank until scrolled.
    if (auto* clip = GetGameObject()->GetComponent<Engine::UIPanel>()) OnPanelClipMove(*clip);
}

void RLFamilyList::OnPanelClipMove(const Engine::UIPanel& clip) {
    Engine::UIGrid* grid = Grid();
    if (!grid) return;
    // The slot numbers index cells_, whose size is given as the count.
    column_.Pass(clip, *grid, static_cast<int>(cells_.size()), [this](int slot, bool visible) {
        cells_[static_cast<std::size_t>(slot)]->isVisible(visible);
    });
}

// ---- window ----

RLFamilyView::RLFamilyView() = default;
RLFamilyView::RLFamilyView(const RLFamilyView& other) : CloneableComponent(other) {}

RLFamilyList* RLFamilyView::list() const { return GetGameObject()->GetComponentAt<RLFamilyList>(kListPath); }

void RLFamilyView::Awake() {
    if (Engine::GameObject* close = GetGameObject()->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { CloseView(); }, this,
                                                        "CloseView"};
    Window::Awake();
}

void RLFamilyView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
}

void RLFamilyView::OnEventShow() {
    std::shared_ptr<RLGuildInfo> info;
    // any_cast on a pointer gives null instead of throwing when the first parameter holds another
    // type. The type has to match exactly: a shared_ptr<const RLGuildInfo> would not be accepted,
    // and the column would be left unbuilt.
    if (parameters && !parameters->empty())
        if (const auto* given = std::any_cast<std::shared_ptr<RLGuildInfo>>(&parameters->front()))
            info = *given;
    RLFamilyList* column = list();
    Engine::GameObject* item = GetGameObject()->FindChild(kItemPath);
    if (column && item && info) column->CreatWidget(*info, kRowHeight, item);
}

void RLFamilyView::OnEventHide() {
    // Frees slots and rows while the window is hidden; OnEventShow builds them again from the
    // parameters.
    if (RLFamilyList* column = list()) column->ClearGrids();
}

void RLFamilyView::CloseView() { Hide(); }

} // namespace Vek::Module::Ranklist
