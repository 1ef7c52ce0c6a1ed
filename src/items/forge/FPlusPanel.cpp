/*
 * Lets the player tick cells and sends the ticked items out as one list. A touched cell only
 * dispatches itself on the shared click signal; the panel listens, finds the cell among its own
 * and flips the tick, and a confirmation dispatches the items on the second signal. The panel
 * keeps its cells between fillings and makes new ones only when a list is longer than before.
 */
#include "items/forge/FPlusPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/forge/ForgeViewKit.h"
#include "ui/text/Localized.h"
#include "ui/util/GeneralLabel.h"

namespace Vek::Module::Forge {

namespace {

// Byte offsets of the UTF-8 characters of `text`.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so a byte that does not
    // match starts a character. The bytes 61 C3 A9 give the starts 0 and 1.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

} // namespace

Engine::Signal<FPlusCell*>& FrogePlusSignal::FrogePlusCellOnClick() {
    // The signal is created at the first call and then shared by every caller, so cells and panels
    // need no pointer to each other.
    static Engine::Signal<FPlusCell*> signal;
    return signal;
}

Engine::Signal<std::vector<ItemPtr>>& FrogePlusSignal::FrogePlusSelectItem() {
    static Engine::Signal<std::vector<ItemPtr>> signal;
    return signal;
}

std::optional<std::string> FPlusCell::Caption(const std::string& name, const std::string& text) {
    const std::vector<std::size_t> nameStarts = CharacterStarts(name), textStarts = CharacterStarts(text);
    if (nameStarts.size() < 2 || textStarts.size() < 2) return std::nullopt;
    // The third character's start is where the second one ends; a name of exactly two characters
    // has no third and is taken whole. With three-byte characters the starts are 0, 3, 6, so six
    // bytes are kept.
    const std::size_t nameEnd = nameStarts.size() > 2 ? nameStarts[2] : name.size();
    return name.substr(0, nameEnd) + text.substr(textStarts[textStarts.size() - 2]);
}

void FPlusCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClickCell(); },
                                                              this, "OnClickCell"};
}

void FPlusCell::Bind() {
    if (bound_) return;
    // The flag is set whether or not the parts are found, so the lookup happens once and later
    // uses must test the pointers.
    bound_ = true;
    itemIconBg_ = GetGameObject()->GetComponent<Engine::UISprite>();
    isSelectIcon_ = GetGameObject()->GetComponentAt<Engine::UISprite>("Select");
}

void FPlusCell::IsSelect(bool value) {
    // A cell can be ticked or filled before anything else has looked up its parts, so the lookup
    // is made here.
    Bind();
    isSelect_ = value;
    if (isSelectIcon_) isSelectIcon_->GetGameObject()->SetActive(value);
}

void FPlusCell::SetData(const ItemPtr& item, int position) {
    // This also binds the parts, which the frame sprite below relies on, and it clears a tick left
    // from the item the cell held before.
    IsSelect(false);
    // Without an item the cell forgets its old one but is not redrawn.
    if (!item) {
        selectItem_ = nullptr;
        index_ = 0;
        return;
    }
    selectItem_ = item;
    index_ = position;
    Engine::GameObject* self = GetGameObject();
    if (auto* image = self->GetComponentAt<Engine::UISprite>("Icon")) image->spriteName = item->AssetName();
    if (itemIconBg_) itemIconBg_->spriteName = "T_ItemIcon_BG" + std::to_string(item->Color());
    // If the name or the text is too short for a caption, the label keeps what it had and a log
    // entry is made.
    if (const auto caption = Caption(item->FullName(), Utils::Text(kCaptionText)))
        SetLabel(self, "Name", *caption);
    else
        Core::Debugger::Log(1);
    if (auto* colour = self->GetComponentAt<Utils::GeneralLabel>("Name"))
        colour->ApplyQualityColor(item->Color());
}

void FPlusCell::OnClickCell() { FrogePlusSignal::FrogePlusCellOnClick().Dispatch(this); }

void FPlusPanel::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"BtnConfirm", [this] { OnSelectItem(); }}, {"BtnClose", [this] { OnClose(); }}});
}

void FPlusPanel::Start() {
    Engine::Signal<FPlusCell*>& clicks = FrogePlusSignal::FrogePlusCellOnClick();
    cellClick_ = Engine::Subscription(&clicks, clicks.AddListener([this](FPlusCell* cell) {
        // The signal is shared by the whole class, so a click is acted on only if the cell is one
        // of this panel's own.
        for (const auto& held : fPCells_)
            if (held.Get() == cell) cell->IsSelect(!cell->IsSelect());
    }));
}

void FPlusPanel::OnHide() { cellClick_.Remove(); }

void FPlusPanel::SetData(const std::vector<ItemPtr>& items) {
    // All cells are hidden first and only the filled ones shown again. Going from five items to
    // three leaves cells 3 and 4 hidden but kept for reuse.
    for (const auto& held : fPCells_)
        if (FPlusCell* cell = held.Get()) cell->GetGameObject()->SetActive(false);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* grid = self->FindChild("Grid");
    Engine::GameObject* profab = self->FindChild("CellTemplate");
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The list ends at its first null item; the cells after it stay hidden.
        if (!items[i]) return;
        FPlusCell* cell = i < fPCells_.size() ? fPCells_[i].Get() : nullptr;
        if (i >= fPCells_.size()) {
            if (!grid || !profab) return;
            Engine::GameObject* made = Engine::Object::Instantiate(*profab, grid);
            made->SetName("Cell" + std::to_string(i));
            made->SetLocalScale({1.f, 1.f, 1.f});
            cell = made->GetComponent<FPlusCell>();
            if (!cell) continue;
            fPCells_.emplace_back(cell);
        }
        if (!cell) continue;
        cell->SetData(items[i], static_cast<int>(i));
        // Cells stand in one row by index: cell 2 sits at x = 220.
        cell->GetGameObject()->SetLocalPosition({kCellWidth * static_cast<float>(i), 0.f, 0.f});
        cell->GetGameObject()->SetActive(true);
    }
}

void FPlusPanel::OnSelectItem() {
    std::vector<ItemPtr> ticked;
    for (const auto& held : fPCells_)
        if (FPlusCell* cell = held.Get(); cell && cell->IsSelect() && cell->GetItem())
            ticked.push_back(cell->GetItem());
    // Listeners never receive an empty list. The panel closes with or without a tick.
    if (!ticked.empty()) FrogePlusSignal::FrogePlusSelectItem().Dispatch(ticked);
    GetGameObject()->SetActive(false);
}

void FPlusPanel::OnClose() { GetGameObject()->SetActive(false); }

void FPlusPanel::hideCells() {
    // Only the ticks are cleared; whether a cell is active does not change.
    for (const auto& held : fPCells_)
        if (FPlusCell* cell = held.Get()) cell->IsSelect(false);
}

} // namespace Vek::Module::Forge
