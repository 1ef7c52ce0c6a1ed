/*
 * Fills the equipment window's first page from the worn piece. Source() follows the piece,
 * CheckSource() shows or hides the blocks, and UpdateData() writes their contents; a change of the
 * piece runs the last two again through UpdateView(). UpdateWithCheckJewel() draws the same
 * contents but compares the sockets one by one, so that only a newly placed jewel is animated. The
 * replace button's red point depends on the slot state, not on the piece.
 */
#include "items/equipwin/EquipProp.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemTableRows.h"
#include "items/core/UIHuDTween.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/IEquipState.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/JewelMainIcon.h"
#include "items/equipwin/QualityName.h"
#include "items/equipwin/WidgetRefs.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {

namespace {
using Utils::Text;
std::string EquipPropRow(int index) { return "Rows/Row" + std::to_string(index); }
constexpr int kJewelFloatOffset = 36;
} // namespace

EquipProp::EquipProp() = default;
EquipProp::EquipProp(const EquipProp& other) : CloneableComponent(other) {}

void EquipProp::Awake() {
    // Both constants are read once. Without services they stay 0, which is not kSignetOff and so
    // does not hide the signet button.
    if (const EquipServices* services = Services()) {
        redopen_ = services->ConstantFirst(kEvolveLevelConst);
        signetMinimumLevel_ = services->ConstantFirst(kSignetLevelConst);
    }
    disarmBtn_ = Child("BtnDisarm");
    alterBtn_ = Child("BtnAlter");
    evolveBtn_ = Child("BtnEvolve");
    SignetBtn = Child("BtnSignet");
    for (int index = 0; index < kRows; ++index) {
        const auto at = static_cast<std::size_t>(index);
        infoName_[at] = GetGameObject()->GetComponentAt<Engine::UILabel>(EquipPropRow(index) + "/Name");
        infoValue_[at] = GetGameObject()->GetComponentAt<Engine::UILabel>(EquipPropRow(index) + "/Value");
    }
    OnClick("BtnAlter", [this] { ClickAlter(); });
    SocketPage::Awake();
}

void EquipProp::Source(ItemPtr item) {
    // Only a piece already shown returns early. An empty source goes through even when the page
    // was empty before, so that the first call hides the blocks of a piece.
    if (item == source && item) return;
    Follow(std::move(item), [this] { UpdateView(); });
    if (CheckSource()) UpdateData();
}

void EquipProp::UpdateView() {
    if (CheckSource()) UpdateData();
}

void EquipProp::OnStateChange() { ShowChild("BtnAlter/Redpoint", CheckAlter()); }

bool EquipProp::CheckAlter() const { return state && state->equipable(); }

void EquipProp::ClickAlter() {
    // The button stays clickable with nothing better in the pack; the click then shows a message
    // and OnClickAlter is not raised.
    if (!CheckAlter()) {
        if (const EquipServices* services = Services()) services->Message(kNothingBetterMessage);
        return;
    }
    if (OnClickAlter) OnClickAlter();
}

void EquipProp::OnAlter() {
    if (source) PlayPicture();
}

bool EquipProp::EvolveShown(const EquipmentItem& item) const {
    const EquipServices* services = Services();
    const int level = services ? services->AccountLevel() : 0;
    // Stays unset when the services, the table, the piece's row or its level sequence is missing,
    // so EvolveOffered() can tell no cap from a cap of 0.
    std::optional<int> capFirst;
    if (services && services->configs)
        if (const auto caps = services->configs->GetConfig<std::int32_t, Core::PB::ItemConfineConfig>())
            if (const auto* row = (*caps)[static_cast<std::int32_t>(item.ItemId())];
                row && !row->levelseq.empty())
                capFirst = row->levelseq.front();
    return EquipRules::EvolveOffered(item.evolveCfg != nullptr, level, redopen_, capFirst);
}

// Sets which blocks are visible and returns whether there is an item, which callers use to decide
// if UpdateData() has anything to write.
bool EquipProp::CheckSource() {
    const bool shown = source != nullptr;
    ShowChild("Unarmed", !shown);
    for (const char* path : {"Image", "Name", "BattlePoint", "BattlePointText", "Rows", "Darkness"})
        ShowChild(path, shown);
    ShowObject(disarmBtn_, shown);
    ShowObject(alterBtn_, shown);
    // An item that is not equipment still counts as shown, but gets neither the evolve nor the
    // signet button, and UpdateData() leaves its contents alone.
    auto* equipment = dynamic_cast<EquipmentItem*>(source.get());
    ShowObject(evolveBtn_, equipment && EvolveShown(*equipment));
    // The signet button needs a constant other than 9999, an equipment row and a signet maximum
    // above 0 in that row.
    ShowObject(SignetBtn, equipment && signetMinimumLevel_ != kSignetOff && equipment->eqConfig &&
                              equipment->eqConfig->SigentMaxNum() > 0);
    if (shown)
        ResetPicture();
    else
        HideSockets();
    return shown;
}

// Places the number and its caption as one pair around the fixed centre. The widths come from the
// labels, so the number's text must be set before this is called.
void EquipProp::PlaceBattlePoint(int gap) {
    auto* number = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePoint");
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointText");
    if (!number || !caption) return;
    const EquipRules::PairPlace place =
        EquipRules::CentredPair(kBattlePointCentre, number->width(), caption->width(), gap);
    auto move = [](Engine::UILabel* label, int x) {
        // Only x is replaced; the height and depth of the label stay as they are laid out.
        Engine::Vector3 at = label->GetGameObject()->LocalPosition();
        at.x = static_cast<float>(x);
        label->GetGameObject()->SetLocalPosition(at);
    };
    move(number, place.left);
    move(caption, place.right);
}

