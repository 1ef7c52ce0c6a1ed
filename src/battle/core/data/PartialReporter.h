#pragma once
// A debugging aid of the battle data: walks a battle's records and logs every missing or
// implausible piece (a legion without formation, a troop without hero, a skill that
// searches no target, a missing effect record), and lists what an avatar's sprite-sheet
// data holds. It changes nothing; the checks only log.

namespace Vek::Engine {
class Texture2D;
class UIAtlas;
struct UISpriteData;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class AvatarData;
struct AvatarAction;
struct SpriteAnimationClip;
class FormationData;
class HeroData;
class LegionData;
class SkillData;
class SoldierData;
class TroopData;
class UnitData;

class PartialReporter {
public:
    static void Verify(const LegionData& legion);
    static void Verify(const TroopData& troop);
    static void Verify(const HeroData& hero);
    static void Verify(const SoldierData& soldier);
    static void Verify(const UnitData& unit);
    static void Verify(const FormationData& formation);
    static void Verify(const SkillData& skill);
    static void Report(const AvatarData& avatar);
    // A clip's frames are sprites of the avatar's sheet; without the sheet they are
    // named only.
    static void Report(const AvatarAction& action, const Engine::UIAtlas* sheet = nullptr);
    static void Report(const SpriteAnimationClip& clip, const Engine::UIAtlas* sheet = nullptr);
    static void Report(const Engine::UISpriteData& sprite, const Engine::UIAtlas& sheet);
    static void Report(const Engine::Texture2D& texture);

private:
    static void VerifySkill(const SkillData& skill);
};

} // namespace Vek::Module::Battle
