/*
 * Shows a piece next to the one its evolve config leads to, with the materials needed, and asks
 * the server to awaken or evolve it. The opening parameter goes through DeferShow and SetValue to
 * UpdateView, which works out preview_, isFinal_ and needMore_ together; OnClickForge later reads
 * the two flags to refuse or to choose the request. An awakening reply redraws the window with a
 * moving bar, while an evolution reply plays an effect and then swaps the window for the item-get
 * menu. Awake has to build the icons before the first redraw, which finds them by name.
 */
#include "items/equipwin/EquipAwakeForge.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemModel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/EquipmentTipsItem.h"
#include "items/equipwin/EffectOnce.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/QualityName.h"
#include "items/equipwin/WidgetRefs.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "proto/C_Item_Evolve_0x3D.h"
#include "proto/C_Item_Forge_0x59.h"
#include "proto/S_Item_Evolve_0x3D.h"
#include "proto/S_Item_Forge_0x59.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <any>
#include <sstream>

namespace Vek::Module::Inventory {

namespace {
// The replies a request waits for, equal to the numbers in the S_Item_Forge and S_Item_Evolve
// names.
constexpr int kForgeReply = 0x59, kEvolveReply = 0x3D;
// Keeps the low 16 bits: a level of 12 passes unchanged, and anything stored above bit 15 is
// dropped.
constexpr std::uint32_t kEnhanceMask = 0xFFFFu;
constexpr float kIconStart = 165.f, kIconGap = 5.f, kIconY = -162.f, kIconScale = 0.91f;
constexpr float kContainerStep = -36.f, kContainerBase = -156.f;
constexpr int kBattlePointShift = 22;
// Its inner renderers sort above the window. The effects are made in the windows' own
// units, so no scale from the scene's units applies (it would spread one over the screen).
constexpr SignetLook kSignetLook{.queue = 3046, .everyQueue = true};

using Utils::Text;

// Default stream formatting writes 12.0 as 12 and 2.50 as 2.5, which std::to_string would pad to
// six decimals.
std::string Decimal(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Handles that resolve to no attribute are left out and later ones move up, so an index into the
// result is a place among the resolved attributes, not among the handles.
std::vector<PropPtr> BaseProps(const EquipmentItem& item) {
    std::vector<PropPtr> props;
    if (item.baseProp)
        for (const std::int32_t handle : item.baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}

// Has to match the names BuildIcons gives its copies.
std::string Icon(int index) { return "ItemContainer/Item" + std::to_string(index); }
} // namespace

EquipAwakeForge::EquipAwakeForge() = default;
// Of this class's own fields the copy takes just progressTime; label and effect references are
// looked up in its own Awake, so they point into its own objects.
EquipAwakeForge::EquipAwakeForge(const EquipAwakeForge& other)
    : CloneableComponent(other), progressTime(other.progressTime) {}
EquipAwakeForge::~EquipAwakeForge() = default;

void EquipAwakeForge::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int k = 0; k < kCompareRows; ++k) {
        const std::string path = "Props/Row" + std::to_string(k);
        const auto at = static_cast<std::size_t>(k);
        PropNameLabels[at] = self->GetComponentAt<Engine::UILabel>(path + "/Name");
        PropBaseLabels[at] = self->GetComponentAt<Engine::UILabel>(path + "/Base");
        PropDeltaLabels[at] = self->GetComponentAt<Engine::UILabel>(path + "/Delta");
    }
    singleEffect_ = self->FindChild("SingleEffect");
    critEffect_ = self->FindChild("CritEffect");
    critText_ = self->FindChild("CritText");
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"BtnClose", [this] { menuManager ? menuManager->CloseMenu(kMenuId) : void(); }},
         {"BtnForge", [this] { OnClickForge(); }}});
    BuildIcons();
    // The piece comes with the window's parameters, so the first drawing waits for this event
    // instead of happening here.
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

