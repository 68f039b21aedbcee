/*
 * Tracks which grid sectors lie around the camera and tells listeners when that set changes. The
 * physics step drives sectorUpdateProc, which calls SectorStatusUpdate; that measures the camera's
 * speed, sets its own next interval from it and, if the camera has changed sector, has EnterSector
 * work out the new set and announce the differences. A change of speed within one sector therefore
 * leaves the set as it is until the next border.
 */
#include "foundation/sectors/SectorManager.h"

#include "platform/render/Camera.h"

namespace Game {
namespace {

/// Of the direction of motion: along an axis with more than this, the block ahead moves by one sector.
constexpr float LookAheadShare = 0.3f;

bool Contains(std::span<const int> sectors, int sector) {
    return std::ranges::find(sectors, sector) != sectors.end();
}

std::vector<int> Without(std::vector<int> sectors, std::span<const int> others) {
    std::erase_if(sectors, [&](int sector) { return Contains(others, sector); });
    return sectors;
}

}  // namespace

void SectorManager::Describe(Fields<SectorManager>& fields) {
    fields.Add("SectorSize", &SectorManager::SectorSize);
    fields.Add("SectorLineCount", &SectorManager::SectorLineCount, AtLeast(1));
    fields.Add("SectorUpdateTime", &SectorManager::SectorUpdateTime);
    fields.Add("SectorUpdateTimeSpeedFactor", &SectorManager::SectorUpdateTimeSpeedFactor);
    fields.Watch("viewerSector", &SectorManager::viewerSector);
    fields.Watch("activeSectors", &SectorManager::activeSectors);
    fields.Watch("isExtraSectors", &SectorManager::IsExtraSectors);
}

void SectorManager::OnCreated() {
    if (!BecomeInstance()) return;
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
}

void SectorManager::OnPhysicsStep() {
    if (IsInstance()) sectorUpdateProc.ProceedOnFixedUpdate();
}

// The grid

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint(), end = EndPoint();
    if (position.x < start.x || position.x > end.x || position.z < start.z || position.z > end.z) {
        Log::Error("Out of sector net");
        return NoSector;
    }
    // With the default sizes and the manager at the origin, the grid starts at -500: x = -250, z =
    // 130 gives coords 2.5 and 6.3, so sector 2 + 6 * 10 = 62.
    const Vec3 coords = (position - start) / SectorSize;
    return SectorByCoords(TruncateToInt(coords.x), TruncateToInt(coords.z));
}

int SectorManager::SectorByCoords(int x, int z) const {
    // Each coordinate is tested by itself, since x = 10, z = 0 would otherwise pass for sector 10,
    // which is x = 0, z = 1.
    const bool inside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return inside ? x + z * SectorLineCount : NoSector;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    const Vec2 offset = (Vec2(GetSectorCoords(sector)) + 0.5f) * SectorSize;
    return StartPoint() + Vec3(offset.x, 0, offset.y);
}

std::vector<int> SectorManager::GetAroundSectors(int center) const {
    if (center < 0 || center >= SectorCount()) return {};
    const glm::ivec2 coords = GetSectorCoords(center);
    std::vector<int> around;
    around.reserve(3 * 3);
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const int sector = SectorByCoords(coords.x + dx, coords.y + dz);
            // At a corner fewer are left: sector 0 of a 10 by 10 grid gives 10, 1, 11 and then 0.
            if (sector != NoSector && sector != center) around.push_back(sector);
        }
    }
    around.push_back(center);
    return around;
}

float SectorManager::DistanceInSectors(int from, int to) const {
    return Distance(Vec2(GetSectorCoords(from)), Vec2(GetSectorCoords(to)));
}

// The viewer

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = Camera::Main()->Object();
        // Set together with the camera, so the first speed is measured from where it stands and
        // not from an unset position.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const {
    sectors.insert(sectors.end(), activeSectors.begin(), activeSectors.end());
    sectors.push_back(viewerSector);
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 position = DynamicWorldCenter();
    // DeltaTime is worked out from UpdateTime, so the velocity must be taken before the interval
    // is changed below.
    dynamicCenterVelocity = Flat(position - dynamicWorldCenterOld) / sectorUpdateProc.DeltaTime();
    if (Length(dynamicCenterVelocity) < VelocityEpsilon) dynamicCenterVelocity = Zero;
    // At 20 m/s the defaults give 2 / (20 * 0.2 + 1) = 0.4 s.
    sectorUpdateProc.UpdateTime = SectorUpdateTime / (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1);

    if (const int center = GetSector(position); center != viewerSector) EnterSector(center);
    dynamicWorldCenterOld = position;
}

/// Listeners still see the old set.
void SectorManager::EnterSector(int center) {
    std::vector<int> near = GetAroundSectors(center);
    if (center != NoSector && IsExtraSectors()) {
        for (const int sector : Without(GetAroundSectors(SectorAhead(center)), near)) near.push_back(sector);
    }
    activateSectors(Without(near, activeSectors));
    deactivateSectors(Without(activeSectors, near));
    activeSectors = std::move(near);
    viewerSector = center;
}

int SectorManager::SectorAhead(int center) const {
    const auto step = [](float share) { return share > LookAheadShare ? 1 : share < -LookAheadShare ? -1 : 0; };
    const Vec3 direction = Normalized(dynamicCenterVelocity);
    const glm::ivec2 coords = GetSectorCoords(center);
    return SectorByCoords(coords.x + step(direction.x), coords.y + step(direction.z));
}

}  // namespace Game
