/*
 * Takes a seal and a stripe row through choosing, checking and sending an activation. SetSealItem
 * stores both and redraws; OpenSelectView fills the picker with matching pack seals, and the
 * picker's answer comes back through OnChoose into _expendItem. OnClickAct needs that seal and
 * enough of the row's first material, and may ask for confirmation before it sends. The services
 * come from the shared SealViews pointers, which are checked before use. The picker and the send
 * step hold the window weakly, so either may run after it is gone.
 */
#include "items/sealview/SealStripeActView.h"

#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/seals/SubSysSeal.h"
#include "items/sealview/SealSelectView.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SealWeakUpPorperty.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Seal {
namespace {

// A row with fewer entries reads as 0 for the missing ones instead of running past the end.
int Expend(const SealStripeConfig& row, std::size_t i) { return i < row.expends.size() ? row.expends[i] : 0; }

} // namespace

std::vector<std::shared_ptr<SealItem>> SealStripeActView::Candidates(SubSysSeal& seals,
                                                                     const SealStripeConfig& row) {
    const int id = Expend(row, 0), stars = Expend(row, 1);
    return seals.GetPackItem([id, stars](const SealItem& seal) {
        // The stars must match exactly: a row asking for 3 offers neither a seal of 2 nor one of
        // 4.
        return static_cast<int>(seal.ItemId()) == id && seal.Stars() == stars;
    });
}

void SealStripeActView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnChoose", [this] { OpenSelectView(); }, this);
    SealViews::OnClick(
        self, "BtnAct", [this] { OnClickAct(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kStripeActMenu);
        },
        this);
    propView = self->GetComponentAt<SealWeakUpPorperty>("Prop");
    itemIcon1 = self->GetComponentAt<Engine::UISprite>("Item1");
    itemIcon2 = self->GetComponentAt<Engine::UISprite>("Item2");
    itemName1 = self->GetComponentAt<Engine::UILabel>("ItemName1");
    itemName2 = self->GetComponentAt<Engine::UILabel>("ItemName2");
    defaultSelect = self->FindChild("Default");
    selectView = self->GetComponentAt<SealSelectView>("Picker");
    Window::Awake();
}

// The row is kept as a plain pointer, so it has to stay alive as long as the window uses it.
void SealStripeActView::SetSealItem(std::shared_ptr<SealItem> seal, const SealStripeConfig* row,
                                    const std::string& title) {
    SealViews::SetLabel(GetGameObject(), "Title", title);
    _item = std::move(seal);
    _config = row;
    // A seal picked for an earlier stripe must not be spent on this one.
    _expendItem.reset();
    RefreshView();
}

void SealStripeActView::RefreshView() {
    Engine::GameObject* self = GetGameObject();
    // Hidden even when there is no row, so a picker left open does not stay over the new content.
    if (selectView) selectView->GetGameObject()->SetActive(false);
    if (!_config) return;
    // Only the first material of a row is shown here and checked in OnClickAct.
    const Core::PB::ItemNum* material = _config->items.empty() ? nullptr : &_config->items.front();
    if (defaultSelect) defaultSelect->SetActive(true);
    if (itemIcon1) itemIcon1->spriteName.clear();
    SealViews::SetLabel(self, "Item1/Name", "");
    if (itemIcon2) {
        const auto item = material && SealViews::itemModel
                              ? SealViews::itemModel->GetItemOrMake(static_cast<int>(material->id()))
                              : nullptr;
        itemIcon2->spriteName = item ? item->AssetName() : std::string();
    }
    const Core::PB::ItemConfig* sealRow =
        SealViews::itemModel && SealViews::itemModel->factory
            ? SealViews::itemModel->factory->GetConfig(static_cast<std::uint32_t>(Expend(*_config, 0)))
            : nullptr;
    const std::string sealName = sealRow ? sealRow->name() : std::to_string(Expend(*_config, 0));
    const std::string need = SealViews::Text(std::string_view("seal_2"));
    if (itemName1)
        itemName1->text(Utils::StringUtils::Format(need, {Expend(*_config, 1), sealName, Expend(*_config, 2)})
                            .value_or(need));
    if (material && itemName2) {
        const std::string have = SealViews::Text(std::string_view("horseMergeMater"));
        itemName2->text(Utils::StringUtils::Format(
                            have, {"x" + std::to_string(material->num()), SealViews::Held(material->id())})
                            .value_or(have));
    }
    if (SealWeakUpPorperty* panel = propView.Get())
        panel->SetData(_config->props, _config->name(), _config->effectDescribe(), _config->assetsName());
    // Without a manager this counts as not allowed. The limit text and the activate button take
    // turns: exactly one of them is asked to show.
    const bool allowed =
        SealViews::sealManager && SealViews::sealManager->CanAcationStripe(_item.get(), _config);
    SealViews::ShowChild(self, "Info", !allowed);
    if (!allowed) SealViews::SetLabel(self, "Info", _config->limitDescribe());
    SealViews::ShowChild(self, "BtnAct", allowed);
}

