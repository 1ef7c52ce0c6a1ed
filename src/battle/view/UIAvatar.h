#pragma once
// A hero (or a soldier) as a window shows it: the looping figure of its window asset
// "UIAvatar_" + the hero's asset id (+ "_shen" for the legend look), or + the soldier's
// unit type. The figure shown is cached by id and kind: asking for it again only
// reports completion; Clean forgets it. A window template may carry it on a node with
// its own sprite: that sprite shows the figure, and a copied window gets a fresh figure.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIAvatar.h"

#include <functional>
#include <string>

namespace Vek::Module::CommonUI {

class UIAvatar : public Engine::CloneableComponent<UIAvatar, UIAvatarBase> {
public:
    UIAvatar() = default;
    // Carries the settings and the parts; the figure shown and its waiting listeners stay.
    UIAvatar(const UIAvatar& other);
    std::string_view TypeName() const override { return "UIAvatar"; }

    // The hero manager's lookups: a hero's asset id and a soldier's unit type by id (the
    // empty text for an unknown id), and whether the optional asset package is present.
    static Core::Hook<std::string(int)> getAssetId;
    static Core::Hook<std::string(int)> getUnitType;
    static Core::Hook<bool()> hasOptional;

    UIColorLabel* nameLabel = nullptr;
    bool autoInitHeroAvatar = false;
    int EditorHeroId = -1;
    int cachedHeroId = -1;
    bool cachedIsHero = false;

    void Init() override;
    void UpdateView(int heroId, bool isHero, bool isShen);
    void UpdateViewOpt(int heroId, bool isHero);
    // For scripts: a window asset by name at a frame rate, with the name label.
    void UpdateViewlua(const std::string& assetsname, const std::string& heroname, int framerate);
    void Clean();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnDestroy() override;
    std::string LoadTail() const override { return "   " + std::to_string(cachedHeroId); }
};

} // namespace Vek::Module::CommonUI
