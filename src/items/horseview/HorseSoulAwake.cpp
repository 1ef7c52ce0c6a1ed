/*
 * Previews what a horse soul turns into when it awakens, and sends the request. UpdataHorseAwake
 * looks up the exchange row of the soul, makes a local item of the resulting kind, gives it the
 * soul's experience and fills the window from it. ShowMaterials comes before the rest of the
 * drawing because its result picks the layout. Two souls are kept: noAwakeItem_ is the real one
 * that HorseAwake reports, awakeItem_ is just the preview. Awake must have found the parts first,
 * as missing ones are skipped.
 */
#include "items/horseview/HorseSoulAwake.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulPicture.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Horse {

namespace {
void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}
// Gives null without services or configs, so callers test the table before indexing it.
template <class Row>
std::shared_ptr<Core::ConfigSet<std::int32_t, Row>> TableOf(const HorseWindowServices* services) {
    return services && services->configs ? services->configs->GetConfig<std::int32_t, Row>() : nullptr;
}
} // namespace

HorseSoulAwake::HorseSoulAwake() = default;
// Copies the base alone; a clone finds its own parts in Awake and has no soul until
// UpdataHorseAwake is called.
HorseSoulAwake::HorseSoulAwake(const HorseSoulAwake& other) : CloneableComponent(other) {}
HorseSoulAwake::~HorseSoulAwake() = default;

void HorseSoulAwake::Awake() {
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    const auto sprite = [self](const char* path) { return self->GetComponentAt<Engine::UISprite>(path); };
    goodsNameLabel_ = label("Name");
    propertyNameLabel_ = label("PropName");
    propertyValueLabel_ = label("PropValue");
    expLabel_ = label("Experience");
    materialLabel_ = label("Material0/Label");
    materialLabel2_ = label("Material1/Label");
    soulSprite_ = sprite("Picture");
    itemIcon_ = self->GetComponentAt<CommonUI::UIImage>("Material0/Icon");
    itemIcon2_ = self->GetComponentAt<CommonUI::UIImage>("Material1/Icon");
    bgSp_ = sprite("Bg");
    btnSp_ = sprite("BtnAwake");
    progress_ = self->GetComponentAt<Engine::UIProgressBar>("Progress");
    container2_ = self->FindChild("Material1");
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose", [this] { ClosePanel(); }},
                                            {"BtnAwake", [this] { HorseAwake(); }},
                                        });
    Window::Awake();
}

void HorseSoulAwake::UpdataHorseAwake(const std::shared_ptr<HorseSoulItem>& soul) {
    // Stored ahead of the early returns below, since HorseAwake needs the real soul and not the
    // preview.
    noAwakeItem_ = soul;
    // Dropped at once, so a picture still loading for the previous preview no longer finds an item
    // to match.
    awakeItem_.reset();
    const HorseWindowServices* services = HorseWindowServices::current;
    horseSoulExpSet_ = TableOf<Core::PB::HorseSoulExpConfig>(services);
    horseSoultExchageConfig_ = TableOf<Core::PB::HorseSoulExchgConfig>(services);
    // A null soul or a missing table gives no row, and the return below then also covers the later
    // uses of `soul`.
    const Core::PB::HorseSoulExchgConfig* exchange =
        soul && horseSoultExchageConfig_
            ? (*horseSoultExchageConfig_)[static_cast<std::int32_t>(soul->ItemId())]
            : nullptr;
    if (!exchange || !services || !services->items || !services->items->factory) return;
    // The cast gives null when the made item is not a horse soul, and the preview ends there.
    awakeItem_ = std::dynamic_pointer_cast<HorseSoulItem>(
        services->items->factory->MakeItem(exchange->horseRedId(), 1));
    if (!awakeItem_) return;
    // The thresholds are looked up by the colour of the awakened soul, not of the one put in. A
    // missing row becomes an empty list, which the later steps accept.
    const Core::PB::HorseSoulExpConfig* exps =
        horseSoulExpSet_ ? (*horseSoulExpSet_)[awakeItem_->Color()] : nullptr;
    const std::vector<std::int32_t> thresholds = exps ? exps->exps : std::vector<std::int32_t>{};
    // The experience is carried over first and the level then derived from it with the awakened
    // soul's thresholds. Both are written to the preview item alone; the real soul keeps its
    // values.
    awakeItem_->experiments = soul->experiments;
    awakeItem_->SetSoulProp(HorseViewRules::PreviewLevel(thresholds, soul->experiments));
    // A level 1 preview shows at least the first threshold: with a first threshold of 100, an
    // experience of 40 is raised to 100, while 150 would stay. The empty test has to precede
    // front().
    if (awakeItem_->level() == 1 && !thresholds.empty() && awakeItem_->experiments < thresholds.front())
        awakeItem_->experiments = thresholds.front();
    // Index 1 is the layout with the second material, 0 the one without; the same index picks the
    // background height and the button position, so the two arrays must stay in step.
    const std::size_t layout = ShowMaterials(exchange->exchageitem) ? 1 : 0;
    if (bgSp_) bgSp_->height(bgHights[layout]);
    if (btnSp_) btnSp_->GetGameObject()->SetLocalPosition(btnVec[layout]);

    SetText(goodsNameLabel_, ColouredName(awakeItem_->Name(), awakeItem_->Color()));
    // The callback names the atlas wanted at the time it is asked, not at the time of the request.
    // It holds the window weakly, as the picture can arrive after the window is gone.
    SoulPicture::Show(soulSprite_.Get(), SoulPicture::TableAtlas(awakeItem_->Color()),
                      awakeItem_->AssetName(), [owner = Engine::Ref<HorseSoulAwake>(this)] {
                          const HorseSoulAwake* view = owner.Get();
                          return view && view->awakeItem_ ? SoulPicture::TableAtlas(view->awakeItem_->Color())
                                                          : std::string();
                      });
    // Turns the level into a checked position in propArr. Without a config row or a valid position
    // there is no property, and both labels are blanked so that no text of an earlier soul
    // remains.
    const auto index =
        awakeItem_->horseSoulConfig
            ? HorseViewRules::LevelIndex(awakeItem_->level(), awakeItem_->horseSoulConfig->propArr.size())
            : std::nullopt;
    const auto prop =
        index ? Props::PropStatic::ToProp(awakeItem_->horseSoulConfig->propArr[*index]) : nullptr;
    SetText(propertyNameLabel_, prop ? prop->Name() : std::string());
    SetText(propertyValueLabel_, prop ? Props::PlusValue(prop->ValueStr()) : std::string());
    ShowExperience(thresholds);
    Core::Debugger::Log("HorseSoulAwake: soul " + std::to_string(soul->UniqueId()) + " awakens into " +
                        std::to_string(awakeItem_->ItemId()) + " at level " +
                        std::to_string(awakeItem_->level()));
}

