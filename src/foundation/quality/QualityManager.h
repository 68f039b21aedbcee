#pragma once

#include "foundation/Single.h"

namespace Game {

enum class QualityLvls { Low, Mid, High, Ultra };

/// The picture settings: it keeps them in the profile, and applies them when its scene starts. All that is static
/// works in any scene.
class QualityManager final : public Component, public Single<QualityManager> {
public:
    static constexpr int LowQualityLevelIndex = 6, MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8, UltraQualityLevelIndex = 9;
    // In metres.
    static constexpr int LowQualityClipPlane = 100, MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450, UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 150, MaxFarClipPlane = 650;  ///< of the view distance slider

    static constexpr int MinCountVehicles = 3, MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3, MaxCountPedestrians = 10;

    static void Describe(Fields<QualityManager>& fields);

    /// Raised by every SetQuality.
    static Event<>& UpdateQuality();

    // As stored.
    static int QualityLevel();
    static QualityLvls QualityLvl();
    static int FarClipPlane();
    static int CountVehicles();
    static int CountPedestrians();
    static void SetFarClipPlane(int metres);
    static void SetCountVehicles(int value);
    static void SetCountPedestrians(int value);

    /// A level with its own view distance. An unknown number means the lowest.
    static void ChangeQuality(int level, bool setNow);
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    /// Without `change`, the picture follows only when the game scene next starts.
    static void SetQuality(int level, int farClip, bool change);

    /// Puts back the fog of the stored level, or switches it off.
    static void ChangeFog(bool disable);
    static void ChangeTrafficDensity(int qualityLevel);
    static void ApplyShaderLOD();
    /// Draws at a level without choosing it, for scenes that keep their own fog and view distance.
    static void DrawAt(int level);

    void ChangeCameraCliping(float farClip);

private:
    // The density slider and the traffic manager sit higher up, and hear of a new count through these.
    static void ShowTrafficCount();
    static void HandPedestriansToTraffic(int value);
    static void HandVehiclesToTraffic(int value);

    void OnCreated() override { ReplaceInstance(); }
    void OnStart() override;
};

}  // namespace Game
