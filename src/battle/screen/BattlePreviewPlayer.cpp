/*
 * Draws one player's block in two steps: LookOf turns a player and an optional row into plain
 * strings, and Show puts those strings on the widgets. Both SetPlayer forms go through this path,
 * while the line-up arrives separately through SetHeroes. Awake must have found the widgets before
 * either has a visible effect.
 */
#include "battle/screen/BattlePreviewPlayer.h"

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/screen/BattleHeroList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Battle {

namespace {
constexpr const char* kPlainFlag = "T_CommonUI_SmallCountryFlag";

// The picture numbers start at 1: sex 0 gives Hero_FullBody_zhugong1, sex 1 gives
// Hero_FullBody_zhugong2.
std::string LordPicture(std::uint32_t sex) { return "Hero_FullBody_zhugong" + std::to_string(sex + 1); }
} // namespace

// Works without touching any widget. A null player gives four empty strings, which makes Show
// clear the block.
BattlePreviewPlayer::PlayerLook BattlePreviewPlayer::LookOf(const CommonUI::CommonPlayer* player,
                                                            const BattlePreviewConfig* row, bool own) {
    if (player == nullptr) return {};
    using Utils::Text;
    PlayerLook look;
    const std::string prefix = row == nullptr ? "" : own ? row->myFactionFix() : row->enemyFactionFix();
    // The faction number is appended to the row's prefix for that side, or to the plain one when
    // the prefix is empty: faction 3 without a row gives T_CommonUI_SmallCountryFlag3.
    look.flag = (prefix.empty() ? std::string(kPlainFlag) : prefix) + std::to_string(player->faction);
    // With a row, only the enemy side may take the row's body image; the own side shows the lord's
    // picture even if one is set. Without a row, the two computer names are recognised by
    // comparing them with the localized texts.
    if (row != nullptr)
        look.picture = !own && !row->bodyImage().empty() ? row->bodyImage() : LordPicture(player->sex);
    else if (player->name == Text(kRaiderText))
        look.picture = "Hero_FullBody_manbing";
    else if (player->name == Text(kWarlordText))
        look.picture = "Hero_FullBody_manwang";
    else
        look.picture = LordPicture(player->sex);
    // Level 30 gives the name, a space, then 30 directly followed by the level text.
    look.name = player->name + " " + std::to_string(player->level) + Text(kLevelText);
    look.points = Text(kBattlePointText) + " " + Utils::NumberUtil::FormatNumber(player->battlePoint);
    return look;
}

void BattlePreviewPlayer::Awake() {
    Engine::GameObject* self = GetGameObject();
    avatar = self->GetComponentAt<CommonUI::UIImage>(kAvatarPath);
    factionSprite = self->GetComponentAt<Engine::UISprite>(kFactionPath);
    nameLabel = self->GetComponentAt<Engine::UILabel>(kNamePath);
    bpLabel = self->GetComponentAt<Engine::UILabel>(kPointsPath);
    heroList = self->GetComponentAt<BattleHeroList>(kHeroListPath);
}

void BattlePreviewPlayer::SetPlayer(const CommonUI::CommonPlayer* player, const BattlePreviewConfig& row,
                                    bool own) {
    Show(LookOf(player, &row, own));
}

void BattlePreviewPlayer::SetPlayer(const CommonUI::CommonPlayer* player) {
    // The false has no effect here, as LookOf reads own only when there is a row.
    Show(LookOf(player, nullptr, false));
}

void BattlePreviewPlayer::Show(const PlayerLook& look) {
    if (avatar != nullptr) {
        // An empty picture name unloads the image, so the previous player's picture does not stay
        // in the block.
        if (look.picture.empty())
            avatar->UnLoadImage();
        else
            avatar->LoadImage(look.picture, false, true, nullptr);
    }
    if (factionSprite != nullptr) factionSprite->spriteName = look.flag;
    if (nameLabel != nullptr) nameLabel->text(look.name);
    if (bpLabel != nullptr) bpLabel->text(look.points);
}

void BattlePreviewPlayer::SetHeroes(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    if (heroList != nullptr) heroList->InitHeros(heroes);
}

} // namespace Vek::Module::Battle
