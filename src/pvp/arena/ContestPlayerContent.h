#pragma once
// One opponent slot of the arena window: it holds the opponent's record and, made from
// the window's avatar template on first need, the avatar (ContestPlayer) that draws it.
// The slot shows only while it has a record.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class ContestPlayer;
class ContestPlayerTip;

class ContestPlayerContent : public Engine::CloneableComponent<ContestPlayerContent, UI::MView> {
public:
    ContestPlayerContent() = default;
    ContestPlayerContent(const ContestPlayerContent& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestPlayerContent"; }

    // The avatar template, set by the window.
    Engine::GameObject* contestGameObj = nullptr;

    // The slot's avatar, made from the template under the slot on first use; null
    // without a template.
    ContestPlayer* player();
    // Stores the record and hands it to the avatar (which redraws while shown); the slot
    // shows only with a record.
    void source(std::shared_ptr<CommonUI::CommonPlayer> record);
    const std::shared_ptr<CommonUI::CommonPlayer>& source() const { return source_; }
    // Forwards a touch to the avatar when the slot has a record.
    void OnPlayerClick();
    void playerTip(ContestPlayerTip* tip);

private:
    Engine::Ref<ContestPlayer> player_;
    std::shared_ptr<CommonUI::CommonPlayer> source_;
};

} // namespace Vek::Module::NationWar
