/*
 * Gives the seal screens their shared ground: default answers for some SealViews hooks, reads of
 * the inventory, and edits to named children of a window template. The inventory reads go through
 * itemModel and answer with an empty list or 0 while no model or pack is set. The template helpers
 * take a root and a path, and a null root or a missing child ends the call quietly.
 * RegisterSealTemplateComponents ties type names to component classes, so that templates can ask
 * for them by name.
 */
#include "items/sealview/SealViews.h"

#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroModel.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/ItemModel.h"
#include "items/core/PackSortType.h"
#include "items/core/SubSysPack.h"
#include "items/seals/SealItem.h"
#include "items/sealview/DivineAnimation.h"
#include "items/sealview/HoroscopeBuyView.h"
#include "items/sealview/HoroscopeView.h"
#include "items/sealview/LeftOptSealAttrPanel.h"
#include "items/sealview/ReforceIcon.h"
#include "items/sealview/ReforceIconH.h"
#include "items/sealview/ReforceOptView.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealNullPanel.h"
#include "items/sealview/SealPacketView.h"
#include "items/sealview/SealPropTitleItem.h"
#include "items/sealview/SealSelectView.h"
#include "items/sealview/SealStarContainer.h"
#include "items/sealview/SealStripeActView.h"
#include "items/sealview/SealStripeTitle.h"
#include "items/sealview/SealStripeView.h"
#include "items/sealview/SealTipsContent.h"
#include "items/sealview/SealUpSetView.h"
#include "items/sealview/SealView.h"
#include "items/sealview/SealWeakUpAnimation.h"
#include "items/sealview/SealWeakUpPorperty.h"
#include "items/sealview/SealWeakUpView.h"
#include "items/sealview/SuccorHeroIcon.h"
#include "items/sealview/SuccorHeroList.h"
#include "items/sealview/SuccorMainHero.h"
#include "items/sealview/SuccorMainHeroList.h"
#include "items/sealview/SuccorOpView.h"
#include "items/sealview/SuccorPropPanel.h"
#include "items/sealview/SuccorSealectView.h"
#include "items/sealview/SuccorTitle.h"
#include "items/sealview/SuccorTitleH.h"
#include "items/sealview/SuccorView.h"
#include "proto/HeroConfig.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/MenuOpenAction.h"
#include "widgets/icons/SoulWatchers.h"

#include <algorithm>

namespace Vek::Module::Seal {

// The roster is read anew at each call, so the list is a snapshot: a hero that joins or leaves
// later shows up only in the next call. Null entries are skipped, and without a UserHeroData
// instance the list is empty.
Core::Hook<std::vector<std::shared_ptr<Hero::HeroInfo>>()> SealViews::heroes{[] {
    std::vector<std::shared_ptr<Hero::HeroInfo>> list;
    if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
        for (const auto& hero : roster->GetAll())
            if (hero && hero->state() != Hero::HeroState::Exit_Team) list.push_back(hero);
    return list;
}};

Core::Hook<int()> SealViews::accountLevel{"SealViews.accountLevel", [] { return 0; }};
// The attribute list is returned by value. That matters because the HeroModel it is read from is a
// temporary that is gone once the return statement ends.
Core::Hook<std::vector<int>()> SealViews::cardAttributes{"SealViews.cardAttributes",
                                                         [] { return Hero::HeroModel{}.propsFroCard; }};
Core::Hook<std::optional<OtherSeals>(const std::any&)> SealViews::otherSeals{"SealViews.otherSeals"};

std::vector<std::shared_ptr<SealItem>> SealViews::PackSeals() {
    std::vector<std::shared_ptr<SealItem>> list;
    if (!itemModel || !itemModel->pack) return list;
    // The cast drops null entries and items that are not a SealItem, so callers need not test the
    // pointers they get. The rest keep the order of GetItemSorted.
    for (const auto& item : itemModel->pack->GetItemSorted(Inventory::PackSortType::Pack_Seal))
        if (auto seal = std::dynamic_pointer_cast<SealItem>(item)) list.push_back(std::move(seal));
    return list;
}

int SealViews::Held(int itemId) {
    return itemModel && itemModel->pack
               ? itemModel->pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0)
               : 0;
}

void SealViews::SetLabel(Engine::GameObject* root, const std::string& path, const std::string& text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr) label->text(text);
}

