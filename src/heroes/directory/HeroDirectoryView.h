#pragma once
// The hero directory (menu 76, opened from the tavern): the tavern's heroes as head icons
// under two tabs (the famous ones first), the selected hero's card, and the jumps to where
// its shards come from, its skills (menu 183) and its bonds (menu 182).
// Parts: "goodHeroBtn" and "greatHeroBtn" (tabs with "lightBg" and "darkBg"), "listPanel"
// holding "list" with the title templates "goodHeroText" and "greatHeroText", the head
// template "heroHead" ("heroName", "selectRoll", "icon", "quality", "job") and the grid
// "heroContainer"; "showSkill" with the card "card" and the buttons "dropBtn", "giftBtn",
// "yokeBtn"; "closeButton".

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Module::Hero {

class HeroDirVo;
class HeroDirManager;

class HeroDirHead : public Engine::CloneableComponent<HeroDirHead> {
public:
    std::string_view TypeName() const override { return "HeroDirHead"; }
    void SetHead(HeroDirVo* entry);
    void OnClik();
    void IsShow(bool shown);
    HeroDirVo* vo() const { return vo_; }
    int indexer = 0;

protected:
    void Awake() override;

private:
    HeroDirVo* vo_ = nullptr;
};

class HeroDirBtn : public Engine::CloneableComponent<HeroDirBtn> {
public:
    std::string_view TypeName() const override { return "HeroDirBtn"; }
    void SetIsClick(bool selected);
    void UpdateBg();
    void OnHeroDirClick();
    bool isClick = false;
    std::function<void()> OnClickCompelet;

protected:
    void Awake() override;
};

class HeroDirList : public Engine::CloneableComponent<HeroDirList> {
public:
    std::string_view TypeName() const override { return "HeroDirList"; }
    void Init();
    void ClearEvent();
    void GreatHeroHead(bool mode);
    void SelectHeroHead(HeroDirVo* entry);
    const std::vector<Engine::Ref<HeroDirHead>>& Heads() const { return heroHeadList_; }
    HeroDirManager* heroDir = nullptr;

private:
    void ClearHeroContainer();
    // The tab's heads under `container`, three to a row, made from `templ`.
    void CreatHeroHead(Engine::GameObject& container, Engine::GameObject& templ, bool mode);
    void InitializeHeroHeadList();
    std::vector<Engine::Ref<HeroDirHead>> heroHeadList_;
    Engine::Subscription selected_;
};

class HeroDirShowSkill : public Engine::CloneableComponent<HeroDirShowSkill> {
public:
    static constexpr int kShardBase = 18500, kSkillsMenu = 183, kBondsMenu = 182, kPlaceholderUid = 5;
    std::string_view TypeName() const override { return "HeroDirShowSkill"; }
    void SelectHeroHead(HeroDirVo* entry);
    void ClickDrop();
    void ClickGift();
    void ClickYoke();
    HeroDirVo* vo() const { return vo_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenWith(int menuId);
    HeroDirVo* vo_ = nullptr;
    Engine::Subscription selected_;
};

class HeroDirectoryView : public Engine::CloneableComponent<HeroDirectoryView, UI::Window> {
public:
    static constexpr int kMenuId = 76;
    HeroDirectoryView() = default;
    HeroDirectoryView(const HeroDirectoryView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroDirectoryView"; }

    void Init() override;
    void ChangeList(bool mode);
    void GreatHeroClick() { ChangeList(true); }
    void GoodHeroClick() { ChangeList(false); }
    void ClickClosedWindow();

protected:
    void Awake() override;

private:
    void OnEventShow();
    void InitializeHeroDir(HeroDirList& list);
    void OnEventHide();
};

} // namespace Vek::Module::Hero