void EquipAwakeForge::AddListener() {
    const EquipServices* services = EquipServices::current;
    if (!services) return;
    // The handlers hold a Ref and test it, so a reply that comes after the window is gone is
    // dropped.
    const Engine::Ref<EquipAwakeForge> ref(this);
    // The two replies are registered differently: the forge listener is known by the returned id,
    // the evolve callback by this window's pointer. RemoveListener needs the matching key for
    // each.
    if (services->equipForge)
        forgeId_ = services->equipForge->AddListener([ref](const Core::PB::S_Item_Forge_0x59& reply) {
            if (EquipAwakeForge* view = ref.Get()) view->ReceiveResult(reply);
        });
    if (services->packets)
        services->packets->AddCallback<Core::PB::S_Item_Evolve_0x3D>(
            this, [ref](const Core::PB::S_Item_Evolve_0x3D& reply) {
                if (EquipAwakeForge* view = ref.Get()) view->OnItemEvolve(reply);
            });
}

void EquipAwakeForge::RemoveListener() {
    const EquipServices* services = EquipServices::current;
    if (!services) return;
    if (forgeId_ && services->equipForge) services->equipForge->RemoveListener(forgeId_);
    // Cleared even when there was nothing to remove, so a second call does not reuse a spent id.
    forgeId_ = 0;
    if (services->packets) services->packets->RemoveCallback<Core::PB::S_Item_Evolve_0x3D>(this);
}

void EquipAwakeForge::DeferShow() {
    // any_cast needs the exact stored type: the opener has to pass an ItemPtr, since a shared_ptr
    // to EquipmentItem gives null here and ends in the warning below.
    const auto* item =
        parameters && !parameters->empty() ? std::any_cast<ItemPtr>(&parameters->front()) : nullptr;
    auto equipment = item ? std::dynamic_pointer_cast<EquipmentItem>(*item) : nullptr;
    if (!equipment || !equipment->evolveCfg) {
        Core::Debugger::LogWarning("EquipAwakeForge: opened without a piece that awakens");
        return;
    }
    SetValue(std::move(equipment));
}

void EquipAwakeForge::SetValue(std::shared_ptr<EquipmentItem> equipment) {
    equip_ = std::move(equipment);
    // A newly set piece shows its bar at once; the animation is kept for a forge reply.
    UpdateView(false);
}

void EquipAwakeForge::BuildIcons() {
    Engine::GameObject* container = GetGameObject()->FindChild("ItemContainer");
    Engine::GameObject* icon = GetGameObject()->FindChild("ItemTemplate");
    if (!container || !icon) return;
    icon->SetActive(false);
    // A copy of the list, because detaching a child changes the container's own children during
    // the loop.
    const std::vector<Engine::GameObject*> old = container->Children();
    for (Engine::GameObject* child : old) {
        // Detaching takes the old icon out of path lookups right away, whenever the destruction
        // itself happens, so Item0 finds the new copy.
        child->SetParent(nullptr);
        Engine::Object::Destroy(child);
    }
    const auto* widget = icon->GetComponent<Engine::UISprite>();
    const float width = widget ? static_cast<float>(widget->width()) : 0.f;
    // Positions are icon centres. With a width of 100 the first is at 165 + 50 = 215 and the next
    // at 215 + 105 = 320; the step uses the unscaled width although the icons are drawn at 0.91.
    float x = kIconStart + width / 2.f;
    for (int i = 0; i < kMaterialIcons; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*icon, container);
        copy->SetName("Item" + std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalPosition({x, kIconY, 0.f});
        copy->SetLocalScale({kIconScale, kIconScale, 1.f});
        x += width + kIconGap;
    }
}