std::string SealViews::ColouredName(const Core::PB::HeroConfig& row) {
    const auto& colours = Utils::ColorUtil::COLOR_BY_ID_String;
    const int quality = Utils::ColorUtil::PotentialToColorID(static_cast<int>(row.potential()));
    // Keeps the index inside the colour table: with 7 colours a quality of -1 takes entry 0 and a
    // quality of 9 takes entry 6. The table needs at least one entry, since with none the upper
    // bound would be -1, below the lower one, which std::clamp does not allow.
    const auto index = static_cast<std::size_t>(std::clamp(quality, 0, static_cast<int>(colours.size()) - 1));
    // The colour tag opens before the name and [-] closes it, so text a caller appends is not
    // coloured too. The name Ann with the colour ff0000 gives [ff0000]Ann[-].
    return "[" + std::string(colours[index]) + "]" + row.name() + "[-]";
}

void SealViews::SetSprite(Engine::GameObject* root, const std::string& path, const std::string& sprite) {
    if (auto* image = root ? root->GetComponentAt<Engine::UISprite>(path) : nullptr)
        image->spriteName = sprite;
}

void SealViews::ShowChild(Engine::GameObject* root, const std::string& path, bool shown) {
    // Showing a hidden child works only if FindChild also finds inactive children, so do not swap
    // it for a lookup that skips them.
    if (Engine::GameObject* child = root ? root->FindChild(path) : nullptr) child->SetActive(shown);
}

void SealViews::PlayOnce(Engine::GameObject* root, const std::string& path, std::string_view clip) {
    PlayOnce(root ? root->FindChild(path) : nullptr, clip);
}

void SealViews::PlayOnce(Engine::GameObject* effect, std::string_view clip) {
    if (!effect) return;
    // Shown before the clip starts. If there is no Animation or Play refuses the clip, the effect
    // is hidden again below, so it does not stay on screen as a still picture.
    effect->SetActive(true);
    auto* animation = effect->GetComponent<Engine::Animation>();
    if (!animation || !animation->Play(clip)) {
        Core::Debugger::LogWarning("SealViews: no clip " + std::string(clip) + " on " + effect->Path());
        effect->SetActive(false);
        return;
    }
    // The callback runs after this call has returned, so it holds a Ref instead of the raw pointer
    // and does nothing if the effect is gone by then. It is set only once Play has accepted the
    // clip, so a failed start leaves the earlier callback in place.
    animation->onClipEnd = [shown = Engine::Ref<Engine::GameObject>(effect)] {
        if (Engine::GameObject* done = shown.Get()) done->SetActive(false);
    };
}

void SealViews::OnClick(Engine::GameObject* root, const std::string& path, std::function<void()> action,
                        Engine::Component* owner) {
    // An empty path is the root itself.
    Engine::GameObject* button = !root || path.empty() ? root : root->FindChild(path);
    if (button)
        Engine::UIEventListener::Get(button)->onClick = {
            // The action is moved into the handler and runs on later clicks, after this call has
            // returned, so it must not capture the caller's locals by reference.
            [act = std::move(action)](Engine::GameObject*) { act(); }, owner, path};
}

void SealViews::SetLook(Engine::GameObject* root, const std::string& path, Look look) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    if (!target) return;
    // The ColorEffect is added on the first call and reused later, so repeated calls do not pile
    // up components. Nothing here resets a look by itself: to undo Gray or Dim, call again with
    // Normal.
    auto* effect = target->GetComponent<Widgets::ColorEffect>();
    if (!effect) effect = target->AddComponent<Widgets::ColorEffect>();
    switch (look) {
        case Look::Normal:
            effect->ToNormal(false);
            break;
        case Look::Gray:
            effect->ToGray(false, kGraySaturation, kGrayContrast);
            break;
        case Look::Dim:
            effect->ToAddtive(false, Widgets::Color32{0, 0, 0, 127});
            break;
    }
}

std::string SealViews::Text(int id) { return Utils::Localized::Instance().Replace(id); }
std::string SealViews::Text(std::string_view key) { return Utils::Localized::Instance().Replace(key); }

std::string SealViews::Text(int id, int arg) {
    const std::string text = Text(id);
    // When Format gives no value the unfilled text is returned, which is why it is kept in a
    // local. With the text Level {0} and arg 7 the result is Level 7.
    return Utils::StringUtils::Format(text, {arg}).value_or(text);
}

