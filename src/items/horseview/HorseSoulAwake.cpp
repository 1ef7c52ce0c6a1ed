#include "items/horseview/HorseSoulAwake.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

namespace {
void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
template <class Row>
const Row* RowOf(const HorseWindowServices* services, std::int32_t key) {
    const auto table =
        services && services->configs ? services->configs->GetConfig<std::int32_t, Row>() : nullptr;
    return table ? (*table)[key] : nullptr;
}
} // namespace

HorseSoulAwake::HorseSoulAwake() = default;
HorseSoulAwake::HorseSoulAwake(const HorseSoulAwake& other) : CloneableComponent(other) {}
HorseSoulAwake::~HorseSoulAwake() = default;

void HorseSoulAwake::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose", [this] { ClosePanel(); }},
                                            {"BtnAwake", [this] { HorseAwake(); }},
                                        });
    Window::Awake();
}

void HorseSoulAwake::UpdataHorseAwake(const std::shared_ptr<HorseSoulItem>& soul) {
    noAwakeItem_ = soul;
    awakeItem_.reset();
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto* exchange =
        soul ? RowOf<Core::PB::HorseSoulExchgConfig>(services, static_cast<std::int32_t>(soul->ItemId()))
             : nullptr;
    if (!exchange || !services || !services->items || !services->items->factory) return;
    awakeItem_ = std::dynamic_pointer_cast<HorseSoulItem>(
        services->items->factory->MakeItem(exchange->horseRedId(), 1));
    if (!awakeItem_) return;
    const auto* exps = RowOf<Core::PB::HorseSoulExpConfig>(services, awakeItem_->Color());
    const std::vector<std::int32_t> thresholds = exps ? exps->exps : std::vector<std::int32_t>{};
    awakeItem_->experiments = soul->experiments;
    awakeItem_->SetSoulProp(HorseViewRules::PreviewLevel(thresholds, soul->experiments));
    if (awakeItem_->level() == 1 && !thresholds.empty() && awakeItem_->experiments < thresholds.front())
        awakeItem_->experiments = thresholds.front();
    ShowMaterials(exchange->exchageitem);

    Engine::GameObject* self = GetGameObject();
    SetText(self, "Name", ColouredName(awakeItem_->Name(), awakeItem_->Color()));
    const auto index =
        awakeItem_->horseSoulConfig
            ? HorseViewRules::LevelIndex(awakeItem_->level(), awakeItem_->horseSoulConfig->propArr.size())
            : std::nullopt;
    const auto prop =
        index ? Props::PropStatic::ToProp(awakeItem_->horseSoulConfig->propArr[*index]) : nullptr;
    SetText(self, "PropName", prop ? prop->Name() : std::string());
    SetText(self, "PropValue", prop ? Props::PlusValue(prop->ValueStr()) : std::string());
    const auto progress =
        HorseViewRules::SoulExperience(thresholds, awakeItem_->level(), awakeItem_->experiments);
    SetText(self, "Experience",
            progress ? std::to_string(std::max<std::int64_t>(0, progress->done)) + "/" +
                           std::to_string(progress->span)
                     : Utils::Localized::Instance().Replace(kSoulTopLevelText));
    Core::Debugger::Log("HorseSoulAwake: soul " + std::to_string(soul->UniqueId()) + " awakens into " +
                        std::to_string(awakeItem_->ItemId()) + " at level " +
                        std::to_string(awakeItem_->level()));
}

void HorseSoulAwake::ShowMaterials(const std::vector<Core::PB::ItemNum>& materials) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Engine::GameObject* self = GetGameObject();
    const auto& text = Utils::Localized::Instance();
    for (int i = 0; i < kShownMaterials; ++i) {
        const std::string group = "Material" + std::to_string(i);
        const bool shown = static_cast<std::size_t>(i) < materials.size();
        if (Engine::GameObject* part = self->FindChild(group)) part->SetActive(shown);
        if (!shown) continue;
        const Core::PB::ItemNum& material = materials[static_cast<std::size_t>(i)];
        const int held =
            services && services->items && services->items->pack
                ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material.id()), 0)
                : 0;
        SetText(self, group + "/Label",
                text.Replace(kTimesText) + std::to_string(material.num()) + text.Replace(kHeldText) +
                    std::to_string(held) + ")");
    }
}

void HorseSoulAwake::HorseAwake() {
    if (const HorseWindowServices* services = HorseWindowServices::current; services && noAwakeItem_)
        services->SendSoulAwake(noAwakeItem_->UniqueId());
}

void HorseSoulAwake::ClosePanel() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Horse
