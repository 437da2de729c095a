#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Template.h"
#include "session/IMethorInGame.h"
#include "session/drops/PresentKind.h"
#include "session/units/Electric.h"
#include "session/units/UnitSettings.h"
#include "waves/looks/Point_Instantiate.h"

namespace hf {

class BaseBoss;
class Controler_heart_image;
class Enemyshoot1;
class FindAndFly2;
class Infomation_of_boss;
class MoveInLine;
class ReciclePartical;
class Rig;
class Sprite;

// What the death of a boss's body leads to: the end of the boss; the splitting mini-boss's break into halves, a half's
// into quarters, or the loss of a quarter; or nothing.
enum class SpecialBoss { none, MiniBoss1, MiniBoss1Tachdoi, MiniBoss1Tach4, ChildrMiniBoss3 };

// A boss whose bodies break into smaller ones.
class SplittingBoss {
public:
    // The whole, a half and a quarter have been shot down.
    virtual void Status2() = 0;
    virtual void Status3(int half) = 0;
    virtual void Status4(int quarter) = 0;

protected:
    ~SplittingBoss() = default;
};

// A unit: the hit points, contacts and death of a hen, a big egg, a rock, a boss's body or a missile.
class Done_DestroyByContact : public Electric, public IMethorInGame {
public:
    static constexpr float kFullHealth = 1'000'000.f;

    // --- Set by the template

    // False for a missile, whose death only makes a sound.
    bool ISENEMY = true;
    bool isBoss = false;
    // False: death does not remove it, and emits `shotDown` instead.
    bool isCanBeDead = true;
    // At its death it fires its gun's ring of spikes, if that is armed.
    bool isnhim = false;

    // Each part may be absent.
    Ref<Enemyshoot1> enemyshoot;
    Ref<FindAndFly2> findAndFly2;
    Ref<MoveInLine> moveIn;
    Ref<Rig> skeletonEnemy;
    Ref<Sprite> sprite;
    Ref<Controler_heart_image> controler_heart;
    // The object's first collider when it is not set; and a second one for shots, which is switched with it.
    Ref<Collider> Mycollider2D, targetCollider;

    // The death's explosion. A unit without one never dies.
    Template<ReciclePartical> phatnoRecicle;
    float ScaleExplosion = 1.f;
    // The chick that hatches when this is a big egg.
    Template<Done_DestroyByContact> gaconPrefab;

    // A boss's behaviour, and its music.
    Ref<BaseBoss> methorBoss;
    Ref<Infomation_of_boss> myInfoBoss;
    SpecialBoss specialBoss = SpecialBoss::none;
    Ref<SplittingBoss> miniBoss1;
    int NoMiniBoss1Part = 0;
    // Where a boss explodes, if not at the unit.
    Ref<Object> positionOfEffect_if_miniBosss;

    // --- Set by the spawner

    float currentHealth = kFullHealth, OriginalHealth = kFullHealth;
    int scoreValue = 0;
    // The boss's id, and its difficulty row.
    int ID_BOSS = 0, doKhoBoss = 0;
    // It dives at the fighter.
    bool isChickenChase = false;
    // It is a big egg; what hatches from it; and the chick's look.
    bool isTrungGaLon = false;
    ChickSettings chick;
    Point_Instantiate sauKhiNo;
    // In percent: the chance of a present, and the share of power and bullet levels among the presents.
    float xacSuatRaQua = 0.f, xacSuatRaBP = 0.f;
    // The `PresentKind` that it will drop.
    int type_of_present = PresentKind::kNotRolled;

    // A unit that cannot be removed has been hit with no hit points left.
    Signal<> shotDown;

    // Gives the unit its hit points, and an egg those of its chick. A heavy unit gets a health bar and a wider body.
    void Translate_heart(float health, float chickHealth, bool isType30);
    // Rolls the present from a table of running sums, whose entries 1 to 9 are the kinds' upper limits.
    void Translate_Present(const std::vector<float>& table, float chance);
    void SetScore(int sco) { scoreValue = sco; }
    void SetSpriteRenderer(Picture picture) const;

    // Makes it a big egg whose chick has a `GunKind`. The next four arm that chick.
    void SetupEgg(int loaiTrung);
    void Setup(const EggGunSettings& gun) { chick.eggs = gun; }
    void Chase(const Danduoi& gun);
    void nhieutia(const MutiBullet& gun) { chick.rays = gun; }
    void SetUp(const DiveSettings& dive) { chick.dive = dive; }

    // --- Bosses

    // Gives the body its hit points, collider and health bar.
    void SetHealthToBoss(float mau);
    void SetToMyColider(bool isEnable) const;
    void ShowHealthBar(bool shown) const;
    // Starts the behaviour, once the body has flown in.
    void RunMethorBoss() const;

    // --- Life and death

    void RunIMethorInGame() override;
    // Takes it out of play and off the wave's list, which may start the next wave or the victory. Acts once a life.
    void Stop() override;

    void TakeDamage(float dame);
    // Dies, if no hit points are left.
    void BreakGameObject();
    // Removes the unit, with no reward.
    void Huy();

    void OnCreate() override;
    void OnTrigger(Collider& other) override;

private:
    void FillHealthBar();
    void Flinch() const;
    void LeaveWave();

    void DropLoot() const;
    void BreakEnemy();
    void BreakBoss();
    bool RemoveOrReport();
    void ShowExposion(Vec2 position) const;

    void Crack();
    Routine Nogacon();
    void ArmChick(Done_DestroyByContact& hatched) const;

    // Between `RunIMethorInGame` and `Stop`.
    bool CanbeStop = false;
};

}  // namespace hf
