#pragma once
// Animated figures inside windows: a lord figure with its name line, server, score,
// flag and rank, and the figure of a newly gained soldier, whose frames come from
// avatar clip assets named "UIAvatar_" + the figure's name; and a soldier of a hero's
// troop, played from the battle data.

#include "engine/bundle/Asset.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "ui/framework/Hook.h"
#include "ui/framework/MView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

using Engine::SpriteFrameAnimation;

class IBattleManager;
class UIColorLabel;

class UIAvatarClipData final : public Engine::Asset {
public:
    UIAvatarClipData(std::string name, std::string hero, std::vector<std::string> frames,
                     std::string sheet = {})
        : Asset(std::move(name)),
          heroName(std::move(hero)),
          frameClips(std::move(frames)),
          atlas(std::move(sheet)) {}
    std::string_view TypeName() const override { return "UIAvatarClipData"; }
    std::string heroName;
    std::vector<std::string> frameClips; // sprite names, in order
    // The sheet the frames are cut from; empty when the sprite showing them has its own.
    std::string atlas;

    // Lets `sprite` draw the frames: it takes the clip's sheet, when the clip names one.
    void SheetOnto(Engine::UISprite* sprite) const;
};

enum class MAState : int { stand = 0, run = 1 };
enum class MADirection : int { front = 0, back = 1 };

// Shared load-and-apply of a figure clip.
class UIAvatarBase : public UI::MView {
public:
    static constexpr const char* kPrefix = "UIAvatar_";

    UI::Multicast<> OnComplete;
    Engine::UISprite* avatarSprite = nullptr;
    bool isMakePixelPerfect = true;
    SpriteFrameAnimation* MSpriteAniamtion();
    const std::string& CachedAssetId() const { return cachedAssetId; }

protected:
    void Load(const std::string& assetName);
    void OnLoaded(const std::string& name, const Engine::AssetPtr& object);
    void RaiseComplete();
    virtual float Scale() const { return 1.f; }
    // What a failed load names after the asset: nothing here, the hero id of a hero's figure.
    virtual std::string LoadTail() const { return {}; }

    std::string cachedAssetId;
    SpriteFrameAnimation* spriteAniamtion = nullptr;
    // The same animation, safe to reach while the view's children are being destroyed.
    Engine::Ref<SpriteFrameAnimation> animationRef_;
};

class MasterUIAvatar : public UIAvatarBase {
public:
    std::string_view TypeName() const override { return "MasterUIAvatar"; }

    UIColorLabel *heroNameLabel = nullptr, *serverNameLabel = nullptr, *scoreLabel = nullptr;
    Engine::UISprite *countryIcon = nullptr, *serverIcon = nullptr;
    Engine::UIWidget *heroContainer = nullptr, *serverContainer = nullptr, *rankContaniner = nullptr;
    Engine::UILabel* rankSp = nullptr;
    std::string font1, font2;
    UI::Multicast<> OnAvatarClick;
    std::array<std::string, 2> mastername{"zhugongnan", "zhugongnv"};
    float avatarScale = 0.7f;

    void Init() override;
    void UpdateInfo(const std::string& heroname, std::int32_t countryid, const std::string& servername,
                    float scoreNum, bool isLike, std::int32_t rank);
    void UpdateView(const std::string& loadWeb);
    void UpdateView(std::int32_t dir, std::int32_t sex, std::int32_t s);
    void ChangeState(std::int32_t s);

protected:
    void OnDestroy() override;
    float Scale() const override { return avatarScale; }
    virtual bool ShowsRank() const { return true; }
    virtual std::string HeroNameText(const std::string& hero, const std::string& server) const;
    // Fills the server label; answers whether the server line is centred.
    virtual bool FillServerLabel(const std::string& server, std::int32_t rank);

private:
    MAState state = MAState::stand;
    MADirection direction = MADirection::front;
    std::int32_t mastersex = 0;
};

class PickMasterUIAvatar : public MasterUIAvatar {
public:
    std::string_view TypeName() const override { return "PickMasterUIAvatar"; }

protected:
    bool ShowsRank() const override { return false; }
    std::string HeroNameText(const std::string& hero, const std::string& server) const override;
    bool FillServerLabel(const std::string& server, std::int32_t rank) override;
};

class NewSoldierUIAvatar : public UIAvatarBase {
public:
    std::string_view TypeName() const override { return "NewSoldierUIAvatar"; }
    Engine::UILabel* nameLabel = nullptr;
    void UpdateView(const std::string& newsoldiername);
    void Clean();

protected:
    void OnDestroy() override;
};

// Plays one action of a hero's soldier at a facing angle, from the battle data's
// sprite-sheet avatar.
class MinionAvatar : public Engine::CloneableComponent<MinionAvatar, UI::MView> {
public:
    std::string_view TypeName() const override { return "MinionAvatar"; }

    IBattleManager* battleManager = nullptr; // injected
    std::int32_t heroId = 0;
    std::string action;
    std::int32_t angle = 0;

    Engine::UISprite* M2DSprite();
    SpriteFrameAnimation* M2DSpriteAnimation();
    void InitView(std::int32_t hid, const std::string& actionName, std::int32_t faceTo);

private:
    Engine::UISprite* sprite_ = nullptr;
    SpriteFrameAnimation* animation_ = nullptr;
};

} // namespace Vek::Module::CommonUI