// Chooses between two layouts by the count of base attributes. With two or more, the rows are
// first base, first enhance, second base and third base; with one or none, they are grade, enhance
// level, first base and first enhance.
void EquipProp::ShowRows(EquipmentItem& item) {
    std::vector<PropPtr> base;
    // Handles that give no attribute are left out before counting, so the layout follows the
    // attributes that can really be shown.
    if (item.baseProp)
        for (const std::int32_t handle : item.baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) base.push_back(std::move(prop));
    const std::vector<PropPtr>& enhance = item.EnhanceProp();
    auto row = [this](int index, const std::optional<std::pair<std::string, std::string>>& text) {
        ShowChild(EquipPropRow(index), text.has_value());
        if (!text) return;
        const auto at = static_cast<std::size_t>(index);
        SetText(infoName_[at], text->first);
        SetText(infoValue_[at], text->second);
    };
    using Line = std::optional<std::pair<std::string, std::string>>;
    // A missing entry gives no text, and the row is then hidden: a piece with two base attributes
    // leaves the last row out.
    auto of = [](const std::string& caption, const std::vector<PropPtr>& list, std::size_t i) -> Line {
        if (i >= list.size() || !list[i]) return std::nullopt;
        return std::pair{caption + list[i]->Name(), list[i]->ValueStr()};
    };
    if (base.size() > 1) {
        row(0, of(Text(STR_BASE), base, 0));
        row(1, of(Text(STR_ENHANCE), enhance, 0));
        row(2, of("", base, 1));
        row(3, of("", base, 2));
        return;
    }
    const EquipServices* services = Services();
    row(0, std::pair{Text(STR_EQUIP_GRADE), std::to_string(item.EquipGrade())});
    // The level stands against the account level: enhance 12 on an account of level 40 reads
    // 12/40.
    row(1, std::pair{Text(STR_ENHANCE_LEVEL), std::to_string(item.Enhance()) + "/" +
                                                  std::to_string(services ? services->AccountLevel() : 0)});
    row(2, of(Text(STR_BASE), base, 0));
    row(3, of(Text(STR_ENHANCE), enhance, 0));
}

void EquipProp::ShowPicture(const EquipmentItem& item) const {
    Engine::GameObject* picture = Child("Image");
    ShowFullPicture(picture, item.FullImage());
    SignetEffect::Show(picture, &item, {});
}

void EquipProp::UpdateData() {
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    if (!item) return;
    SetLabel("Name", QualityName(*item));
    ShowPicture(*item);
    SetLabel("BattlePoint", std::to_string(item->BattlePoint()));
    PlaceBattlePoint(8);
    ShowObject(evolveBtn_, EvolveShown(*item));
    ShowRows(*item);
    // The sockets are laid out for this piece's count before the jewels are put in them.
    LayOutSockets(item->EquipSocket());
    const EquipServices* services = Services();
    ShowJewels(services && services->jewels ? services->jewels->GetEquipJewels(item->UniqueId())
                                            : std::vector<std::shared_ptr<JewelItem>>{});
}

// Differs from UpdateData() in the jewels: each socket is compared with what its icon already
// holds, and only a jewel that is new there plays its tween and floats its attributes.
void EquipProp::UpdateWithCheckJewel() {
    auto* item = dynamic_cast<EquipmentItem*>(source.get());
    if (!item) return;
    SetLabel("Name", QualityName(*item));
    ShowPicture(*item);
    SetLabel("BattlePoint", std::to_string(item->BattlePoint()));
    PlaceBattlePoint(4);
    ShowRows(*item);
    LayOutSockets(item->EquipSocket());
    const EquipServices* services = Services();
    const auto mounted = services && services->jewels ? services->jewels->GetEquipJewels(item->UniqueId())
                                                      : std::vector<std::shared_ptr<JewelItem>>{};
    auto* hud = GetGameObject()->GetComponent<UIHuDTween>();
    // One pass matches jewels to sockets, which needs the list in rising socket order. With jewels
    // in sockets 0 and 2 of three, socket 0 takes the first, socket 1 is cleared while the cursor
    // waits, and socket 2 takes the second.
    auto cursor = mounted.begin();
    for (int i = 0; i < item->EquipSocket() && i < kSockets; ++i) {
        JewelMainIcon* icon = Socket(i);
        const bool here = cursor != mounted.end() && (*cursor)->Socket() == i;
        if (!here) {
            if (icon) icon->Source(nullptr);
            continue;
        }
        // The cursor moves on before the checks below, so a missing icon or an unchanged jewel
        // does not hold up the sockets after it.
        const std::shared_ptr<JewelItem> jewel = *cursor++;
        if (!icon || icon->Source() == jewel) continue;
        icon->Source(jewel);
        icon->PlayTween();
        // Without the float component the jewel is still placed and its tween played; only the
        // texts are left out.
        if (!hud) continue;
        const std::vector<PropPtr>* props = jewel->BaseProp();
        // The texts are staggered so that they do not cover each other: the first three are played
        // with 0.3, 0.8 and 1.3. An empty entry is skipped but keeps its place in the timing.
        for (std::size_t j = 0; props && j < props->size(); ++j)
            if (const PropPtr& prop = (*props)[j])
                hud->HuD(icon->GetGameObject(), prop->Name() + Props::PlusValue(prop->ValueStr()), -1)
                    .PositionOff({kJewelFloatOffset, 0, 0})
                    .Play(static_cast<float>(j) * 0.5f + 0.3f);
    }
}

} // namespace Vek::Module::Inventory
