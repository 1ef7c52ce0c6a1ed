#pragma once
// One entry of the daily board: the numbers of its card, whether the card shows, whether
// its activity runs now, and its red point. Each kind of entry reads its numbers from its
// feature when it is refreshed (UpDate).

#include "activities/daily/DailyTables.h"
#include "engine/inject/Signal.h"
#include "guide/data/DailyState.h"

#include <string>
#include <vector>

namespace Vek::Module::Activity {

class DailyModel;
using DailyState = Core::DailyModel::DailyState;

enum class ActivityState { openAct = 0, closeAct = 1 };

class DailyVO {
public:
    static constexpr int kNoMenu = 10000;
    static constexpr const char* kNoConfig = "no Config";

    virtual ~DailyVO() = default;

    DailyState key = DailyState::gem;
    const DailyConfig* config = nullptr;
    Engine::Signal<> updataAction, dailyActChange, isShowActionChange;
    ActivityState actstate = ActivityState::closeAct;
    bool isMark = false;
    int value1 = 0, value1Total = 0, value2 = 0, value2Total = 0;
    std::vector<int> valueList;
    std::vector<std::string> describes;
    DailyModel* dailyModel = nullptr;

    bool isShow() const { return isShow_; }
    void isShow(bool show);
    bool isMenuOpen() const;
    void DailyCardRankAction();
    void SetDailyModel(DailyModel* model) { dailyModel = model; }

    virtual std::string GetDescribe() const;
    std::string GetFinishDescribe() const { return Piece(1); }
    std::string GetUnOpenedDiscribe() const { return Piece(2); }
    std::string GetUnOpenedDiscribe2() const { return Piece(3); }
    std::string GetUnOpenDesc3() const { return Piece(4); }
    std::string GetTargetDescribe(int index) const { return Piece(index); }
    // The base step re-splits the row's texts; entries with numbers set them after it.
    virtual void UpDate();
    virtual void Init() {}
    virtual void SetShowCard() {}

protected:
    // isMark gated by the unlock of the row's menu.
    bool MenuGated(bool mark) const { return mark && isMenuOpen(); }

private:
    std::string Piece(int index) const;
    bool isShow_ = true;
};

// The row's texts split at "|", empty pieces dropped.
std::vector<std::string> SplitDescribe(const std::string& describe);

class DyGemDupVO : public DailyVO {
public:
    void UpDate() override;
};
class DyFieldTextVO : public DailyVO {
public:
    void UpDate() override;
};
class DyCarryVO : public DailyVO {
public:
    void UpDate() override;
};
class DyFellowsVO : public DailyVO {
public:
    void UpDate() override;
    // The nation-war status changed state: the card's numbers, then a re-sort.
    void OnNationWarState();
};
class DyDeposerVO : public DailyVO {
public:
    void UpDate() override;
};
class DyEquipBossVO : public DailyVO {
public:
    void UpDate() override;
};
class DyHSDupVO : public DailyVO {
public:
    void UpDate() override;
};
class DySiegeVO : public DailyVO {
public:
    void UpDate() override;
};
// Defence, arena and union war show their row's texts only; the union war's card follows
// the union-war service.
class DyDefendCityVO : public DailyVO {};
class DyArenaVO : public DailyVO {};
class DyUnionNWVO : public DailyVO {
public:
    void SetShowCard() override;
    // The union war changed state: the card's visibility.
    void OnUnionState();
};
// The battlefield and the barbarian war take their values from the scripts.
class DyBattlefield : public DailyVO {
public:
    void SetShowCard() override;
};
class DyNanbanVO : public DailyVO {
public:
    void UpDate() override;
    void SetShowCard() override;
};
class DyHorseRise : public DailyVO {
public:
    void UpDate() override;
    void SetShowCard() override;
    ~DyHorseRise() override;

private:
    int statusListener_ = 0, redPointListener_ = 0;
};
class DyAnswerVO : public DailyVO {
public:
    static constexpr int kQuizMenu = 751;
    void UpDate() override;
    void SetShowCard() override;
    ~DyAnswerVO() override;

private:
    int stateListener_ = 0;
};

} // namespace Vek::Module::Activity
