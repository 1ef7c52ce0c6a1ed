/*
 * Runs the result panel from the moment a battle is handed over until it is closed. NewCreatUIText
 * stores the battle and its type row and sets the title, figure and buttons; PlayStarAnimation
 * then starts the stars and the experience bar. Stars pop one after another through a routine that
 * calls back into PopStar. The prizes come at once when no experience bar is shown, otherwise when
 * the bar reports its end. Hide clears what was made and runs the close handler once.
 */
#include "battle/results/BattleResultPanel.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/results/BattleResultPrizes.h"
#include "battle/results/ExpBarControl.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <optional>
#include <string>
#include <utility>

namespace Vek::Module::Battle {

Core::Hook<void(int)> BattleResultPanel::setBattleState{"BattleResultPanel.setBattleState"};
Core::Hook<void(const char*)> BattleResultPanel::playSound{"BattleResultPanel.playSound"};
Core::Hook<void()> BattleResultPanel::stopMusic{"BattleResultPanel.stopMusic"};

namespace {
// A figure template's sex and outcome from its name, "Lord<sex>Win" or "Lord<sex>Fail".
std::optional<BattleResultPanel::HeroPrefabInfo> PrefabInfoOf(Engine::GameObject* prefab) {
    // "Lord1Win" gives sex 1 and a win. The length check turns away "LordWin", which has no sex
    // between prefix and suffix, and the digit check turns away names such as "LordXWin", so stoi
    // is given digits alone. Names that do not fit yield nothing, and Awake leaves them out.
    const std::string& name = prefab->Name();
    for (const auto& [suffix, win] :
         {std::pair{std::string("Win"), true}, std::pair{std::string("Fail"), false}}) {
        if (!name.starts_with("Lord") || !name.ends_with(suffix) || name.size() <= 4 + suffix.size())
            continue;
        const std::string sex = name.substr(4, name.size() - 4 - suffix.size());
        if (sex.find_first_not_of("0123456789") != std::string::npos) continue;
        return BattleResultPanel::HeroPrefabInfo{static_cast<float>(std::stoi(sex)), win, prefab};
    }
    return std::nullopt;
}

// Goes down through all descendants, because setting the layer on the top object is followed here
// by the same call for its children; a part left on another layer could be missed by the camera
// that draws the panel.
void SetLayerBelow(Engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (Engine::GameObject* child : object->Children()) SetLayerBelow(child, layer);
}
} // namespace

void BattleResultPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    warText = self->GetComponentAt<Engine::UISprite>(kTitlePath);
    starContainer = self->FindChild(kStarsPath);
    star_profab = self->FindChild(kStarPath);
    emptyStar_profab = self->FindChild(kEmptyStarPath);
    masterExpContainer = self->FindChild(kExpPath);
    btn = self->GetComponentAt<Engine::TweenAlpha>(kButtonsPath);
    replay_ = self->FindChild(kReplayPath);
    data_ = self->FindChild(kDataPath);
    leftPanel = self->FindChild(kFigurePath);
    leftPanelAvatar = self->GetComponentAt<Engine::UIPanel>(kFigurePath);
    if (Engine::GameObject* lords = self->FindChild(kHeroPrefabsPath)) {
        // The holder is switched off as a whole, so the templates under it stay out of sight while
        // their copies are made under the figure holder.
        lords->SetActive(false);
        for (Engine::GameObject* prefab : lords->Children())
            if (const auto info = PrefabInfoOf(prefab)) heroPrefabs.push_back(*info);
    }
    expBar = self->GetComponentInChildren<ExpBarControl>(true);
    prizes2 = self->GetComponentInChildren<BattleResultPrizes>(true);
    for (Engine::GameObject* hidden : {star_profab, emptyStar_profab}) {
        if (hidden != nullptr) hidden->SetActive(false);
    }
    if (prizes2 != nullptr) prizes2->GetGameObject()->SetActive(false);
    if (expBar != nullptr) {
        // The bar keeps this callback, so it holds a Ref and checks it when called, instead of
        // relying on the panel still being there.
        Engine::Ref<BattleResultPanel> me(this);
        expBar->onExpCompelet = [me] {
            if (BattleResultPanel* panel = me.Get()) panel->ExpOnCompelet();
        };
    }
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    if (data_ != nullptr)
        Engine::UIEventListener::Get(data_)->onClick = {[this](Engine::GameObject*) {
                                                            if (openBattleData) openBattleData();
                                                        },
                                                        this, "OpenBattleResultData"};
}