// The strings are the names templates use for the classes. Renaming a class must leave its string
// alone unless the templates change too, so spellings such as SealWeakUpPorperty have to stay. A
// new component needs its own line here.
void RegisterSealTemplateComponents() {
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadList>("Vek.Module.CommonUI.HeadList");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadListItemProxy>("Vek.Module.CommonUI.HeadListItemProxy");
    UI::RegisterTemplateComponent<CommonUI::SealRedPointWatcher>("Vek.Module.CommonUI.SealRedPointWatcher");
    // The announcement an awakening opens; other features may announce through it too.
    UI::RegisterSharedTemplateComponent<CommonUI::MenuOpenAction>("Vek.Module.CommonUI.MenuOpenAction");
    UI::RegisterTemplateComponent<SealView>("Vek.Module.Seal.SealView");
    UI::RegisterTemplateComponent<HoroscopeView>("Vek.Module.Seal.HoroscopeView");
    UI::RegisterTemplateComponent<DivineAnimation>("Vek.Module.Seal.DivineAnimation");
    UI::RegisterTemplateComponent<HoroscopeBuyView>("Vek.Module.Seal.HoroscopeBuyView");
    UI::RegisterTemplateComponent<SealNullPanel>("Vek.Module.Seal.SealNullPanel");
    UI::RegisterTemplateComponent<SealPacketView>("Vek.Module.Seal.SealPacketView");
    UI::RegisterTemplateComponent<LeftOptSealAttrPanel>("Vek.Module.Seal.LeftOptSealAttrPanel");
    UI::RegisterTemplateComponent<SealUpSetView>("Vek.Module.Seal.SealUpSetView");
    // A seal model that floats says so in its template ("hasAnimation": "true").
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Seal.SealAvatar",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* avatar = node.AddComponent<SealAvatar>();
            // Without the key the avatar keeps the default of hasAnimation. With it, only the
            // exact text true switches floating on; True or 1 sets it to false.
            if (const auto floats = texts.find("hasAnimation"); floats != texts.end())
                avatar->hasAnimation = floats->second == "true";
            return avatar;
        });
    UI::RegisterTemplateComponent<SealStarContainer>("Vek.Module.Seal.SealStarContainer");
    UI::RegisterTemplateComponent<SealPropTitleItem>("Vek.Module.Seal.SealPropTitleItem");
    UI::RegisterTemplateComponent<SealStripeView>("Vek.Module.Seal.SealStripeView");
    UI::RegisterTemplateComponent<SealStripeActView>("Vek.Module.Seal.SealStripeActView");
    UI::RegisterTemplateComponent<SealSelectView>("Vek.Module.Seal.SealSelectView");
    UI::RegisterTemplateComponent<SealWeakUpView>("Vek.Module.Seal.SealWeakUpView");
    UI::RegisterTemplateComponent<SealStripeTitle>("Vek.Module.Seal.SealStripeTitle");
    UI::RegisterTemplateComponent<SuccorView>("Vek.Module.Seal.SuccorView");
    UI::RegisterTemplateComponent<SuccorTitle>("Vek.Module.Seal.SuccorTitle");
    UI::RegisterTemplateComponent<SuccorTitleH>("Vek.Module.Seal.SuccorTitleH");
    UI::RegisterTemplateComponent<ReforceIcon>("Vek.Module.Seal.ReforceIcon");
    UI::RegisterTemplateComponent<ReforceIconH>("Vek.Module.Seal.ReforceIconH");
    UI::RegisterTemplateComponent<ReforceOptView>("Vek.Module.Seal.ReforceOptView");
    UI::RegisterTemplateComponent<SuccorPropPanel>("Vek.Module.Seal.SuccorPropPanel");
    UI::RegisterTemplateComponent<SuccorSealectView>("Vek.Module.Seal.SuccorSealectView");
    UI::RegisterTemplateComponent<SuccorMainHeroList>("Vek.Module.Seal.SuccorMainHeroList");
    UI::RegisterTemplateComponent<SuccorMainHero>("Vek.Module.Seal.SuccorMainHero");
    UI::RegisterTemplateComponent<SuccorHeroList>("Vek.Module.Seal.SuccorHeroList");
    UI::RegisterTemplateComponent<SuccorHeroIcon>("Vek.Module.Seal.SuccorHeroIcon");
    UI::RegisterTemplateComponent<SuccorOpView>("Vek.Module.Seal.SuccorOpView");
    UI::RegisterTemplateComponent<SealWeakUpPorperty>("Vek.Module.Seal.SealWeakUpPorperty");
    UI::RegisterTemplateComponent<SealWeakUpAnimation>("Vek.Module.Seal.SealWeakUpAnimation");
    UI::RegisterTemplateComponent<SealTipsContent>("Vek.Module.Seal.SealTipsContent");
}

} // namespace Vek::Module::Seal
