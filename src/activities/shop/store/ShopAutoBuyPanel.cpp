/*
 * Turns the ticks and hero slots into one 64-bit state word and back. The cells are filled either
 * from the manager's records or from the words carried back from the hero choice; after that a
 * touch changes only its cell, until a submit collects the cells and hands the word to the
 * manager. Two layouts are in play: a hero word starts at bit 0, while the state word keeps its
 * low byte for the switches and so holds the same ids one byte higher.
 */
#include "activities/shop/store/ShopAutoBuyPanel.h"

#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace Vek::Module::Shop {

// An id that does not fit is skipped without using up a slot, so the later ones move down: {3,
// 300, 7} gives 3 + (7 << 8) = 1795. Once five ids are in, the rest are dropped.
std::uint64_t ShopAutoBuyPanel::HeroWord(const std::vector<std::uint32_t>& heroes) {
    std::uint64_t word = 0;
    int shift = 0;
    for (const std::uint32_t hero : heroes) {
        if (hero < 1 || hero > 255 || shift >= static_cast<int>(8 * kHeroSlots)) continue;
        word |= static_cast<std::uint64_t>(hero) << shift;
        shift += 8;
    }
    return word;
}

// Switches 0 and 2 give 1 + 4 = 5. For the mysterious shop a hero word of 3 adds 3 << 8 = 768,
// which makes 773; for another type the hero word is ignored and the result stays 5.
std::uint64_t ShopAutoBuyPanel::UpState(int type, const std::array<int, kSwitches>& switches,
                                        std::uint64_t heroWord) {
    std::uint64_t state = 0;
    for (std::size_t i = 0; i < switches.size(); ++i)
        state |= static_cast<std::uint64_t>(switches[i] & 1) << i;
    if (type == ShopManager::Mysterious)
        for (std::size_t k = 0; k < kHeroSlots; ++k)
            state |= ((heroWord >> (8 * k)) & 0xFFu) << (8 * (k + 1));
    return state;
}

// ---- the cells ----

void ShopAutoBuyCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { onCheckStatus(); }, this, "onCheckStatus"};
    MView::Awake();
}

// A cell hidden for want of a name keeps its index and status, so the panel still reads it when it
// gathers the switches.
void ShopAutoBuyCell::SetData(const std::string& name, int switchIndex) {
    index = switchIndex;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* label = self->FindChild("itemName"))
        if (auto* text = label->GetComponent<Engine::UILabel>()) text->text(name);
    self->SetActive(!name.empty());
}

void ShopAutoBuyCell::SetCheckBoxStatus(int on) {
    status = on;
    if (Engine::GameObject* tick = GetGameObject()->FindChild("checkBox")) tick->SetActive(status == 1);
}

void ShopAutoBuyCell::onCheckStatus() { SetCheckBoxStatus(status == 1 ? 0 : 1); }

// 0 stands for an empty slot, and OnClickSubmit skips it.
int ShopAutoBuyHeroCell::heroid() const { return vo ? vo->id : 0; }

// Slots count from 1 here because the state word's first byte belongs to the switches: slot 1 gets
// bit offset 8, slot 5 gets 40. Without a hero only the offset is set and the old picture stays,
// which is why updateHeroList calls ClearAll first.
void ShopAutoBuyHeroCell::SetData(const std::optional<ShopHero>& hero, int slot) {
    index = slot * 8;
    if (!hero) return;
    vo = hero;
    Engine::GameObject* self = GetGameObject();
    if (auto* bg = self->GetComponent<Engine::UISprite>())
        bg->spriteName = "T_ItemIcon_BG" + std::to_string(hero->color);
    if (Engine::GameObject* image = self->FindChild("heroImage"))
        if (auto* head = image->GetComponent<Engine::UISprite>()) head->spriteName = hero->head;
    if (Engine::GameObject* name = self->FindChild("heroName"))
        if (auto* label = name->GetComponent<Engine::UILabel>()) label->text(hero->name);
}