void BattleResultPanel::Start() {
    if (stopMusic) stopMusic();
}

// The order matters: isWin has to be set before GreatLeftAvatar, which picks the figure by it, and
// vo before FadeButtons, which reads it without a check. The panel keeps pointers to the battle
// and the row, not copies, so both must outlive its use of them.
void BattleResultPanel::NewCreatUIText(BattleVO& battle, const BattleTypeConfig* row) {
    vo = &battle;
    config = row;
    isWin = battle.resultVO.isWin;
    if (warText != nullptr) warText->spriteName = isWin ? "BattleWinText" : "BattleFailText";
    GreatLeftAvatar();
    FadeButtons();
    SetBtn();
}

void BattleResultPanel::FadeButtons() {
    if (btn == nullptr) return;
    // The loot list is empty when the server's end carried none.
    btn->duration = vo->resultVO.loots.empty() ? 1.0f : 2.0f;
    btn->ResetToBeginning();
    btn->PlayForward();
    Core::Debugger::Log("BattleResultPanel: the buttons fade in over " +
                        std::to_string(static_cast<int>(btn->duration)) + " s");
}

Engine::GameObject* BattleResultPanel::GetHeroPrefab(int sex) const {
    Engine::GameObject* found = nullptr;
    for (const HeroPrefabInfo& info : heroPrefabs)
        if (static_cast<int>(info.sex) == sex && info.isWin == isWin) found = info.heroPrefab;
    return found;
}

// Without a lord on side A, or without the holder, it returns before touching the holder, and a
// figure already there stays.
void BattleResultPanel::GreatLeftAvatar() {
    const BattleData* data = vo != nullptr ? vo->battleData : nullptr;
    const MasterData* lord =
        data != nullptr && data->legionA != nullptr ? data->legionA->masterData : nullptr;
    if (lord == nullptr || leftPanel == nullptr) return;
    // The new figure stands where the last one stood.
    Engine::Vector3 at{1.f, 1.f, 1.f};
    // Walks a copy of the child list, so destroying children cannot disturb the loop. With several
    // children the last one's position is taken; with none the new figure stands at (1, 1, 1).
    for (Engine::GameObject* child : std::vector<Engine::GameObject*>(leftPanel->Children())) {
        at = child->LocalPosition();
        Engine::Object::Destroy(child);
    }
    // Reset before the lookup: when no template fits, the method returns early, and Hide must not
    // find a pointer to the destroyed figure.
    heroObj = nullptr;
    Engine::GameObject* prefab = GetHeroPrefab(lord->sex);
    if (prefab == nullptr) return;
    heroObj = Engine::Object::Instantiate(*prefab, leftPanel);
    if (auto* model = heroObj->GetComponent<CommonUI::Player3DAvatar>())
        model->lord(vo->playerA != nullptr ? vo->playerA->lord() : 0);
    heroObj->SetLocalPosition(at);
    SetLayerBelow(heroObj, leftPanel->Layer());
    heroObj->SetActive(true);
    // A result shown again in a kept window shows its figure again.
    leftPanel->SetActive(true);
}

void BattleResultPanel::SetBtn() {
    // Without a type row both buttons keep the state they have.
    if (config == nullptr) return;
    if (data_ != nullptr) data_->SetActive(IsBattleData(*config));
    if (replay_ != nullptr) replay_->SetActive(IsReplay(*config));
}

void BattleResultPanel::ClearStart() {
    for (Engine::GameObject* star : starList) Engine::Object::Destroy(star);
    starList.clear();
}

// Stars of an earlier run go first. With the experience holder shown, SetPrizes is left to
// ExpOnCompelet, so the loot follows the bar.
void BattleResultPanel::PlayStarAnimation() {
    ClearStart();
    if (masterExpContainer == nullptr || !masterExpContainer->ActiveSelf()) SetPrizes();
    if (starContainer == nullptr || !starContainer->ActiveSelf() || (config != nullptr && !IsStart(*config)))
        return;
    // Comes before the win check, so a lost battle with the star holder shown still runs its
    // experience bar and merely gets no stars.
    SetMasterExpShow();
    if (!isWin) return;
    starX = kFirstStarX;
    currentStar = 0;
    // Three places are filled for a win whatever its star count; the count decides which of them
    // are full.
    validStar = 3;
    PopStar();
}

