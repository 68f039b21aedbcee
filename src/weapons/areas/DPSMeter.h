#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Weapons {

/// A target for tuning weapons. It takes no harm, and from its first hit on logs the damage of every window of time.
class DPSMeter final : public HitEntity {
public:
    float time = 10;  ///< s in a window

    static void Describe(Fields<DPSMeter>& fields) {
        fields.Extends<HitEntity>();
        fields.Add("time", &DPSMeter::time);
        fields.Watch("curDmg", &DPSMeter::curDmg);
    }

    void OnHit(const Hit& hit) override {
        curDmg += hit.Damage;
        TimerStarted = true;
    }

private:
    void OnPhysicsStep() override {
        if (!TimerStarted) return;
        if (timer < time) {
            timer += Time::StepLength;
            return;
        }
        Log::Info("Total damage: {} DPS: {}", curDmg, time > 0 ? curDmg / time : 0);
        curDmg = timer = 0;
    }

    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;
};

}  // namespace Game::Weapons
