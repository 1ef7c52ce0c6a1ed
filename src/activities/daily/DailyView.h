#pragma once
// The daily window (menu 88): a strip of cards, one per entry of the daily board, with the
// entry's picture, today's progress, a red point, and highlight effects while the activity
// runs; running cards sort first. A click on a card opens the activity's own window. The
// card objects come from the window template; the window only fills, orders and places
// them.

#include "activities/daily/DailyVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

class DailyModel;

// The highlight of a card: the edge light ("RayEdge") and the second layer ("Occasion").
class DailyEffects : public Engine::CloneableComponent<DailyEffects> {
public:
    void PlayAllEffect() { Set(true, true); }
    void OnlyPlayRayEdeg() { Set(true, false); }
    void OnlyPlayOccasion() { Set(false, true); }
    void ColseAllEffect() { Set(false, false); }
    bool RayEdgeOn() const;
    bool OccasionOn() const;
    std::string_view TypeName() const override { return "DailyEffects"; }

private:
    void Set(bool rayEdge, bool occasion);
};

// One card: "Image" (the picture), "Label" (the text), "RedDot", "Effects". Each kind of
// card names its board entry (UpDateState) and words its text (ViewStep).
class DailyCard : public Engine::CloneableComponent<DailyCard> {
public:
    DailyCard() = default;
    DailyCard(const DailyCard& other) : CloneableComponent(other), state(other.state) {}
    ~DailyCard() override;

    DailyState state = DailyState::defend;
    int rankID = 0;
    bool isRank = false;
    DailyVO* vo = nullptr;
    bool isShow = true;
    DailyEffects* effects = nullptr;
    Engine::GameObject* redDot = nullptr;

    virtual void UpDateState() {}
    virtual void ClearEvent();
    virtual void UpdateCard(DailyVO* entry);
    virtual void DailyActChange();
    virtual void UpdateView();
    virtual void UpdateRedDot();
    virtual void OnCLick();
    // The card's width on the strip.
    int Width() const;
    std::string_view TypeName() const override { return "DailyCard"; }

protected:
    void Awake() override;
    void Start() override { isRank = false; }
    void SetLabel(const std::string& text);
    void ShowRedDot(bool shown);
    // The highlight and running flag: no effects, the edge light only, or both.
    void Highlight(bool edgeOnly, bool on);
    bool Unlocked() const { return vo && vo->isMenuOpen(); }
    // The base view step, false when the card has no entry or row to show.
    bool BaseView();

private:
    Engine::Subscription viewListener_, changeListener_;
};

template <class Derived, DailyState S, class Base = DailyCard>
class DailyCardOf : public Engine::CloneableComponent<Derived, Base> {
public:
    using Engine::CloneableComponent<Derived, Base>::CloneableComponent;
    void UpDateState() override { this->state = S; }
};

// Counts with a finished text once none are left: gem boss, equipment boss, hero-soul boss.
template <class Derived, DailyState S>
class DailyCountCard : public DailyCardOf<Derived, S> {
public:
    void UpdateView() override;
};
class DailyGemDup : public DailyCountCard<DailyGemDup, DailyState::gem> {};
class DailyEquipBoss : public DailyCountCard<DailyEquipBoss, DailyState::equipBoss> {};
class DailyHSDup : public DailyCountCard<DailyHSDup, DailyState::heroSoulDup> {};

class DailyFieldText : public DailyCardOf<DailyFieldText, DailyState::field> {
public:
    void UpdateView() override;
};
class DailyCarry : public DailyCardOf<DailyCarry, DailyState::carry> {
public:
    void UpdateView() override;
};
class DailyFellows : public DailyCardOf<DailyFellows, DailyState::fellow> {
public:
    static constexpr int kNationWarAct = 3, kDaysText = 122;
    void UpdateView() override;
    void DailyActChange() override;

private:
    void OnStatusChange();
};
// The defence card's entry is set by the template.
class DailyDefendCity : public Engine::CloneableComponent<DailyDefendCity, DailyCard> {
public:
    void UpdateView() override;
};
class DailyArena : public DailyCardOf<DailyArena, DailyState::arena> {
public:
    void UpdateCard(DailyVO* entry) override;
    void UpdateView() override;
};
class DailyDeposer : public DailyCardOf<DailyDeposer, DailyState::deposer> {
public:
    static constexpr int kLastLevel = 6;
    void UpdateView() override;
};
class DailySiege : public DailyCardOf<DailySiege, DailyState::SiegePanel> {
public:
    void UpdateView() override;
    void OnCLick() override;
};
class DailyBattlefield : public DailyCardOf<DailyBattlefield, DailyState::battlefield> {
public:
    void UpdateCard(DailyVO* entry) override;
    void UpdateView() override;
    void DailyActChange() override { statusChange(); }

private:
    void statusChange();
};
class DailyHorseRise : public DailyCardOf<DailyHorseRise, DailyState::horseRise> {
public:
    void UpdateView() override;
    void OnCLick() override;
};
class DailyUnionNW : public DailyCardOf<DailyUnionNW, DailyState::unionNW> {
public:
    void UpdateView() override;
    void DailyActChange() override { OnStatusChange(); }

private:
    void OnStatusChange();
};
class DailyAnswer : public DailyCardOf<DailyAnswer, DailyState::AnswerPanel> {
public:
    void UpdateView() override;
};
class DailyNanban : public DailyCardOf<DailyNanban, DailyState::NanbanPanel> {
public:
    void UpdateView() override;
};

class DailyView : public Engine::CloneableComponent<DailyView, UI::Window> {
public:
    static constexpr int kMenuId = 88;
    static constexpr float kStripLeft = 164.f, kStripY = -182.f, kCardGap = 13.f;

    DailyView() = default;
    DailyView(const DailyView& other) : CloneableComponent(other), isRank(other.isRank) {}

    DailyModel* model = nullptr;
    // A test switch of the template: set, it marks the cart entry as running and re-sorts.
    bool isRank = false;

    const std::vector<DailyCard*>& Cards() const { return cards_; }
    void Initialization();
    void UpDateDailyVO();
    void DailyActOpen();
    void ChangeRankCards();
    // Scrolls the strip back to its first card.
    void OnSetCardsPanelPos();
    void ClearEvent();

    // Highlighted cards first while no scenario runs, then by rank; nothing is sorted when
    // a slot is empty.
    static void ChangeRank(std::vector<DailyCard*>& cards, bool scenarioIdle);
    // Shown cards side by side from x = 164, hidden ones switched off.
    static void LayOutCards(const std::vector<DailyCard*>& cards);
    std::string_view TypeName() const override { return "DailyView"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetInitializationCards();
    void OnHideDestroyImge();

    std::vector<DailyCard*> cards_;
    std::vector<Engine::Subscription> board_;
    bool destroyed_ = false;
};

} // namespace Vek::Module::Activity