void ShopAutoBuyHeroCell::ClearAll() {
    vo.reset();
    Engine::GameObject* self = GetGameObject();
    if (auto* bg = self->GetComponent<Engine::UISprite>()) bg->spriteName = "T_ItemIcon_BG1";
    if (Engine::GameObject* image = self->FindChild("heroImage"))
        if (auto* head = image->GetComponent<Engine::UISprite>()) head->spriteName.clear();
    if (Engine::GameObject* name = self->FindChild("heroName"))
        if (auto* label = name->GetComponent<Engine::UILabel>()) label->text("");
}

// ---- the window ----

ShopManager* ShopAutoBuyPanel::Manager() const { return manager ? manager : ShopManager::instance; }

// A cell the template lacks is skipped and the later ones move up in the list. initUpStatus then
// numbers the cells by their place in that list, not by the digit in their object's name.
void ShopAutoBuyPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < kSwitches; ++i)
        if (Engine::GameObject* cell = self->FindChild("cell" + std::to_string(i)))
            if (auto* view = cell->GetComponent<ShopAutoBuyCell>()) lists.push_back(view);
    for (std::size_t k = 0; k < kHeroSlots; ++k)
        if (Engine::GameObject* slot = self->FindChild("heroContainer/hero" + std::to_string(k)))
            if (auto* view = slot->GetComponent<ShopAutoBuyHeroCell>()) heroLists.push_back(view);
    if (Engine::GameObject* sure = self->FindChild("sureBtn"))
        Engine::UIEventListener::Get(sure)->onClick = {[this](Engine::GameObject*) { OnClickSubmit(); }, this,
                                                       "OnClickSubmit"};
    if (Engine::GameObject* select = self->FindChild("heroContainer/selectBtn"))
        Engine::UIEventListener::Get(select)->onClick = {[this](Engine::GameObject*) { OnClickSelectHero(); },
                                                         this, "OnClickSelectHero"};
    // The handler captures this window, so the handle is kept for OnDestroy to take it off again.
    listener_ = ShopSignal::freshCheckBox.AddListener([this](int value) { refreshStatus(value); });
    Window::Awake();
}

void ShopAutoBuyPanel::OnDestroy() {
    ShopSignal::freshCheckBox.RemoveListener(listener_);
    lists.clear();
    heroLists.clear();
    Window::OnDestroy();
}

// Placed by each cell's own index, so the order of the list does not matter, and an index outside
// the array is passed over.
std::array<int, ShopAutoBuyPanel::kSwitches> ShopAutoBuyPanel::Switches() const {
    std::array<int, kSwitches> switches{};
    for (const ShopAutoBuyCell* cell : lists)
        if (cell->index >= 0 && static_cast<std::size_t>(cell->index) < kSwitches)
            switches[static_cast<std::size_t>(cell->index)] = cell->status;
    return switches;
}

// upStatus_ has to be 0 before initUpStatus runs: that is what makes initUpStatusCheckBox take the
// ticks from the shop's record instead of a word left from an earlier opening.
void ShopAutoBuyPanel::OnInitPanel(int type) {
    type_ = type;
    upStatus_ = 0;
    initUpStatus();
    initHeros();
}

// Cells beyond the end of the label list get an empty name and hide. The ticks come last and are
// set on hidden cells too.
void ShopAutoBuyPanel::initUpStatus() {
    ShopManager* m = Manager();
    const std::vector<std::string> labels = !m                                 ? std::vector<std::string>{}
                                            : type_ == ShopManager::Mysterious ? m->GetMystAutoBuyLabels()
                                                                               : m->GetHScopeAutoBuyLabels();
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->SetData(i < labels.size() ? labels[i] : std::string(), static_cast<int>(i));
    initUpStatusCheckBox();
}

void ShopAutoBuyPanel::initHeros() {
    initHerosUI();
    initHeroList();
}

// Shows the saved choice; without a manager the word is 0 and the slots are emptied.
void ShopAutoBuyPanel::initHeroList() {
    ShopManager* m = Manager();
    updateHeroList(m ? HeroWord(m->mstsVO().selectHeroList) : 0);
}

