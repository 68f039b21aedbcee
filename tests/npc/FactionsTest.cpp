/*
 * Checks the standings between factions, their storage in the profile, the counting of kills and
 * the rate at which one disturber is heard. The fixture starts a profile and spawns the managers,
 * and the bodies come from the pool with a faction given by hand. Many checks follow the
 * difference between one life of a body and the next, because a victim, a kill or an alarm is
 * remembered per life and must be forgotten when the body returns.
 */
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"
#include "items/progress/PlayerInfoManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/registry/EntityManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using enum Faction;

class FactionsTest : public GameTest {
protected:
    FactionsTest() {
        WriteContent({{"Body.template.json", R"({"HitEntity": {"ExperienceForAKill": 30.9}})"}});
        StartProfile();
        Spawn("SceneManagers");
        Spawn("Rules");
    }

    static FactionsManager& Factions() { return *FactionsManager::Instance(); }

    // One template serves every faction: the faction is written onto the body first, and
    // Initialization then begins its life with it.
    static HitEntity& Take(Faction faction) {
        HitEntity& entity = PoolManager::Instance()->GetFromPool(Ref(&Template::Load("Body")))->Require<HitEntity>();
        entity.Faction = faction;
        entity.Initialization();
        return entity;
    }
};

TEST_F(FactionsTest, FriendOrFoe) {
    // A change of 9.99 brings the Mafia to neutral without making friends of them. Pairs are asked
    // in both orders, since the player may stand on either side.
    Factions().ChangePlayerRelations(Mafia, 9.99f);
    Factions().ChangePlayerRelations(Yakuza, Relations::Friendly);
    const std::tuple<Faction, Faction, Relations> cases[]{
        {NoneFaction, NoneFaction, Relations::Neutral},
        {Gang, Gang, Relations::Friendly},
        {Faction::Player, Mafia, Relations::Neutral},
        {Yakuza, Faction::Player, Relations::Friendly},
        {Faction::Player, Faction::Transformer, Relations::Hostile},
        {Yakuza, Mafia, Relations::Hostile},
        {Gang, Mafia, Relations::Hostile},
        {Civilian, Gang, Relations::Neutral},
    };
    for (const auto& [one, other, relations] : cases) EXPECT_EQ(Factions().GetRelations(one, other), relations);
}

TEST_F(FactionsTest, AVictimCountsOncePerLifeAndThePoliceCoolDown) {
    Slider& stars = SceneObject::Create("Stars").Add<Slider>();
    stars.SetRange(0, 5);
    Factions().CopRelationSlider = stars;
    const float gang = Factions().GetPlayerRelationsValue(Gang);
    Factions().PlayerAttackHuman(Take(Gang));
    HitEntity& victim = Take(Civilian);
    Factions().PlayerAttackHuman(victim);
    // The second attack on the same living victim must not count again.
    Factions().PlayerAttackHuman(victim);
    PoolManager::Instance()->ReturnToPool(victim);
    Factions().PlayerAttackHuman(Take(Civilian));
    Factions().CommitedACrime();
    // Three offences make -3: the first civilian once, the second civilian once, and the crime.
    // The attack on the gang member adds nothing.
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Police), -3);
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Military), -3);
    // The gangs are no friends of the police, and a crime is none of their business.
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Gang), gang);
    EXPECT_EQ(stars.Value(), 1);

    Play(19.9);
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Police), -3);
    // The first mark lies just before the 20 s of cooling, this one at 29.9 s, by when all three
    // points are forgiven.
    Play(10);
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Police), 0);
    for (int i = 0; i < 20; ++i) Factions().CommitedACrime();
    // Twenty crimes stop at the lower limit of -10.
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Police), -10);
}

TEST_F(FactionsTest, StoredRelationsWinExceptForThePoliceAndADamagedPair) {
    Factions().ChangePlayerRelations(Gang, 7);
    Factions().CommitedACrime();
    Factions().SavePlayerRelations();
    // Spawning the managers anew stands for the next start of the game, so what is read afterwards
    // comes from the profile.
    Spawn("Factions");
    // The gang began at -10, and 7 more make -3.
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Gang), -3);
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Police), 0);

    // A stored array of a single value no longer fits its partner, so the whole pair is dropped
    // and the default of -10 returns.
    BaseProfile::StoreArray(std::array{1.f}, "PlayerRelationsValues");
    Spawn("Factions");
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Gang), -10);
}

TEST_F(FactionsTest, OnlyThePlayersKillsCountAndOnlyThoseOfFoesPay) {
    LoadScene("Arena");
    // Fetched after the scene has been loaded, so that the registry and the hero belong to the
    // same scene.
    EntityManager& registry = *EntityManager::Instance();
    HitEntity& hero = *registry.Player();
    int kills = 0;
    registry.PlayerKillEvent.Add([&](HitEntity&) { ++kills; });

    HitEntity& thug = Take(Gang);
    Take(Gang).Die(Take(Police));
    Take(Faction::Player).Die(hero);
    Play(30);  // or the next kill would be a combo, and earn a bonus
    thug.Die(hero);
    // Two deaths are the hero's: the ally, who pays nothing, and the thug, whose 30.9 are cut to
    // 30. The one killed by the police is not counted.
    EXPECT_EQ(std::pair(kills, PlayerInfoManager::Experience()), std::pair(2, 30));
    EXPECT_TRUE(registry.EntityWasKilled(thug));
    thug.Resurrect();
    EXPECT_FALSE(registry.EntityWasKilled(thug));
}

TEST_F(FactionsTest, ADisturberIsHeardEveryTwoSecondsAndAnewAfterThePool) {
    const auto alarm = [](HitEntity& disturber) {
        return EntityManager::Instance()->OverallAlarm(disturber, {}, Zero, 20);
    };
    HitEntity& thug = Take(Gang);
    EXPECT_TRUE(alarm(thug));
    Play(1.9);
    EXPECT_FALSE(alarm(thug));
    // 1.9 and 0.15 make 2.05 s, just over the limit.
    Play(0.15);
    EXPECT_TRUE(alarm(thug));
    PoolManager::Instance()->ReturnToPool(thug);
    // No time has passed since the last alarm, so this one is heard because a new life has begun.
    EXPECT_TRUE(alarm(Take(Gang)));
}

}  // namespace
}  // namespace Game
