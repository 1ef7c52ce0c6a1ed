#pragma once
// The player cells of the one-on-one duel window: a figure cell with the player's name,
// kills, level, flag and the figure of the player's sex, ringed while selected and
// flashing its refresh effect when it gets a player; a click sends "OnClickPlayer" with
// the player up the object tree. The list marks the clicked player's cells. The icon cell
// shows a player's head, kills, battle points and flag, or the empty slot.

#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"
#include "widgets/icons/PlayerWidgets.h"

#include <memory>

namespace Vek::Module::NationWar {

using DuelPlayerPtr = std::shared_ptr<CommonUI::CommonPlayer>;

class OneOnOnePlayer : public Engine::CloneableComponent<OneOnOnePlayer>,
                       public Widgets::ISource<DuelPlayerPtr> {
public:
    static constexpr const char* kClickMessage = "OnClickPlayer";
    static constexpr const char* kFlagSprite = "T_CommonUI_SmallCountryFlag";

    OneOnOnePlayer() = default;
    OneOnOnePlayer(const OneOnOnePlayer& other) : CloneableComponent(other), position(other.position) {}
    std::string_view TypeName() const override { return "OneOnOnePlayer"; }

    int position = 0;
    bool isSelected() const { return isSelected_; }
    // Acts only on a change.
    void isSelected(bool selected);
    // Stores the player, clears the selection and updates.
    void source(const DuelPlayerPtr& value) override;
    const DuelPlayerPtr& source() const override { return player_; }
    void UpdateView();
    void OnClick();

protected:
    void Awake() override;

private:
    bool isSelected_ = false;
    DuelPlayerPtr player_;
};

class OneOnOnePlayerIcon : public Engine::CloneableComponent<OneOnOnePlayerIcon, CommonUI::PlayerIcon> {
public:
    std::string_view TypeName() const override { return "OneOnOnePlayerIcon"; }
    void UpdateView() override;
};

class OneOnOnePlayerList
    : public Engine::CloneableComponent<OneOnOnePlayerList,
                                        Widgets::CommonList<OneOnOnePlayer, DuelPlayerPtr>> {
public:
    std::string_view TypeName() const override { return "OneOnOnePlayerList"; }
    // Exactly the cells of `player` become selected.
    void OnClickPlayer(const DuelPlayerPtr& player);

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
