#pragma once
// A debugging aid of the battle data: walks a battle's records and logs every missing or
// implausible piece (a legion without formation, a troop without hero, a skill that
// searches no target, a missing effect record), and lists what an avatar's sprite-sheet
// data holds. It changes nothing; the checks only log.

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
    static void Report(const AvatarAction& action);
    static void Report(const SpriteAnimationClip& clip);
};

} // namespace Vek::Module::Battle