void EquipAwakeForge::UpdateView(bool animate) {
    if (!equip_ || !equip_->evolveCfg || !ItemFactory::instance) return;
    const int level = equip_->AwakeLevel();
    SetLabel("EquipName", QualityName(*equip_));
    Engine::GameObject* picture = GetGameObject()->FindChild("EquipImage");
    ShowFullPicture(picture, equip_->FullImage());
    SignetEffect::Show(picture, equip_.get(), kSignetLook);

    const Core::PB::ItemEvolveConfig& row = *equip_->evolveCfg;
    // Null when the target can't be made or is no equipment. The next name is then left as it was,
    // the comparison loses its right side, and isFinal_ stays true.
    preview_ = std::dynamic_pointer_cast<EquipmentItem>(
        ItemFactory::instance->Make(static_cast<std::uint32_t>(row.targetId())));
    isFinal_ = true;
    if (preview_) {
        // The preview takes over the piece's enhancement level, so the enhance row compares both
        // at the same level.
        preview_->ApplyAttrs({static_cast<std::uint32_t>(equip_->Enhance()) & kEnhanceMask});
        if (preview_->evolveCfg) {
            const int next = level + 1;
            // The step is final when the next level reaches kTopLevels, or when the preview has no
            // evolve config. From kTopLevels - 1 the preview is shown at level 0; from lower
            // levels it is shown one level up.
            isFinal_ = next >= kTopLevels;
            preview_->AwakeLevel(isFinal_ ? 0 : next);
        }
        SetLabel("NextNameLabel", QualityName(*preview_));
    }
    // Both sides are cast because integer division would give 0 for every level below the maximum.
    const float target = static_cast<float>(level) / static_cast<float>(EquipmentItem::AWAKE_MAX);
    auto* progress = GetGameObject()->GetComponentAt<Engine::UISprite>("Progress");
    if (progress && animate) {
        // Starts from the fill on screen, not from the old level, so a reply during a running
        // animation carries on without a jump. Setting the elapsed time to 0 is what wakes Update.
        progressFrom_ = progress->fillAmount;
        progressTo_ = target;
        progressElapsed_ = 0.f;
    } else if (progress) {
        progress->fillAmount = target;
    }
    if (level == EquipmentItem::AWAKE_MAX)
        SetLabel("BtnForge/Label", Utils::Localized::Instance().Replace("awake"));
    ShowComparison();
    // Also sets needMore_, which the log line below and the next click on the forge button read.
    ShowMaterials();
    SetLabel("BattlePoint", std::to_string(equip_->BattlePoint()));
    // The same text goes into a second label that PlaceBattlePoint measures, so both have to be
    // set before it runs.
    SetLabel("BattlePointGetWidth", std::to_string(equip_->BattlePoint()));
    PlaceBattlePoint();
    Core::Debugger::Log("EquipAwakeForge: item " + std::to_string(equip_->ItemId()) + " at awakening " +
                        std::to_string(level) + (isFinal_ ? " evolves into " : " previews ") +
                        std::to_string(row.targetId()) + (needMore_ ? ", materials short" : ""));
}

void EquipAwakeForge::Update() {
    // A negative elapsed time means no animation is running.
    if (progressElapsed_ < 0.f) return;
    auto* progress = GetGameObject()->GetComponentAt<Engine::UISprite>("Progress");
    progressElapsed_ += Engine::Time::DeltaTime();
    // A progressTime of 0 or less counts as finished, which avoids the division. Otherwise 0.25 s
    // of 0.5 s gives a share of 0.5, and a bar going from 0.2 to 0.4 stands at 0.3.
    const float share = progressTime > 0.f ? progressElapsed_ / progressTime : 1.f;
    // The last frame goes idle and still writes the exact target below, so overshoot in the frame
    // time does not show.
    if (share >= 1.f) progressElapsed_ = -1.f;
    if (progress)
        progress->fillAmount =
            share >= 1.f ? progressTo_ : progressFrom_ + (progressTo_ - progressFrom_) * share;
}

