#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Data.h"
#include "platform/core/Error.h"

namespace Playtest {

using namespace Platform;

struct Command;

/// The script is wrong, as opposed to the game.
class ScriptError : public Error {
public:
    using Error::Error;
};

struct Word {
    std::string Text;
    bool Quoted = false;

    /// A text if it is quoted or is no JSON.
    Data Value() const { return Quoted ? Data(Text) : Data::ParseLoosely(Text); }
};

/// One command of a script. Its words are numbered as written, so the first argument is 1.
struct Line {
    std::string Place;  ///< "city.play:12"
    std::string Source;
    std::vector<Word> Words;
    const Command* Meaning = nullptr;

    bool Has(size_t index) const { return index < Words.size(); }
    const std::string& Text(size_t index) const { return Words.at(index).Text; }
    double Number(size_t index) const;
    int Count(size_t index) const { return static_cast<int>(Number(index)); }
    Vec2 Vector2(size_t first) const { return {Number(first), Number(first + 1)}; }
    Vec3 Vector3(size_t first) const { return {Vector2(first), Number(first + 2)}; }

    /// "city.play:12: wait 3: <problem>"
    std::string Blame(std::string_view problem) const { return fmt::format("{}: {}: {}", Place, Source, problem); }
};

/// Every command of a script and of those that it includes. Raises a ScriptError that names the first wrong line.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace Playtest
