#pragma once
// Small views of a player record: the icon (portrait by sex, level, country), the
// name-and-flag line, the player tip window, and the lord figure whose weapon marks
// the highest rank.

#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class CommonPlayer;
class UIColorLabel;
using CommonPlayerPtr = std::shared_ptr<CommonPlayer>;

class PlayerIcon : public Engine::CloneableComponent<PlayerIcon> {
public:
    std::string_view TypeName() const override { return "PlayerIcon"; }
    virtual void source(CommonPlayerPtr value);
    virtual const CommonPlayerPtr& source() const { return _player; }
    virtual void UpdateView();
    void player(CommonPlayerPtr value) { source(std::move(value)); }
    const CommonPlayerPtr& player() const { return _player; }

    Engine::UISprite* headSprite = nullptr;
    Engine::UILabel* levelLabel = nullptr;
    Engine::UILabel* countryLabel = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

    // The icon on `object`; a plain portrait widget gets one that draws on its own sprite
    // and its level and country children. Null without an object.
    static PlayerIcon* On(Engine::GameObject* object);

protected:
    // A template's icon draws, unless told otherwise, on the sprite of its own node, the
    // node's "levelLabel" (or "level") child and its "countryLabel" child.
    void Awake() override;
    void TakeParts();

    CommonPlayerPtr _player;
};

class PlayerNameAndFaction : public Engine::CloneableComponent<PlayerNameAndFaction> {
public:
    std::string_view TypeName() const override { return "PlayerNameAndFaction"; }
    virtual void source(CommonPlayerPtr value);
    virtual const CommonPlayerPtr& source() const { return _player; }
    virtual void UpdateView();
    void player(CommonPlayerPtr value) { source(std::move(value)); }
    const CommonPlayerPtr& player() const { return _player; }
    void setNameAndFaction(const std::string& name, std::int32_t faction);
    void setServerNameAndFaction(const std::string& name, std::int32_t faction,
                                 const std::string& serverName);

    Engine::UISprite* factionSprite = nullptr;
    Engine::UILabel* playerNameLabel = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetFlag(std::optional<std::int64_t> faction);
    CommonPlayerPtr _player;
};

class CommonPlayerTip : public Engine::CloneableComponent<CommonPlayerTip, UI::Window> {
public:
    static constexpr long long STR_BATTLE_POINTS = 56;
    std::string_view TypeName() const override { return "CommonPlayerTip"; }

    const CommonPlayerPtr& player() const { return _player; }
    void player(CommonPlayerPtr value);
    void UpdateView();
    void OnClickAttack();

    PlayerIcon* playerIcon = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    Engine::UILabel* bpLabel = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    CommonPlayerPtr _player;
};

// Filled by the siege units; no behaviour of its own.
class PlayerAvatar : public Engine::CloneableComponent<PlayerAvatar> {
public:
    std::string_view TypeName() const override { return "PlayerAvatar"; }
    UIColorLabel* nameLabel = nullptr;
    Engine::UISprite* factionSprite = nullptr;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class Player3DAvatar : public Engine::CloneableComponent<Player3DAvatar> {
public:
    static constexpr std::uint32_t MAX_LORD = 32;
    std::string_view TypeName() const override { return "Player3DAvatar"; }
    void lord(std::uint32_t rank);
    std::vector<Engine::GameObject*> weapons;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Vek::Module::CommonUI