// Fills four fixed rows. Rows without data are written as empty text, which clears what an earlier
// piece left there.
void EquipAwakeForge::ShowComparison() {
    const std::vector<PropPtr> base = BaseProps(*equip_);
    const std::vector<PropPtr> next = preview_ ? BaseProps(*preview_) : std::vector<PropPtr>{};
    const std::vector<PropPtr>& enhance = equip_->EnhanceProp();
    const std::vector<PropPtr> nextEnhance = preview_ ? preview_->EnhanceProp() : std::vector<PropPtr>{};
    // Past the end of a list gives null, so pieces with fewer attributes need no separate case.
    auto at = [](const std::vector<PropPtr>& list, std::size_t i) {
        return i < list.size() ? list[i] : nullptr;
    };
    auto row = [this](int index, const std::string& name, const std::string& value,
                      const std::string& delta) {
        const auto k = static_cast<std::size_t>(index);
        SetText(PropNameLabels[k], name);
        SetText(PropBaseLabels[k], value);
        SetText(PropDeltaLabels[k], delta);
    };
    // Rows 0 and 2 compare base attributes, row 1 the first enhance attribute, which
    // shows a gain only; row 3 names the preview's third base attribute alone.
    auto compare = [&](int index, const std::string& caption, const PropPtr& now, const PropPtr& then,
                       bool gainsOnly) {
        // With one side missing there is nothing to subtract: the name still comes from the
        // preview and the value from the present piece, whichever exists.
        if (!now || !then) {
            row(index, then ? caption + then->Name() : std::string(), now ? now->ValueStr() : std::string(),
                "");
            return;
        }
        // From 120 to 150 the row shows +30. Equal values show +0 on a base row and nothing on the
        // enhance row.
        const double difference = then->pvalue() - now->pvalue();
        row(index, caption + then->Name(), now->ValueStr(),
            gainsOnly && difference <= 0 ? std::string() : "+" + Decimal(difference));
    };
    compare(0, Text(STR_BASE), at(base, 0), at(next, 0), false);
    compare(1, Text(STR_ENHANCE), at(enhance, 0), at(nextEnhance, 0), true);
    compare(2, "", at(base, 1), at(next, 1), false);
    const PropPtr third = at(next, 2);
    row(3, third ? third->Name() : std::string(), third ? third->ValueStr() : std::string(), "");
}

void EquipAwakeForge::ShowMaterials() {
    const EquipServices* services = EquipServices::current;
    const auto& materials = equip_->evolveCfg->materials;
    // Reset before the loop, since the loop only ever raises it; a shortage from the last drawing
    // would otherwise stick.
    needMore_ = false;
    const int count = static_cast<int>(materials.size());
    if (Engine::GameObject* container = GetGameObject()->FindChild("ItemContainer")) {
        Engine::Vector3 at = container->LocalPosition();
        // The row moves left as it grows: one material puts it at -36 - 156 = -192, three at -108
        // - 156 = -264.
        at.x = kContainerStep * static_cast<float>(count) + kContainerBase;
        container->SetLocalPosition(at);
    }
    for (int i = 0; i < kMaterialIcons; ++i) {
        Engine::GameObject* slot = GetGameObject()->FindChild(Icon(i));
        if (!slot) continue;
        // Icons are built once and reused, so those beyond this piece's materials are hidden
        // rather than removed.
        slot->SetActive(i < count);
        if (i >= count) continue;
        const auto& material = materials[static_cast<std::size_t>(i)];
        const auto id = static_cast<std::uint32_t>(material.id());
        // Without the services the held count is 0, so a material with a positive need reads as
        // short.
        const std::int64_t held = services ? services->Held(id) : 0;
        // One short material is enough: 7 held of 10 blocks the request, 10 of 10 does not.
        if (held < material.num()) needMore_ = true;
        ItemPtr item = ItemFactory::instance ? ItemFactory::instance->Make(id) : nullptr;
        std::shared_ptr<CommonUI::Item> shown = item;
        if (item) item->SetCount(held);
        // A piece counts 1 itself: its icon reads the held count as the piece's fake count,
        // through the view the equipment icon content reads.
        if (auto piece = std::dynamic_pointer_cast<EquipmentItem>(item)) {
            piece->FakeCount = held;
            shown = EquipmentTipsItem::Of(piece);
        }
        if (auto* icon = slot->GetComponent<CommonUI::ItemIcon>()) {
            icon->MItem(shown);
            icon->SetAcquire(material.num());
        }
    }
}