void SealStripeActView::OpenSelectView() {
    if (!_config || !SealViews::seals) return;
    std::vector<std::shared_ptr<SealItem>> candidates = Candidates(*SealViews::seals, *_config);
    if (candidates.empty()) {
        Sysmsg::SysmsgManager::Execute(kNoSealMessage);
        return;
    }
    SealSelectView* picker = selectView.Get();
    if (!picker) return;
    picker->GetGameObject()->SetActive(true);
    picker->SetSource(std::move(candidates));
    // The picker stays the same across openings, so its callback is set once. It reads the
    // window's state when called and therefore serves later rows too.
    if (!pickerBound_) {
        Engine::Ref<SealStripeActView> self(this);
        picker->onClickCloseAction = [self](std::shared_ptr<SealItem> chosen) {
            if (auto* view = self.Get()) view->OnChoose(std::move(chosen));
        };
        pickerBound_ = true;
    }
}

// A null seal means OK was pressed with nothing selected; the slot then returns to its default
// look.
void SealStripeActView::OnChoose(std::shared_ptr<SealItem> chosen) {
    _expendItem = std::move(chosen);
    if (defaultSelect) defaultSelect->SetActive(!_expendItem);
    if (itemIcon1) itemIcon1->spriteName = _expendItem ? _expendItem->AssetName() : std::string();
    SealViews::SetLabel(GetGameObject(), "Item1/Name", _expendItem ? _expendItem->HtmlName() : "");
}

void SealStripeActView::OnClickAct() {
    if (!_config || !_item) return;
    const Core::PB::ItemNum* material = _config->items.empty() ? nullptr : &_config->items.front();
    // A row without material needs none. With 3 required and 2 held this is false, and the click
    // ends in the same message as a missing seal.
    const bool enough = !material || SealViews::Held(material->id()) >= material->num();
    if (!_expendItem || !enough) {
        Sysmsg::SysmsgManager::Execute(kShortMessage);
        return;
    }
    // The ids are copied out now, so an answer given later acts on the seals and stripe of this
    // click, even if the window has since been given others.
    const std::uint32_t seal = _item->UniqueId(), spent = _expendItem->UniqueId();
    const auto stripe = static_cast<std::uint32_t>(_config->index());
    Engine::Ref<SealStripeActView> self(this);
    const auto send = [self, seal, stripe, spent] {
        Core::Debugger::Log("SealStripeActView: seal " + std::to_string(seal) + " stripe " +
                            std::to_string(stripe) + " consuming " + std::to_string(spent));
        // The activation goes out even if the window is gone; only hiding depends on it still
        // being there.
        if (SealViews::sealManager) SealViews::sealManager->SealActiveStripe(seal, stripe, spent);
        if (auto* view = self.Get()) view->Hide();
    };
    // Spending a seal refined past its stars loses that work: ask first.
    if (_expendItem->hasExtraCultivated())
        Sysmsg::SysmsgManager::Execute(kOverRefinedAsk, [send](int) { send(); });
    else
        send();
}

} // namespace Vek::Module::Seal
