#pragma once

#include "foundation/Single.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Game {

/// Divides the city into a square grid around its own position, and knows which sectors are near the main camera:
/// the 3 × 3 block around it and, at speed, another block ahead. Whatever is outside them may be put away.
class SectorManager final : public Component, public Single<SectorManager> {
public:
    using SectorStatusChange = Callback<std::span<const int>>;

    static constexpr int NoSector = -1;
    static constexpr float VelocityEpsilon = 0.1f;       ///< m/s; anything slower is standing still
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< m/s

    float SectorSize = 100;                    ///< m
    int SectorLineCount = 10;                  ///< sectors along one side
    float SectorUpdateTime = 2;                ///< s between updates at rest
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< s/m; how much speed shortens that

    static void Describe(Fields<SectorManager>& fields);

    // The grid. Heights play no part in it.

    Vec3 StartPoint() const { return Position() - HalfExtent(); }
    Vec3 EndPoint() const { return Position() + HalfExtent(); }
    int SectorCount() const { return SectorLineCount * SectorLineCount; }

    /// Outside the grid it logs an error and gives NoSector.
    int GetSector(Vec3 position) const;
    /// NoSector outside the grid.
    int SectorByCoords(int x, int z) const;
    /// x and z, from the start point.
    glm::ivec2 GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    Vec3 GetSectorCenter(int sector) const;
    /// Its neighbours within the grid, and itself last. Empty for NoSector.
    std::vector<int> GetAroundSectors(int center) const;
    float DistanceInSectors(int from, int to) const;

    // The viewer and what is near it

    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }

    bool IsInActiveSector(Vec3 position) const;
    /// The viewer's own sector comes once more at the end, so a random pick favours it.
    std::vector<int> GetAllActiveSectors() const;
    /// Appends the same to a list of the caller's.
    void GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const;

    // Listeners hear only of changes: they read the first set themselves.
    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Add(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Add(std::move(listener)); }

private:
    static constexpr float FirstUpdateTime = 1;  ///< s

    void OnCreated() override;
    void OnPhysicsStep() override;

    Vec3 HalfExtent() const { return Vec3(1, 0, 1) * (SectorSize * static_cast<float>(SectorLineCount) / 2); }
    void SectorStatusUpdate();
    void EnterSector(int center);
    int SectorAhead(int center) const;

    Event<std::span<const int>> activateSectors;
    Event<std::span<const int>> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{this, &SectorManager::SectorStatusUpdate, FirstUpdateTime};
    Ref<SceneObject> dynamicWorldCenter;
    Vec3 dynamicWorldCenterOld;
    Vec3 dynamicCenterVelocity;  ///< m/s, on the ground plane
    int viewerSector = NoSector;
    std::vector<int> activeSectors;
};

}  // namespace Game