void EquipAwakeForge::PlaceBattlePoint() {
    auto* number = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePoint");
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointText");
    auto* width = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointGetWidth");
    if (!number || !caption || !width) return;
    // The number's width is taken from the measuring label, the caption's from the caption itself.
    const EquipRules::PairPlace place =
        EquipRules::CentredPair(kBattlePointShift, caption->width(), width->width(), 8);
    for (auto [label, x] : {std::pair{number, place.left}, std::pair{caption, place.right}}) {
        // Starts from the present position so that y and z keep the template's values.
        Engine::Vector3 at = label->GetGameObject()->LocalPosition();
        at.x = static_cast<float>(x);
        label->GetGameObject()->SetLocalPosition(at);
    }
}

void EquipAwakeForge::OnClickForge() {
    const EquipServices* services = EquipServices::current;
    if (!equip_ || !services) return;
    // The flag dates from the last UpdateView; the materials are not counted again at the click.
    if (needMore_) {
        services->Message(kMaterialShortMessage);
        return;
    }
    if (!services->packets) return;
    // The final step turns the piece into its target and goes out as an evolution, the earlier
    // ones as a forge. Each waits for its own reply number.
    if (isFinal_) {
        Core::PB::C_Item_Evolve_0x3D request;
        request.itemuid = equip_->UniqueId();
        services->packets->Session().Proto(request).Wait({kEvolveReply}).Exec();
    } else {
        Core::PB::C_Item_Forge_0x59 request;
        request.itemUid = equip_->UniqueId();
        services->packets->Session().Proto(request).Wait({kForgeReply}).Exec();
    }
    Core::Debugger::Log(std::string("EquipAwakeForge: ") + (isFinal_ ? "evolution" : "awakening") +
                        " of item uid " + std::to_string(equip_->UniqueId()) + " asked");
}

void EquipAwakeForge::ReceiveResult(const Core::PB::S_Item_Forge_0x59& reply) {
    if (reply.result != 0) {
        Core::Debugger::LogError("ReceiveResult S_Item_Forge_0x59 " + std::to_string(reply.result));
        return;
    }
    // Redraws from the same equip_, so the piece has to carry its new level by the time this
    // listener runs. It also renews isFinal_ and needMore_ for the next click.
    UpdateView(true);
    PlayOnce((reply.critical ? critEffect_ : singleEffect_).Get(), this);
}

void EquipAwakeForge::OnItemEvolve(const Core::PB::S_Item_Evolve_0x3D& reply) {
    const EquipServices* services = EquipServices::current;
    if (reply.result != 0 || !services || !services->items) return;
    // The reply brings just the uid, so the evolved piece has to be in the item subsystem already.
    const ItemPtr evolved = services->items->Item(reply.itemuid);
    // A result that is no equipment, or whose colour is not above kEffectColour, ends here and
    // leaves the window open.
    if (!std::dynamic_pointer_cast<EquipmentItem>(evolved) || evolved->Color() <= kEffectColour) return;
    // Evolution shares the effect of a critical awakening, so the critical text is hidden first.
    if (critText_) critText_->SetActive(false);
    PlayOnce(critEffect_.Get(), this);
    // The window may be closed during the delay, so the Ref is tested when the time comes. The
    // captured pointer keeps the evolved item alive until then.
    Core::CallUtil::Instance().SetTimeOut(
        [ref = Engine::Ref<EquipAwakeForge>(this), evolved] {
            EquipAwakeForge* view = ref.Get();
            if (!view) return;
            if (view->menuManager) {
                view->menuManager->CloseMenu(kMenuId);
                view->menuManager->OpenMenu(kItemGetMenu, [evolved](UI::Window& window) {
                    // The title and list are set only if the menu's window really is an
                    // ItemGetView; another type opens untouched.
                    if (auto* get = dynamic_cast<ItemGetView*>(&window)) {
                        get->CustomTitle(Utils::Localized::Instance().Replace("horseEffectText"));
                        get->UpdateViewList({evolved});
                    }
                });
            }
        },
        kItemGetDelay);
}

void EquipAwakeForge::SetLabel(const std::string& path, const std::string& text) const {
    // A template without the label is skipped, so UpdateView needs no checks of its own.
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

} // namespace Vek::Module::Inventory
