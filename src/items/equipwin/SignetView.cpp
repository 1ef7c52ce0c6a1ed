/*
 * Drives the main signet window and the cost and re-signet windows opened from it. They share one
 * SignetManager: the main window writes the piece, the chosen type and the level there, and the
 * others read them to find their table row and send the request. An accepted reply raises
 * SignetUIRefresh, on which the main window redraws and the operation windows close. The main
 * window therefore has to be set up with a piece before the others have anything to show.
 */
#include "items/equipwin/SignetView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/SignetManager.h"
#include "items/equipwin/SignetRules.h"
#include "ui/framework/MenuManager.h"

#include <any>

namespace Vek::Module::Signet {

namespace {
constexpr float kEffectDelay = 0.3f;

// Looked up anew on each use and null while no services or signet service exist, so callers test
// it first.
SignetManager* TheManager() {
    const Inventory::EquipServices* services = Inventory::EquipServices::current;
    return services ? services->signets.get() : nullptr;
}

// The slot is the low 16 bits of the position: 0x10003 gives 3.
int WearSlot(const Inventory::EquipmentItem& piece) { return static_cast<int>(piece.Position() & 0xFFFF); }

void Bind(UI::Window& window, const std::string& path, std::function<void()> action) {
    // A path missing from the layout is skipped, so a misspelt one shows up only as a button that
    // does nothing.
    if (Engine::GameObject* button = window.GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [call = std::move(action)](Engine::GameObject*) { call(); }, &window, path};
}

void Label(const UI::Window& window, const std::string& path, const std::string& text) {
    if (auto* label = window.GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

// Closes the operation windows at the refresh that follows a reply.
int HideOnRefresh(UI::Window& window) {
    SignetManager* manager = TheManager();
    if (!manager) return 0;
    // The returned id must go to StopHiding when the window is destroyed. The Ref keeps a refresh
    // from touching a window that no longer exists.
    return manager->SignetUIRefresh.Add([ref = Engine::Ref<UI::Window>(&window)] {
        if (UI::Window* alive = ref.Get(); alive && alive->menuManager)
            alive->menuManager->CloseMenu(alive->MenuId());
    });
}

void StopHiding(int id) {
    // Id 0 is what HideOnRefresh returns without a manager, so there is nothing to remove.
    if (SignetManager* manager = TheManager(); manager && id) manager->SignetUIRefresh.Remove(id);
}
} // namespace

SignetManager* SignetView::Manager() const { return TheManager(); }

void SignetView::ShowChild(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void SignetView::SetLabel(const std::string& path, const std::string& text) const {
    Label(*this, path, text);
}

void SignetView::Awake() {
    // The type is captured by value, so each button keeps its own number after the loop ends.
    for (int type = 1; type <= kTypes + 1; ++type)
        Bind(*this, "Types/Type" + std::to_string(type), [this, type] { OnSelect(type); });
    Bind(*this, "RedButtonSignet", [this] { enterCostView(); });
    Bind(*this, "RedButtonReSignet", [this] { enterReSiView(); });
    // The level-up window works from this window's state; its button only opens it.
    Bind(*this, "RedButtonLvLup", [this] {
        if (menuManager) menuManager->OpenMenu(kLevelUpMenu);
    });
    Bind(*this, "BtnClose", [this] {
        if (menuManager) menuManager->CloseMenu(kMenuId);
    });
    // The piece is read from the window's parameters when the deferred show fires, not here.
    OnDeferShow.Add([this] { SetUp(); });
    Window::Awake();
}

void SignetView::OnDestroy() {
    // The refresh listener captures a bare pointer to this window, so it has to be removed before
    // the window goes.
    if (SignetManager* manager = Manager(); manager && refreshId_)
        manager->SignetUIRefresh.Remove(refreshId_);
    Window::OnDestroy();
}

void SignetView::SetUp() {
    SignetManager* manager = Manager();
    if (!manager) return;
    // SetUp may run more than once; the flag keeps the window to one refresh listener, whose
    // single id OnDestroy can remove.
    if (!setUp_) {
        setUp_ = true;
        refreshId_ = manager->SignetUIRefresh.Add([this] { UIrefresh(); });
    }
    const std::any* first = parameters && !parameters->empty() ? &parameters->front() : nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing. It matches the
    // exact type, so the opener must store the piece as an ItemPtr and not as a pointer to
    // EquipmentItem.
    const auto* item = first ? std::any_cast<Inventory::ItemPtr>(first) : nullptr;
    auto piece = item ? std::dynamic_pointer_cast<Inventory::EquipmentItem>(*item) : nullptr;
    if (!piece) return;
    manager->CurrentItem = piece;
    // Without an equipment row the top level is 0, and ButtonsFor then offers no level-up.
    maxlvl = piece->eqConfig ? piece->eqConfig->SigentMaxNum() : 0;
    InitView();
}

void SignetView::InitView() {
    SignetManager* manager = Manager();
    if (!manager || !manager->CurrentItem) return;
    manager->typenow = manager->CurrentItem->SignetType();
    // A piece without a signet starts on type 1, so that the texts and the selection mark have a
    // type to show.
    manager->type = manager->typenow != 0 ? manager->typenow : 1;
    UIrefresh();
}

// Runs on set-up, on a type choice and on the manager's refresh event. The level is taken from the
// piece again each time, since a reply may have changed it.
void SignetView::UIrefresh() {
    SignetManager* manager = Manager();
    if (!manager || !manager->CurrentItem) return;
    manager->lvlid = manager->CurrentItem->SignetLevel();
    buttonchange();
    wordchange();
    if (!manager->onFX) return;
    // Cleared before the delay starts, so another refresh in the meantime does not schedule the
    // effect twice.
    manager->onFX = false;
    Core::CallUtil::Instance().SetTimeOut(
        [ref = Engine::Ref<SignetView>(this)] {
            if (SignetView* alive = ref.Get()) alive->FxPlayer();
        },
        kEffectDelay);
}

// Expects a manager with a current piece, which UIrefresh has checked; wordchange relies on the
// same.
void SignetView::buttonchange() {
    SignetManager* manager = Manager();
    const Inventory::EquipmentItem& piece = *manager->CurrentItem;
    const SignetRules::Buttons buttons =
        SignetRules::ButtonsFor(manager->type, piece.SignetType(), piece.SignetLevel(), maxlvl);
    ShowChild("RedButtonSignet", buttons.signet);
    ShowChild("RedButtonLvLup", buttons.levelUp);
    ShowChild("RedButtonReSignet", buttons.reSignet);
    ShowChild("LabelAlreadyChosen", buttons.alreadyChosen);
    const SignetRules::ShownLevel shown = SignetRules::getSignetNowLvl(piece.SignetLevel());
    // Level 0 falls back to row 1, so a piece without a signet still shows the first row of icons.
    const int row = std::max(1, shown.level);
    for (int i = 0; i < kTypes * kShownLevels; ++i) {
        const std::string icon = "Signets/Icon" + std::to_string(i);
        // Icons lie row by row, kTypes to a row: the row is the shown level and the column is the
        // type, both counted from 1. Index kTypes + 2 is therefore row 2, type 3.
        const bool inRow = i / kTypes + 1 == row;
        ShowChild(icon, inRow);
        if (!inRow) continue;
        ShowChild(icon + "/select", manager->type == i % kTypes + 1);
        // The select mark follows the type chosen in the window, while the star marks the type the
        // piece carries; the two differ when a re-signet is being considered.
        const bool own = piece.SignetType() == i % kTypes + 1;
        ShowChild(icon + "/star", own);
        if (auto* star = GetGameObject()->GetComponentAt<Engine::UISprite>(icon + "/star"))
            star->spriteName = shown.star;
    }
    Core::Debugger::Log("SignetView: type " + std::to_string(manager->type) + " chosen for a piece of type " +
                        std::to_string(piece.SignetType()) + " at level " +
                        std::to_string(piece.SignetLevel()) +
                        (buttons.signet     ? ", first signet offered"
                         : buttons.levelUp  ? ", level-up offered"
                         : buttons.reSignet ? ", re-signet offered"
                                            : ", already at its top"));
}

void SignetView::wordchange() {
    SignetManager* manager = Manager();
    const Inventory::EquipmentItem& piece = *manager->CurrentItem;
    // A piece without a signet previews level 1. The raised value is written back to lvlid,
    // replacing the 0 that UIrefresh stored, and the level-up and re-signet windows read it from
    // there.
    const int level = piece.SignetLevel() != 0 ? piece.SignetLevel() : 1;
    manager->lvlid = level;
    const Inventory::SignetConfig* own = manager->GetConfig(manager->type, level, WearSlot(piece));
    // Rows at positions above 7 describe the group attributes, while the row found before belongs
    // to the piece's own slot. Either may be missing, and its texts are then cleared.
    const Inventory::SignetConfig* group = Inventory::FindSignet(manager->config.get(), manager->type, level,
                                                                 [](int position) { return position > 7; });
    SetLabel("Description", group ? group->description() : std::string());
    SetLabel("SignetTxt", SignetManager::ParseWord(own));
    SetLabel("SignetGroupTxt", SignetManager::ParseWord(group));
    SetLabel("SignetGroupNameTxt", group ? group->name() : std::string());
}

void SignetView::FxPlayer() {
    SignetManager* manager = Manager();
    if (!manager || !manager->CurrentItem) return;
    // The level is read when the delay has passed, so the effect lands on the icon of the piece's
    // state at that moment. The index reverses the layout of buttonchange: shown level 2 and type
    // 3 give kTypes + 2.
    const int shown = SignetRules::getSignetNowLvl(manager->CurrentItem->SignetLevel()).level;
    const std::string icon =
        "Signets/Icon" + std::to_string((shown - 1) * kTypes + (manager->type - 1)) + "/single_effect";
    ShowChild(icon, true);
    ShowChild("effect_character", true);
}

void SignetView::OnSelect(int type) {
    // The choice goes into the shared manager, so the cost and re-signet windows and the request
    // itself use it. Nothing is sent here.
    if (SignetManager* manager = Manager()) manager->type = type;
    UIrefresh();
}

void SignetView::enterCostView() {
    if (menuManager) menuManager->OpenMenu(kCostMenu);
}

void SignetView::enterReSiView() {
    SignetManager* manager = Manager();
    if (!manager) return;
    // The count must be below the limit: with a limit of 3, a count of 2 opens the window and 3
    // shows the message.
    if (Inventory::ItemModel::Resigned() < manager->maxtimes) {
        if (menuManager) menuManager->OpenMenu(kResignetMenu);
        return;
    }
    if (manager->showMessage) manager->showMessage(kNoResignetMessage);
}

void SignetCostView::Awake() {
    Bind(*this, "BtnSend", [this] { sendSignet(); });
    Bind(*this, "BtnClose", [this] {
        if (menuManager) menuManager->CloseMenu(MenuId());
    });
    // Subscribed once for the window's life; OnDestroy hands the id back.
    hideId_ = HideOnRefresh(*this);
    OnDeferShow.Add([this] { UIrefresh(); });
    Window::Awake();
}

void SignetCostView::OnDestroy() {
    StopHiding(hideId_);
    Window::OnDestroy();
}

int SignetCostView::ShownLevel() const {
    SignetManager* manager = TheManager();
    // Level 0 stands for no signet, and UIrefresh adds 1, so a first signet shows the row of level
    // 1.
    return manager && manager->CurrentItem ? manager->CurrentItem->SignetLevel() : 0;
}

int SignetLvlupView::ShownLevel() const {
    SignetManager* manager = TheManager();
    // Reads the level that SignetView last wrote, so it depends on that window having refreshed.
    // wordchange keeps the value at 1 or more.
    return manager ? manager->lvlid : 0;
}

void SignetCostView::UIrefresh() {
    SignetManager* manager = TheManager();
    const Inventory::EquipServices* services = Inventory::EquipServices::current;
    if (!manager || !manager->CurrentItem) return;
    // Looks up the level to be reached: a shown level of 4 finds the row of level 5 for the chosen
    // type and the piece's slot.
    const Inventory::SignetConfig* row =
        manager->GetConfig(manager->type, ShownLevel() + 1, WearSlot(*manager->CurrentItem));
    // Without a row, as past the last level in the table, the material counts as not held and
    // sendSignet refuses.
    held_ = row != nullptr;
    for (int cell = 0; cell < 2; ++cell) {
        const std::string at = "item" + std::to_string(cell + 1);
        // A row with one material hides the second cell, and a missing row hides both.
        const bool shown = row && cell < static_cast<int>(row->item.size());
        if (Engine::GameObject* node = GetGameObject()->FindChild(at)) node->SetActive(shown);
        if (!shown) continue;
        const auto& need = row->item[static_cast<std::size_t>(cell)];
        const Inventory::ItemPtr stored =
            services && services->items ? services->items->GetItemOrMake(need.id()) : nullptr;
        const std::int64_t owned = stored ? stored->Count() : 0;
        // One short material is enough to keep this false for the rest of the loop. Owning 3 of 5
        // shows 3/5 and blocks the send, even if the other cell is covered.
        held_ = held_ && owned >= need.num();
        Label(*this, at + "/Count", std::to_string(owned) + "/" + std::to_string(need.num()));
    }
    if (auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>("sprite"))
        sprite->spriteName = row ? row->icon() : std::string();
    // Runs without a row too, passing an empty effect name along with the cleared sprite name.
    Inventory::SignetEffect::Keep(GetGameObject()->FindChild("sprite"), row ? row->Fx3() : std::string(), {});
    Label(*this, "name", row ? row->name() : std::string());
    Label(*this, "Props", SignetManager::ParseWord(row));
}

void SignetCostView::sendSignet() {
    SignetManager* manager = TheManager();
    if (!manager) return;
    // Judged by the counts of the last UIrefresh. A shortage shows a message, sends nothing and
    // leaves the window open.
    if (!held_) {
        if (manager->showMessage) manager->showMessage(kMaterialShortMessage);
        return;
    }
    manager->On0x2FSend();
}

void SignetReSiView::Awake() {
    Bind(*this, "BtnSend", [this] { sendMain(); });
    Bind(*this, "BtnClose", [this] {
        if (menuManager) menuManager->CloseMenu(MenuId());
    });
    hideId_ = HideOnRefresh(*this);
    OnDeferShow.Add([this] {
        if (const Inventory::EquipServices* services = Inventory::EquipServices::current) {
            // Limit and prices are loaded before UIrefresh, which compares against them. A missing
            // limit becomes 0, so UIrefresh shows the message and closes the window.
            const auto limit = services->Constant(kLimitConst);
            resignetMax_ = limit.empty() ? 0 : limit.front();
            ResginetCost = services->Constant(kPriceConst);
        }
        UIrefresh();
    });
    Window::Awake();
}

void SignetReSiView::OnDestroy() {
    StopHiding(hideId_);
    Window::OnDestroy();
}

void SignetReSiView::UIrefresh() {
    SignetManager* manager = TheManager();
    if (!manager || !manager->CurrentItem) return;
    resignetTimes_ = Inventory::ItemModel::Resigned();
    const Inventory::SignetConfig* row =
        manager->GetConfig(manager->type, manager->lvlid, WearSlot(*manager->CurrentItem));
    Label(*this, "typeLabel", row ? row->name() : std::string());
    Label(*this, "Description", SignetManager::ParseWord(row));
    if (auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>("uisprite"))
        sprite->spriteName = row ? row->icon() : std::string();
    Inventory::SignetEffect::Keep(GetGameObject()->FindChild("uisprite"), row ? row->Fx3() : std::string(),
                                  {});
    if (resignetTimes_ < resignetMax_) {
        // The count done so far is the index into the prices: with prices 10, 20, 30 and one
        // re-signet done, the label shows 20.
        Label(*this, "costlabel", std::to_string(SignetRules::ResignetPrice(ResginetCost, resignetTimes_)));
        return;
    }
    // Reached when the day's count has met the limit, even though the main window checks it before
    // opening this one, since the two limits are read separately.
    if (manager->showMessage) manager->showMessage(SignetView::kNoResignetMessage);
    if (menuManager) menuManager->CloseMenu(MenuId());
}

void SignetReSiView::sendMain() {
    // No limit check here: UIrefresh has already closed the window when the count is used up, and
    // On0x2FSend tests for a piece itself.
    if (SignetManager* manager = TheManager()) manager->On0x2FSend();
}

} // namespace Vek::Module::Signet
