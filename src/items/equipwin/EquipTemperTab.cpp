/*
 * Shows one piece on the temper page and opens the windows for opening, tempering and melting.
 * Source and the followed item's changes both end in UpdateData, which redraws the page from
 * `source` and picks one of three states by the grade and the refine attributes. The button
 * handlers read `source` and the services afresh on each click.
 */
#include "items/equipwin/EquipTemperTab.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemModel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipTemperedView.h"
#include "items/equipwin/OpenTemperView.h"
#include "items/equipwin/QualityName.h"
#include "ui/framework/MenuManager.h"

#include <any>

namespace Vek::Module::Inventory {

void EquipTemperTab::Awake() {
    ShowChild("RowTemplate", false);
    OnClick("OpenTemperGroup/BtnOpen", [this] { OnOpenTemper(); });
    btnTemper_ = Child("BtnTemper");
    OnClick("BtnTemper", [this] { OnTempered(); });
    OnClick("BtnMelt", [this] { OnMelt(); });
    BaseEquipPage::Awake();
}

// Follows the item only when it differs from the present one, so setting the same item again does
// not register a second time. The page is redrawn in both cases.
void EquipTemperTab::Source(ItemPtr item) {
    if (item != source) Follow(std::move(item), [this] { UpdateData(); });
    UpdateData();
}

void EquipTemperTab::UpdateView() { UpdateData(); }

void EquipTemperTab::OnAlter() {
    if (source) PlayPicture();
}

void EquipTemperTab::UpdateData() {
    // Null both without an item and for an item that is not equipment; either way the page shows
    // `Unarmed`.
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    for (const char* label : {"Name", "BattlePoint", "BattlePointText"}) ShowChild(label, item != nullptr);
    ShowChild("Unarmed", item == nullptr);
    if (!item) return;
    ResetPicture();
    SetLabel("Name", QualityName(*item));
    Engine::GameObject* picture = GetGameObject()->FindChild("Image");
    ShowFullPicture(picture, item->FullImage());
    SignetEffect::Show(picture, item, {});
    SetLabel("BattlePoint", std::to_string(item->BattlePoint()));
    // Comes after the battle point text is set, because the places are worked out from the label
    // widths.
    PlaceBattlePoint();
    // Exactly one state holds. Grade 5 shows the unable label, grade 6 without attributes shows
    // the opening group, and grade 6 with attributes shows the title, the temper button and the
    // rows.
    const bool tempered = item->eqConfig && item->EquipGrade() >= kTemperedGrade;
    const bool opened = tempered && !item->props.empty();
    ShowChild("OpenTemperGroup", tempered && !opened);
    ShowChild("UnableLabel", !tempered);
    ShowChild("TitleText", opened);
    if (btnTemper_) btnTemper_->SetActive(opened);
    if (opened)
        EquipTemperedView::UpdatePropPanel(props_, *item, 0, false, Child("Rows"), Child("RowTemplate"),
                                           false, true);
    else
        EquipTemperedView::ClearPropPanel(props_, Child("Rows"));
    Core::Debugger::Log("EquipTemperTab: item " + std::to_string(item->ItemId()) + " of grade " +
                        std::to_string(item->EquipGrade()) +
                        (opened     ? " shows its tempered attributes"
                         : tempered ? " waits for its opening"
                                    : " cannot be tempered"));
}

// Moves the number and its caption as one centred pair and changes only x. Widths 60 and 40 with
// the gap of 8 make 108 in all, so around 202 the places are 148 and 256.
void EquipTemperTab::PlaceBattlePoint() {
    auto* number = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePoint");
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointText");
    if (!number || !caption) return;
    const EquipRules::PairPlace place =
        EquipRules::CentredPair(kBattlePointCentre, number->width(), caption->width(), 8);
    for (auto [label, x] : {std::pair{number, place.left}, std::pair{caption, place.right}}) {
        Engine::Vector3 at = label->GetGameObject()->LocalPosition();
        at.x = static_cast<float>(x);
        label->GetGameObject()->SetLocalPosition(at);
    }
}

void EquipTemperTab::OnOpenTemper() {
    const EquipServices* services = Services();
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    if (!services || !item) return;
    const int used = services->items ? services->items->EquipOpenTemperTimes() : 0;
    // A missing constant reads as 0, so the test below then refuses every opening.
    const int openings = services->ConstantFirst(kOpeningsConst);
    if (used >= openings) {
        services->Message(kOpeningsUsedMessage);
        return;
    }
    if (!services->menus) return;
    // Holds the item id first and the needed count second. A missing entry gives 0 instead of
    // reading past the end.
    const auto cost = services->Constant(kOpeningItemConst);
    OpenTemperView::Stock stock{
        .ConsumeNum = cost.size() > 1 ? cost[1] : 0,
        .itemNum = cost.empty() ? 0 : services->Held(static_cast<std::uint32_t>(cost[0])),
        .openMax = openings,
        .openTime = used,
        .uid = item->UniqueId()};
    // The stock is captured by value, so the callback does not depend on this function's locals.
    services->menus->OpenMenu(kOpenTemperMenu, [stock](UI::Window& window) {
        if (auto* open = dynamic_cast<OpenTemperView*>(&window)) open->Set(stock);
    });
}

void EquipTemperTab::OnTempered() {
    const EquipServices* services = Services();
    // The list holds the piece as its single entry, wrapped in std::any, so the receiver must cast
    // it back to exactly the pointer type of `source`.
    if (services && services->menus && source)
        services->menus->OpenMenu(kTemperMenu, std::make_shared<std::vector<std::any>>(1, std::any(source)));
}

void EquipTemperTab::OnMelt() {
    if (const EquipServices* services = Services(); services && services->menus)
        services->menus->OpenMenu(kMeltMenu);
}

} // namespace Vek::Module::Inventory