void ShopAutoBuyPanel::initHerosUI() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    // The mysterious shop's window is taller: it holds the hero row above the confirm.
    const bool heroes = type_ == ShopManager::Mysterious;
    const auto setHeight = [self](const char* part, int height) {
        if (Engine::GameObject* bg = self->FindChild(part))
            if (auto* sprite = bg->GetComponent<Engine::UISprite>()) sprite->height(height);
    };
    setHeight("bgMask", heroes ? 383 : 290);
    setHeight("bgMaster", heroes ? 494 : 424);
    if (Engine::GameObject* row = self->FindChild("heroContainer")) row->SetActive(heroes);
    if (Engine::GameObject* sure = self->FindChild("sureBtn")) {
        sure->SetActive(true);
        sure->SetLocalPosition({4.f, heroes ? -198.45f : -130.f, 0.f});
    }
}

// The carried ticks must be stored before initUpStatus reads them. initHeros is not used here,
// since it would put the saved heroes in place of the ones just chosen.
void ShopAutoBuyPanel::OnBeFormSelectPanel(int type, std::uint64_t heroStatus, std::uint64_t upStatus) {
    type_ = type;
    upStatus_ = upStatus;
    initUpStatus();
    initHerosUI();
    updateHeroList(heroStatus);
}

// The whole word is kept in status_ before the loop shifts it away, as OnClickSelectHero passes it
// on. The lowest byte goes to the first slot: 0x0703 puts hero 3 in the first and hero 7 in the
// second. A zero byte, or an id the directory lacks, leaves its slot empty.
void ShopAutoBuyPanel::updateHeroList(std::uint64_t heroWord) {
    status_ = heroWord;
    ShopManager* m = Manager();
    const std::vector<ShopHero> directory =
        m && m->ports.heroDirectory ? m->ports.heroDirectory() : std::vector<ShopHero>{};
    for (std::size_t k = 0; k < heroLists.size(); ++k, heroWord >>= 8) {
        const auto id = static_cast<int>(heroWord & 0xFFu);
        const auto hero = std::find_if(directory.begin(), directory.end(),
                                       [id](const ShopHero& h) { return id != 0 && h.id == id; });
        heroLists[k]->ClearAll();
        heroLists[k]->SetData(hero == directory.end() ? std::nullopt : std::optional<ShopHero>(*hero),
                              static_cast<int>(k) + 1);
    }
}

void ShopAutoBuyPanel::OnClickSelectHero() {
    ShopManager* m = Manager();
    if (!m) return;
    std::uint64_t bits = 0;
    for (const ShopAutoBuyCell* cell : lists)
        bits |= static_cast<std::uint64_t>(cell->status & 1) << cell->index;
    if (m->ports.openHeroSelect) m->ports.openHeroSelect(status_, bits);
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
}

void ShopAutoBuyPanel::initUpStatusCheckBox() {
    ShopManager* m = Manager();
    if (upStatus_ == 0 && m) {
        const std::map<int, int>* dic = type_ == ShopManager::Horoscope    ? &m->horoscoreShopVo().statusDic
                                        : type_ == ShopManager::Mysterious ? &m->mstsVO().statusDic
                                                                           : nullptr;
        // The record's keys are the switch numbers, and a number it has no entry for counts as
        // off.
        for (std::size_t i = 0; dic && i < kSwitches; ++i) {
            const auto it = dic->find(static_cast<int>(i));
            if (it != dic->end() && it->second == 1) upStatus_ |= 1ull << i;
        }
    }
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->SetCheckBoxStatus(static_cast<int>((upStatus_ >> i) & 1u));
}

// The signal's value is not used; clearing upStatus_ makes the ticks follow the record again.
void ShopAutoBuyPanel::refreshStatus(int) {
    upStatus_ = 0;
    initUpStatusCheckBox();
}

void ShopAutoBuyPanel::OnClickSubmit() {
    ShopManager* m = Manager();
    if (!m) return;
    // The heroes the slots hold: a hero the directory does not know is not bought for.
    std::uint64_t heroes = 0;
    // A slot's index is an offset in the state word, while UpState expects a hero word from bit 0,
    // hence the 8 taken off: the first slot shifts by 0 and UpState moves it back up to bit 8. The
    // test for 8 keeps the shift from going negative on a slot that was never filled.
    for (const ShopAutoBuyHeroCell* slot : heroLists)
        if (slot->heroid() != 0 && slot->index >= 8)
            heroes |= static_cast<std::uint64_t>(slot->heroid() & 0xFF) << (slot->index - 8);
    m->sendStoreChangeBuyState(UpState(type_, Switches(), heroes), type_);
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::Shop
