#pragma once
// The signet window (menu 610) of one worn piece: the signet icons of the piece's shown
// level with its star, the chosen type's piece and group attributes, and the button
// its signet offers: a first signet, the next level of its own type, or its level in
// another type (limited per day).

#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Signet {

class SignetManager;

class SignetView : public Engine::CloneableComponent<SignetView, UI::Window> {
public:
    static constexpr int kMenuId = 610, kCostMenu = 611, kResignetMenu = 612, kLevelUpMenu = 614;
    static constexpr int kNoResignetMessage = 1801;
    static constexpr int kTypes = 3, kShownLevels = 3;

    SignetView() = default;
    SignetView(const SignetView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SignetView"; }

    void InitView();
    void UIrefresh();
    void OnSelect(int type);
    void enterCostView();
    void enterReSiView();
    int maxlvl = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp();
    void buttonchange();
    void wordchange();
    void FxPlayer();
    SignetManager* Manager() const;
    void ShowChild(const std::string& path, bool shown) const;
    void SetLabel(const std::string& path, const std::string& text) const;

    bool setUp_ = false;
    int refreshId_ = 0;
};

// The first-signet and level-up windows (menus 611 and 614): the cost items of the
// level to reach and the row's attributes; the request goes when both are held.
class SignetCostView : public Engine::CloneableComponent<SignetCostView, UI::Window> {
public:
    static constexpr int kMaterialShortMessage = 1803;

    SignetCostView() = default;
    SignetCostView(const SignetCostView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SignetCostView"; }

    void UIrefresh();
    void sendSignet();

protected:
    void Awake() override;
    void OnDestroy() override;
    // The level whose next row is shown: the piece's own in the first-signet window.
    virtual int ShownLevel() const;

private:
    int hideId_ = 0;
    bool held_ = false;
};

class SignetLvlupView : public Engine::CloneableComponent<SignetLvlupView, SignetCostView> {
public:
    SignetLvlupView() = default;
    SignetLvlupView(const SignetLvlupView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SignetLvlupView"; }

protected:
    // The level the signet window shows.
    int ShownLevel() const override;
};

// The re-signet window (menu 612): the piece's level in the chosen type and the price
// of the day's next re-signet.
class SignetReSiView : public Engine::CloneableComponent<SignetReSiView, UI::Window> {
public:
    static constexpr int kLimitConst = 1201, kPriceConst = 1202;

    SignetReSiView() = default;
    SignetReSiView(const SignetReSiView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SignetReSiView"; }

    void UIrefresh();
    void sendMain();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int hideId_ = 0;
    // The day's limit of re-signets, the price of each by the number done, and that number.
    int resignetMax_ = 0;
    std::vector<std::int32_t> ResginetCost;
    int resignetTimes_ = 0;
};

} // namespace Vek::Module::Signet
