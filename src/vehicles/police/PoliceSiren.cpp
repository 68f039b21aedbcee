/*
 * Runs a police car's lights, map marks and siren from shortly after the car is taken until its
 * driver gets out. Init schedules InitDummyDriver, which looks for a driver and starts everything
 * if there is one. The lights then change on physics steps while `working` is set, and the marks
 * change in a routine that counts frames. DeInit ends both, called by the pool or by the driver's
 * exit event.
 */
#include "vehicles/police/PoliceSiren.h"

#include "platform/audio/AudioSource.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Vehicle {

void PoliceSiren::Describe(Fields<PoliceSiren>& fields) {
    fields.Add("BlueLight", &PoliceSiren::BlueLight);
    fields.Add("RedLight", &PoliceSiren::RedLight);
    fields.Add("BlueMark", &PoliceSiren::BlueMark);
    fields.Add("RedMark", &PoliceSiren::RedMark);
    fields.Add("ChangeLightTime", &PoliceSiren::ChangeLightTime, Above(0));
    fields.Add("SirenAudioSource", &PoliceSiren::SirenAudioSource);
    fields.Add("SirenSound", &PoliceSiren::SirenSound);
    fields.Watch("working", &PoliceSiren::working);
    fields.Watch("activeRedLight", &PoliceSiren::activeRedLight);
    fields.Watch("activeRedMark", &PoliceSiren::activeRedMark);
    fields.Watch("currentDummyDriver", &PoliceSiren::currentDummyDriver);
}

void PoliceSiren::Init() {
    // Set on every start because DeInit takes the clip away.
    if (SirenAudioSource && SirenSound) SirenAudioSource->Clip = SirenSound;
    CallAfter(DriverSeatedDelay, &PoliceSiren::InitDummyDriver);
}

// A car without a dummy driver stays dark and silent, and no further attempt is made until the
// next Init.
void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = Object().GetInChildren<DummyDriver>();
    if (!currentDummyDriver) return;
    currentDummyDriver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    if (SirenAudioSource) SirenAudioSource->Play();
    Run(BlinkMarks());
    working = true;
}

// Also runs on creation, before anything was started, hence the null checks. CancelCalls matters
// when the car goes home within the 0.2 s delay: the pending InitDummyDriver would otherwise start
// the siren afterwards.
void PoliceSiren::DeInit() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->Clip = {};
    }
    for (const Ref<SceneObject>& shown : {BlueLight, RedLight, BlueMark, RedMark})
        if (shown) shown->SetActive(false);
    currentDummyDriver = nullptr;
    working = false;
    StopRoutines();
    CancelCalls();
}

void PoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::Blink() {
    // The timer is built with 0.5 s, so the template's own interval is handed to it here and
    // counts from the first blink on.
    slowUpdateProc.UpdateTime = ChangeLightTime;
    activeRedLight = !activeRedLight;
    if (RedLight) RedLight->SetActive(activeRedLight);
    if (BlueLight) BlueLight->SetActive(!activeRedLight);
}

// Has no end of its own; StopRoutines in DeInit stops it. At 60 frames a second, 15 frames make a
// quarter of a second per colour.
Routine PoliceSiren::BlinkMarks() {
    for (;;) {
        activeRedMark = !activeRedMark;
        if (RedMark) RedMark->SetActive(activeRedMark);
        if (BlueMark) BlueMark->SetActive(!activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await EndOfFrame();
    }
}

}  // namespace Game::Vehicle
