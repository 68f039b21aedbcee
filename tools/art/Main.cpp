#include <CLI/CLI.hpp>
#include <filesystem>
#include <future>

#include "art/city/City.h"
#include "art/clips/Clips.h"
#include "art/gallery/Gallery.h"
#include "art/particles/Particles.h"
#include "art/people/People.h"
#include "art/pickups/Pickups.h"
#include "art/sounds/Sounds.h"
#include "art/vehicles/Vehicles.h"
#include "art/voices/Voices.h"
#include "art/weapons/Weapons.h"
#include "art/yard/Yard.h"

namespace {

/// Files that are made together, in the folder of that name. Sets run side by side and share nothing.
struct ArtSet {
    std::string Name;
    void (*Make)(const std::filesystem::path& folder);
    bool Always = true;  ///< else only when it is named
};

const std::vector<ArtSet> Sets = {
    {"city", Art::City::MakeCity},
    {"people", Art::MakePeople},
    {"clips", Art::MakeClips},
    {"particles", Art::MakeParticles},
    {"sounds", Art::MakeSounds},
    {"yard", Art::MakeYard},
    {"gallery", Art::MakeGallery},
    {"weapons", Art::MakeWeapons},
    {"pickups", Art::MakePickups},
    {"voices", Art::MakeVoices},
    {"vehicles", Art::Vehicles::MakeVehicles},
    // Four islands of the city, for measuring what a larger one costs. Beside the city, which it takes from.
    {"large-city", Art::City::MakeLargeCity, false},
};

std::vector<std::string> SetNames() {
    std::vector<std::string> names;
    for (const ArtSet& set : Sets) names.push_back(set.Name);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::vector<std::string> wanted;
    CLI::App options("Makes the game's models, clips, pictures and sounds.");
    options.add_option("--out", out, "The folder to write into")->required();
    options.add_option("sets", wanted, "What to make; everything when none is named")->check(CLI::IsMember(SetNames()));
    CLI11_PARSE(options, argc, argv);

    std::vector<std::pair<std::string, std::future<void>>> jobs;
    for (const ArtSet& set : Sets) {
        const bool named = std::ranges::find(wanted, set.Name) != wanted.end();
        if (wanted.empty() ? !set.Always : !named) continue;
        jobs.emplace_back(set.Name, std::async(std::launch::async, set.Make, out / set.Name));
    }

    int status = 0;
    for (auto& [name, job] : jobs) {
        try {
            job.get();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", name, error.what());
            status = 1;
        }
    }
    return status;
}