// Needs awakeItem_ to be set, which UpdataHorseAwake ensures before calling. No line from
// SoulExperience is treated as the top level: a fixed text and a full bar.
void HorseSoulAwake::ShowExperience(const std::vector<std::int32_t>& thresholds) {
    const auto line =
        HorseViewRules::SoulExperience(thresholds, awakeItem_->level(), awakeItem_->experiments);
    if (!line) {
        SetText(expLabel_, Utils::Localized::Instance().Replace(kSoulTopLevelText));
        if (progress_) progress_->value(1.f);
        return;
    }
    // Experience below the start of the level counts as none: -20 of 200 shows as "0/200" with an
    // empty bar, and 50 of 200 fills a quarter. The cast to float below keeps the fraction that
    // integer division would lose.
    const std::int64_t done = std::max<std::int64_t>(0, line->done);
    SetText(expLabel_, std::to_string(done) + "/" + std::to_string(line->span));
    if (progress_) progress_->value(static_cast<float>(done) / static_cast<float>(line->span));
}

// Fills at most kShownMaterials boxes and returns whether the cost names that many, which the
// caller uses as the layout choice. Further materials are not drawn.
bool HorseSoulAwake::ShowMaterials(const std::vector<Core::PB::ItemNum>& materials) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    const auto& text = Utils::Localized::Instance();
    const std::array<Engine::UILabel*, kShownMaterials> labels{materialLabel_.Get(), materialLabel2_.Get()};
    const std::array<CommonUI::UIImage*, kShownMaterials> icons{itemIcon_.Get(), itemIcon2_.Get()};
    // Hidden first and shown again after the loop, so a cost of one material does not leave the
    // second box of an earlier soul standing.
    if (container2_) container2_->SetActive(false);
    for (std::size_t i = 0; i < kShownMaterials && i < materials.size(); ++i) {
        const Core::PB::ItemNum& material = materials[i];
        // The count is 0 when no pack is available, so the label still shows the needed number.
        const int held =
            services && services->items && services->items->pack
                ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material.id()), 0)
                : 0;
        if (labels[i])
            labels[i]->text(text.Replace(kTimesText) + std::to_string(material.num()) +
                            text.Replace(kHeldText) + std::to_string(held) + ")");
        if (icons[i]) {
            // A single item is made just to read its asset name. If none can be made, the icon is
            // unloaded instead of keeping the picture of the previous material.
            const Inventory::ItemPtr item = factory ? factory->MakeItem(material.id(), 1) : nullptr;
            if (item)
                icons[i]->AssetName(item->AssetName());
            else
                icons[i]->UnLoadImage();
            icons[i]->GetGameObject()->SetActive(true);
        }
    }
    if (materials.size() >= kShownMaterials && container2_) container2_->SetActive(true);
    return materials.size() >= kShownMaterials;
}

// Sends the unique id of the real soul, since the preview was made here just for display. Held
// materials are not compared with the cost at this point, and the window stays open after sending.
void HorseSoulAwake::HorseAwake() {
    if (const HorseWindowServices* services = HorseWindowServices::current; services && noAwakeItem_)
        services->SendSoulAwake(noAwakeItem_->UniqueId());
}

void HorseSoulAwake::ClosePanel() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Horse
