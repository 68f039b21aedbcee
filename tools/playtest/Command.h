#pragma once

#include <span>

#include "playtest/Script.h"

namespace Playtest {

class Playthrough;

/// One form of a command.
struct Command {
    enum class Needs { Game, Platform };

    /// As a person would be shown it, and what a line is checked against before anything runs: words in lower case
    /// stand for themselves, those in capitals for an argument, and those in brackets may be left out. Command.cpp
    /// lists the arguments that must be numbers, keys and so on.
    std::string_view Usage;
    void (*Run)(Playthrough& play, const Line& line);
    /// The game is launched by the first command that needs it, so those before can prepare its store and its clock.
    Needs Requirement = Needs::Game;
};

// The commands, by topic, each table in a file of its own.
std::span<const Command> FlowCommands();
std::span<const Command> InputCommands();
std::span<const Command> StageCommands();
std::span<const Command> CheckCommands();
std::span<const Command> PictureCommands();

/// The form that the words fit. Raises a ScriptError when there is none.
const Command& MatchCommand(std::span<const Word> words);

}  // namespace Playtest