void BattleResultPanel::SetMasterExpShow() {
    if (masterExpContainer == nullptr || !masterExpContainer->ActiveSelf()) return;
    if (auto* holder = masterExpContainer->GetComponent<Engine::UIPanel>()) holder->alpha = 1.f;
    if (expBar == nullptr || vo == nullptr) return;
    // The experience source and the sound are handed over before UpdateExp, which sets the bar
    // going.
    expBar->levelExp = levelExp;
    expBar->playSound = [](const char* clip) {
        if (playSound) playSound(clip);
    };
    expBar->UpdateExp(*vo);
}

void BattleResultPanel::PopStar() {
    if (currentStar >= validStar || vo == nullptr) return;
    // True here means an empty star. With star = 2 the places 0, 1 and 2 compare 1 < 0, 1 < 1 and
    // 1 < 2, giving full, full, empty.
    isEnable = vo->resultVO.star - 1 < currentStar;
    ++currentStar;
    PlayOneStar();
    // The routine waits 0.3 s and calls PopStar again; the chain ends when currentStar has reached
    // validStar, so the fourth call does nothing.
    StartRoutine(NextStar());
}

Engine::Routine BattleResultPanel::NextStar() {
    co_await Engine::WaitSeconds{kStarDelay};
    PopStar();
}

void BattleResultPanel::PlayOneStar() {
    if (starContainer == nullptr) return;
    if (isEnable) {
        // The gap of 10 plus the 64 added in GetEmptyStar equals kStarStep, so full and empty
        // stars share one spacing: x = 61, 135, 209.
        GetEmptyStar(10.f, 0.f, 0.f, 0.f);
        if (playSound) playSound("audio_BattleResult_StarSmall");
        return;
    }
    if (star_profab == nullptr) return;
    Engine::GameObject* star = Engine::Object::Instantiate(*star_profab, starContainer);
    star->SetName("Full");
    star->SetActive(true);
    SetLayerBelow(star, GetGameObject()->Layer());
    star->SetLocalPosition({starX, 0.f, 0.f});
    star->SetLocalEulerAngles({0.f, 0.f, 0.f});
    starX += kStarStep;
    starList.push_back(star);
    if (playSound) playSound("audio_BattleResult_StarBig");
}

void BattleResultPanel::GetEmptyStar(float gap, float, float y, float z) {
    if (emptyStar_profab == nullptr) return;
    Engine::GameObject* star = Engine::Object::Instantiate(*emptyStar_profab, starContainer);
    star->SetName("Empty");
    star->SetActive(true);
    star->SetLayer(GetGameObject()->Layer());
    star->SetLocalPosition({starX, y, z});
    star->SetLocalEulerAngles({0.f, 0.f, 0.f});
    star->SetLocalScale({1.f, 1.f, 1.f});
    starX += gap + 64.f;
    starList.push_back(star);
}

void BattleResultPanel::SetPrizes() {
    if (prizes2 == nullptr || vo == nullptr) return;
    const bool showItem = config != nullptr && config->isShowItem();
    // A win whose type shows no items ends without a prize row. A loss goes on regardless, since
    // the row may hold the shortcut buttons instead.
    if (!showItem && isWin) return;
    const int type = config != nullptr ? ResultType(*config) : 0;
    Engine::GameObject* row = prizes2->GetGameObject();
    // A PvP win moves the row down by 43, once per panel: the shift is added to the current
    // position, so without the flag a second result would lower it to 86.
    if (showItem && type == static_cast<int>(BattleResultType::PVP) && isWin && !prizesMoved_) {
        row->SetLocalPosition(row->LocalPosition() + Engine::Vector3{0.f, -43.f, 0.f});
        prizesMoved_ = true;
    }
    row->SetActive(true);
    // The shortcut buttons close the result through this pointer.
    prizes2->panel = this;
    prizes2->SetBattleResult(vo->resultVO, type);
}

void BattleResultPanel::Hide() {
    if (setBattleState) setBattleState(kExitState);
    // The handler ends the battle; a second close finds none.
    std::function<void()> onHide = std::move(battleOnHide);
    battleOnHide = nullptr;
    if (prizes2 != nullptr) prizes2->ClearPrizes();
    ClearStart();
    if (heroObj != nullptr) Engine::Object::Destroy(heroObj);
    heroObj = nullptr;
    if (leftPanelAvatar != nullptr) leftPanelAvatar->GetGameObject()->SetActive(false);
    if (starContainer != nullptr) starContainer->SetActive(false);
    if (onHide) onHide();
}

} // namespace Vek::Module::Battle
