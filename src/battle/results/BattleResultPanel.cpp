#include "battle/results/BattleResultPanel.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/results/BattleResultPrizes.h"
#include "battle/results/ExpBarControl.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Battle {

Core::Hook<void(int)> BattleResultPanel::setBattleState{"BattleResultPanel.setBattleState"};

void BattleResultPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    title_ = self->GetComponentAt<Engine::UISprite>(kTitlePath);
    stars_ = self->FindChild(kStarsPath);
    star_ = self->FindChild(kStarPath);
    emptyStar_ = self->FindChild(kEmptyStarPath);
    expHolder_ = self->FindChild(kExpPath);
    replay_ = self->FindChild(kReplayPath);
    data_ = self->FindChild(kDataPath);
    figure_ = self->FindChild(kFigurePath);
    expBar = self->GetComponentInChildren<ExpBarControl>(true);
    prizes2 = self->GetComponentInChildren<BattleResultPrizes>(true);
    for (Engine::GameObject* hidden : {star_, emptyStar_}) {
        if (hidden != nullptr) hidden->SetActive(false);
    }
    if (prizes2 != nullptr) prizes2->GetGameObject()->SetActive(false);
    if (expBar != nullptr) {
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

void BattleResultPanel::NewCreatUIText(BattleVO& battle, const BattleTypeConfig* row) {
    vo = &battle;
    config = row;
    isWin = battle.resultVO.isWin;
    if (title_ != nullptr) title_->spriteName = isWin ? "BattleWinText" : "BattleFailText";
    GreatLeftAvatar();
    // The loot list is empty when the server's end carried none.
    buttonFade_ = battle.resultVO.loots.empty() ? 1.0f : 2.0f;
    SetBtn();
}

std::string BattleResultPanel::FigureName(int sex, bool win) {
    return "Lord" + std::to_string(sex) + (win ? "Win" : "Fail");
}

void BattleResultPanel::GreatLeftAvatar() {
    if (figure_ == nullptr) return;
    const BattleData* data = vo != nullptr ? vo->battleData : nullptr;
    const MasterData* lord =
        data != nullptr && data->legionA != nullptr ? data->legionA->masterData : nullptr;
    // The figure of the lord's sex and the outcome; none without a lord or such a figure.
    const std::string wanted = lord != nullptr ? FigureName(lord->sex, isWin) : std::string();
    bool shown = false;
    for (Engine::GameObject* child : figure_->Children()) {
        const bool match = !wanted.empty() && child->Name() == wanted;
        child->SetActive(match);
        shown = shown || match;
    }
    figure_->SetActive(shown);
}

void BattleResultPanel::SetBtn() {
    if (config == nullptr) return;
    if (data_ != nullptr) data_->SetActive(IsBattleData(*config));
    if (replay_ != nullptr) replay_->SetActive(IsReplay(*config));
}

void BattleResultPanel::ClearStart() {
    for (Engine::GameObject* star : starList) Engine::Object::Destroy(star);
    starList.clear();
}

void BattleResultPanel::PlayStarAnimation() {
    ClearStart();
    const bool expShown = expHolder_ != nullptr && expHolder_->ActiveSelf() && expBar != nullptr;
    if (!expShown) SetPrizes();
    if (stars_ == nullptr || !stars_->ActiveSelf() || (config != nullptr && !IsStart(*config))) return;
    if (expShown && vo != nullptr) {
        expBar->levelExp = levelExp;
        expBar->UpdateExp(*vo);
    }
    if (!isWin) return;
    starX = kFirstStarX;
    currentStar = 0;
    validStar = 3;
    PopStar();
}

void BattleResultPanel::PopStar() {
    if (currentStar >= validStar || vo == nullptr) return;
    isEnable = vo->resultVO.star - 1 < currentStar;
    ++currentStar;
    PlayOneStar();
    StartRoutine(NextStar());
}

Engine::Routine BattleResultPanel::NextStar() {
    co_await Engine::WaitSeconds{kStarDelay};
    PopStar();
}

void BattleResultPanel::PlayOneStar() {
    Engine::GameObject* source = isEnable ? emptyStar_ : star_;
    if (source == nullptr || stars_ == nullptr) return;
    Engine::GameObject* star = Engine::Object::Instantiate(*source, stars_);
    star->SetName(isEnable ? "Empty" : "Full");
    star->SetActive(true);
    star->SetLocalPosition({starX, 0.f, 0.f});
    starX += kStarStep;
    starList.push_back(star);
}

void BattleResultPanel::SetPrizes() {
    if (prizes2 == nullptr || vo == nullptr) return;
    const bool showItem = config != nullptr && config->isShowItem();
    if (!showItem && isWin) return;
    const int type = config != nullptr ? ResultType(*config) : 0;
    Engine::GameObject* row = prizes2->GetGameObject();
    if (showItem && type == static_cast<int>(BattleResultType::PVP) && isWin && !prizesMoved_) {
        row->SetLocalPosition(row->LocalPosition() + Engine::Vector3{0.f, -43.f, 0.f});
        prizesMoved_ = true;
    }
    row->SetActive(true);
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
    if (stars_ != nullptr) stars_->SetActive(false);
    if (figure_ != nullptr) figure_->SetActive(false);
    if (onHide) onHide();
}

} // namespace Vek::Module::Battle
