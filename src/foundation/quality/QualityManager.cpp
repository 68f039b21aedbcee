/*
 * Maps a quality level to view distance, shader detail, fog and traffic counts, stores the choice
 * in the profile and applies it. The ChangeQuality overloads and OnStart lead to SetQuality, which
 * stores the values and raises UpdateQuality. ChangeFog and ApplyShaderLOD work from the stored
 * values, so a new choice must be stored before they run. Level and view distance are brought into
 * range when read, traffic counts when stored.
 */
#include "foundation/quality/QualityManager.h"

#include "camera/CameraManager.h"
#include "foundation/profile/BaseProfile.h"
#include "foundation/quality/WaitingPanelController.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Quality.h"

namespace Game {
namespace {

// Saved choices are found by these texts; changing one makes its setting fall back to the default.
constexpr std::string_view LevelKey = "QualityLevel";
constexpr std::string_view FarClipKey = "FarClipPlane";
constexpr std::string_view VehiclesKey = "MaxCountVehicles";
constexpr std::string_view PedestriansKey = "MaxCountPedestrians";

constexpr int DefaultTrafficCount = 5;
// At a view distance of 450 m the fog ends at 225 m, well before the camera cuts the city off.
constexpr float FogShareOfFarClip = 0.5f;

struct LevelSettings {
    int FarClip;  ///< m
    int ShaderDetail;
};

/// In the order of QualityLvls.
constexpr std::array<LevelSettings, 4> Levels{{
    {QualityManager::LowQualityClipPlane, 600},
    {QualityManager::MidQualityClipPlane, 700},
    {QualityManager::HighQualityClipPlane, 800},
    {QualityManager::UltraQualityClipPlane, 900},
}};

PerEngine<Event<>> updateQuality;

/// The level's place in the table; that of Low for an unknown one.
int RankOf(int level) {
    // Level 8 gives 2, while 5 and 42 both give 0.
    const bool known = level >= QualityManager::LowQualityLevelIndex && level <= QualityManager::UltraQualityLevelIndex;
    return known ? level - QualityManager::LowQualityLevelIndex : 0;
}

void SetCameraFarClip(int metres) {
    if (const auto cameras = Character::CameraManager::Instance()) {
        cameras->ViewCamera->FarClip = static_cast<float>(metres);
    }
}

void SwitchPicture(int level, int farClip) {
    const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance();
    // Without the panel only the level is set here; fog and camera keep what they have.
    if (!waiting) return Quality::SetLevel(level);
    waiting->StartWaiting([level, farClip] {
        Quality::SetLevel(level);
        QualityManager::ChangeFog(/*disable=*/false);
        SetCameraFarClip(farClip);
    });
}

}  // namespace

void QualityManager::Describe(Fields<QualityManager>& fields) {
    fields.Watch(
        "qualityLevel", [](QualityManager&) { return QualityLevel(); },
        [](QualityManager&, int level) { ChangeQuality(level, /*setNow=*/true); });
    fields.Watch("farClipPlane", [](QualityManager&) { return FarClipPlane(); });
}

// The scene's camera comes with a view distance of its own. The stored one holds from the first frame, or those drawn
// while the level switches would reach as far as that camera's and draw all the city that lies within it.
void QualityManager::OnStart() {
    SetCameraFarClip(FarClipPlane());
    ChangeFog(/*disable=*/false);
    // The stored distance is passed on, since ChangeQuality would put the level's own in place of
    // the one set with the slider.
    SetQuality(QualityLevel(), FarClipPlane(), /*change=*/true);
}

Event<>& QualityManager::UpdateQuality() {
    return *updateQuality;
}

// What is stored. A damaged save may hold any number, and must not leave the player without a picture.

int QualityManager::QualityLevel() {
    return LowQualityLevelIndex + RankOf(BaseProfile::ResolveValue(LevelKey, LowQualityLevelIndex));
}

QualityLvls QualityManager::QualityLvl() {
    return static_cast<QualityLvls>(RankOf(QualityLevel()));
}

int QualityManager::FarClipPlane() {
    // The lower bound is Low's 100 m and not the slider's 150, or Low would see farther than its
    // table entry. A stored 5000 reads as 650.
    return Clamp(BaseProfile::ResolveValue(FarClipKey, LowQualityClipPlane), LowQualityClipPlane, MaxFarClipPlane);
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(VehiclesKey, DefaultTrafficCount);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(PedestriansKey, DefaultTrafficCount);
}

void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, FarClipKey);
}

void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(Clamp(value, MinCountVehicles, MaxCountVehicles), VehiclesKey);
    ShowTrafficCount();
    HandVehiclesToTraffic(value);
}

void QualityManager::SetCountPedestrians(int value) {
    BaseProfile::StoreValue(Clamp(value, MinCountPedestrians, MaxCountPedestrians), PedestriansKey);
    ShowTrafficCount();
    HandPedestriansToTraffic(value);
}

// Choosing

void QualityManager::ChangeQuality(int level, bool setNow) {
    const int rank = RankOf(level);
    // Level 7 brings its 250 m along, which replaces a distance set with the slider.
    SetQuality(LowQualityLevelIndex + rank, Levels[rank].FarClip, setNow);
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    ChangeQuality(LowQualityLevelIndex + static_cast<int>(lvl), setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) SwitchPicture(level, farClip);
    ChangeTrafficDensity(level);
    // The level is stored before ApplyShaderLOD, which reads it back, and the event comes last so
    // that its listeners find the new values.
    BaseProfile::StoreValue(level, LevelKey);
    SetFarClipPlane(farClip);
    ApplyShaderLOD();
    UpdateQuality()();
}

void QualityManager::ChangeCameraCliping(float farClip) {
    SetFarClipPlane(TruncateToInt(farClip));
    // Reading the value back applies the limits: 700.8 is stored as 700, the camera gets 650, and
    // above Low the fog then ends at 325.
    SetCameraFarClip(FarClipPlane());
    ChangeFog(/*disable=*/false);
}

// Applying

void QualityManager::ChangeFog(bool disable) {
    Atmosphere& air = Environment::Current();
    air.Fog = !disable && QualityLevel() != LowQualityLevelIndex;
    if (!air.Fog) return;
    air.FogStart = 0;
    air.FogEnd = static_cast<float>(FarClipPlane()) * FogShareOfFarClip;
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    const bool lowest = qualityLevel == LowQualityLevelIndex;
    // The lowest level stores 3 for both counts, so a higher level chosen later starts from 3.
    // Other levels send the stored counts through the setters again, which hands them to a running
    // traffic manager.
    SetCountPedestrians(lowest ? MinCountPedestrians : CountPedestrians());
    SetCountVehicles(lowest ? MinCountVehicles : CountVehicles());
}

void QualityManager::ApplyShaderLOD() {
    Quality::SetShaderDetail(Levels[RankOf(QualityLevel())].ShaderDetail);
}

void QualityManager::DrawAt(int level) {
    const int rank = RankOf(level);
    Quality::SetLevel(LowQualityLevelIndex + rank);
    // ApplyShaderLOD would take the stored level, which may differ from the one drawn here.
    Quality::SetShaderDetail(Levels[rank].ShaderDetail);
}

}  // namespace Game
