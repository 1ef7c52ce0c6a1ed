/*
 * Shows one jewel in a window of its own and leads on to devouring, unmounting and crafting.
 * Source swaps the change listener to the new jewel, passes the jewel to the description and
 * redraws; later changes of the jewel redraw through UpdateView. The buttons act on the held
 * source and do nothing without one. Unmounting and crafting close the window afterwards, while
 * devouring leaves it open.
 */
#include "items/jewelview/JewelDetailView.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/IItemSubSys.h"
#include "items/equipwin/JewelIcon.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/JewelDescription.h"
#include "items/jewelview/JewelDevourView.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Item_JewelEquip_0x34.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {

namespace {

// Gives 0 when the manager, the table, the row or the entry is missing. As a threshold in
// RefineShown, 0 lets through every level from 0 up.
int ConstAt(int id, std::size_t i) {
    Core::ConfigManager* cm = Core::ConfigManager::instance;
    const auto table = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    return row && i < row->value.size() ? row->value[i] : 0;
}

void Bind(Engine::GameObject* root, const char* path, std::function<void()> action,
          Engine::Component* owner) {
    if (Engine::GameObject* button = root->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, path};
}

} // namespace

bool JewelDetailView::RefineShown(int jewelLevel, int lordLevel, int jewelFrom, int lordFrom) {
    // Both limits are inclusive: with limits 10 and 60, a level 10 jewel and a level 60 lord show
    // the button, while a level 9 jewel does not.
    return jewelLevel >= jewelFrom && lordLevel >= lordFrom;
}

void JewelDetailView::Awake() {
    Engine::GameObject* self = GetGameObject();
    labelJewelName_ = self->GetComponentAt<Engine::UILabel>("Name");
    labelExperience_ = self->GetComponentAt<Engine::UILabel>("Exp/Label");
    jewelIcon_ = self->GetComponentAt<JewelIcon>("Icon");
    progExperience_ = self->GetComponentAt<Engine::UISprite>("Exp/Bar");
    jewelDesc_ = self->GetComponentAt<JewelDescription>("Desc");
    devoutBtn_ = self->FindChild("BtnDevour");
    refineBtn_ = self->FindChild("BtnRefine");
    Bind(
        self, "BtnDevour", [this] { OnClickDevour(); }, this);
    Bind(
        self, "BtnUnmount", [this] { OnClickUnMount(); }, this);
    Bind(
        self, "BtnRefine", [this] { OnClickRefine(); }, this);
    Bind(
        self, "BtnClose", [this] { ClosePanel(); }, this);
    if (jewelDesc_) jewelDesc_->jewelSubSys = JewelViewServices::current.jewelSubSys.get();
    // A jewel handed as the window's first parameter is shown at once.
    OnDeferShow.Add([this] {
        // The pointer form of any_cast gives null unless the parameter was stored as exactly
        // ItemPtr, and an item that is no jewel fails the second cast. In both cases the window
        // keeps its present source.
        if (parameters && !parameters->empty())
            if (const auto* item = std::any_cast<ItemPtr>(&parameters->front()))
                if (auto jewel = std::dynamic_pointer_cast<JewelItem>(*item)) Source(std::move(jewel));
    });
    Window::Awake();
}

void JewelDetailView::OnDestroy() {
    // The listener captures this, so it must be taken off the jewel, which may live on after the
    // window.
    Leave();
    Window::OnDestroy();
}

void JewelDetailView::Leave() {
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

void JewelDetailView::Source(std::shared_ptr<JewelItem> jewel) {
    if (jewel != source) {
        // Leave comes before the assignment because it removes the listener from the jewel still
        // held in source.
        Leave();
        source = std::move(jewel);
        if (source) changeId_ = source->OnItemChange.Add([this] { UpdateView(); });
        if (jewelDesc_) jewelDesc_->Data(source);
    }
    // Runs for the same jewel too, so showing the window again refreshes lord level and
    // experience.
    UpdateView();
}

void JewelDetailView::UpdateView() {
    if (!source) return;
    if (labelJewelName_) labelJewelName_->text(source->HtmlName());
    if (jewelIcon_) jewelIcon_->Source(source);
    const JewelViewServices& services = JewelViewServices::current;
    const int lord = services.userData ? services.userData->Account.level : 0;
    // The two thresholds sit at different places in their constants: the jewel level is entry 0 of
    // one row, the lord level entry 1 of the other.
    const bool refine =
        RefineShown(source->Level(), lord, ConstAt(kRefineLevelConst, 0), ConstAt(kRefineLordConst, 1));
    if (refineBtn_) refineBtn_->SetActive(refine);
    if (Engine::GameObject* devour = devoutBtn_.Get()) {
        Engine::Vector3 at = devour->LocalPosition();
        // Devour stands at x 0 when alone and moves to -120 to make room when the refine button is
        // shown.
        at.x = btnPointX[refine ? 1 : 0];
        devour->SetLocalPosition(at);
    }
    const int span = source->LevelExp();
    if (progExperience_)
        progExperience_->fillAmount =
            span ? static_cast<float>(source->Exp()) / static_cast<float>(span) : 1.f;
    if (Engine::UILabel* label = labelExperience_.Get())
        label->text(span ? std::to_string(source->Exp()) + "/" + std::to_string(span)
                         : Utils::Localized::Instance().Replace(STR_ALREADY_FULL_LEVEL));
}

void JewelDetailView::OnClickDevour() {
    if (!source) return;
    // A span of 0 marks a full jewel, which can take no more experience, so the devour window is
    // not opened.
    if (source->LevelExp() == 0) {
        Sysmsg::SysmsgManager::Execute(kFullMessage);
        return;
    }
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kDevourMenu, [jewel = source](UI::Window& window) {
            if (auto* devour = dynamic_cast<JewelDevourView*>(&window)) devour->Source(jewel);
        });
}

void JewelDetailView::OnClickUnMount() {
    if (!source) return;
    Core::PB::C_Item_JewelEquip_0x34 request;
    request.target = source->UniqueId();
    request.type = 0;
    if (Core::PacketManager* pm = Core::PacketManager::Instance())
        pm->Session().Proto(request).Wait({50}).Exec();
    // Closes even if there was no packet manager to send through.
    ClosePanel();
}

void JewelDetailView::OnClickRefine() {
    if (!source) return;
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kCraftMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{source}));
    // The jewel has already been put in the parameters, so the craft window does not depend on
    // this one staying open.
    ClosePanel();
}

void JewelDetailView::ClosePanel() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
