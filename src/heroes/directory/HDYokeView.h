#pragma once
// The directory's bonds window (menu 182, parameters [a hero of the directory's id]): the
// hero's bonds as a row of items, the selected bond's description, and its members in a
// diagram laid out for one to four members. A hero without bonds leaves the window empty.
// Parts: "description", "headIcon", "scrollView" (HDYokeScrollList: the item template
// "item" with "colorFrame", "okSprite", "nameLable", "image", "selectSp"), "yokeContainer"
// (HDYokeTypeContainer: "icon0" to "icon3" with "iconImage", "iconName", "activateSprite";
// the layouts "type0" to "type3"; the point sets "points10" (four points), "points11"
// (three), "points12" (two), "points13" (one), each a node of point children; "VLine",
// "HLine" and the horizontal line's places "typePoints/0" to "typePoints/2" whose widget
// width is the line's), "closeButton".

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class MemberVO;
class YokeVO;

// One member of the directory's bond diagram: its hero or item picture and name.
class HDYokeIconItem : public Engine::CloneableComponent<HDYokeIconItem> {
public:
    std::string_view TypeName() const override { return "HDYokeIconItem"; }
    MemberVO* memberVO() const { return _membervo; }
    void memberVO(MemberVO* value);
    void refresh();

private:
    MemberVO* _membervo = nullptr;
};

// One bond of the directory's bond list; a click chooses it.
class HDYokeItem : public Engine::CloneableComponent<HDYokeItem> {
public:
    HDYokeItem() = default;
    HDYokeItem(const HDYokeItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HDYokeItem"; }
    YokeVO* yokeVO() const { return _yokeVO; }
    void yokeVO(YokeVO* value);
    bool isSelect() const { return _isSelect; }
    void isSelect(bool value);
    void OnToggleChange();

    Engine::Signal<YokeVO*> OnToggleHandler;

protected:
    void Awake() override;

private:
    YokeVO* _yokeVO = nullptr;
    bool _isSelect = false;
};

// The point set of a diagram of `members` members.
const char* DiagramPoints(int members);

class HDYokeTypeContainer : public Engine::CloneableComponent<HDYokeTypeContainer> {
public:
    static constexpr float kBurstSeconds = 1.5f;

    std::string_view TypeName() const override { return "HDYokeTypeContainer"; }
    void setYokeVO(YokeVO* bond);
    void refreshIconItemState();
    YokeVO* vo() const { return vo_; }

protected:
    void OnDestroy() override;

private:
    void type(int value);
    void onActivated();
    void onActivatedEnd();
    std::array<Engine::Ref<HDYokeIconItem>, 4> iconItems;
    YokeVO* vo_ = nullptr;
    Engine::Subscription change_, activated_;
};

class HDYokeScrollList : public Engine::CloneableComponent<HDYokeScrollList> {
public:
    std::string_view TypeName() const override { return "HDYokeScrollList"; }
    void setHero(HeroInfo& hero);
    void SetSelect(int bondId);
    // A bond was chosen (by a click or by SetSelect).
    Engine::Signal<YokeVO*> OnToggleHandler;
    YokeVO* selectedVO = nullptr;

private:
    void resetList();
    std::vector<YokeVO*> bonds_;
};

class HDYokeView : public Engine::CloneableComponent<HDYokeView, UI::Window> {
public:
    static constexpr int kMenuId = 182;
    static constexpr int kDescriptionText = 226;
    HDYokeView() = default;
    HDYokeView(const HDYokeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HDYokeView"; }

    void Init() override;
    void ShowInfoView();
    void setSelected(YokeVO* bond);
    YokeVO* selectedVO() const { return selected_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<HeroInfo> hero_;
    YokeVO* selected_ = nullptr;
    Engine::Subscription toggles_;
};

} // namespace Vek::Module::Hero
