#pragma once

#include "playtest/Playthrough.h"

// The objects, values and methods that a script names. What can never exist raises a ScriptError, and what does not
// exist just now a plain Error.
namespace Playtest {

/// A path of names, which may begin with a name given by `spawn` or with "@Type". Active objects come first.
SceneObject& NamedObject(const Playthrough& play, std::string_view name);
/// Whether that object is alive just now, active or not.
bool ObjectExists(const Playthrough& play, std::string_view name);

Data ReadNamedValue(const Playthrough& play, std::string_view name);
void WriteNamedValue(const Playthrough& play, std::string_view name, const Word& value);
/// The argument is null when the script gives none.
void CallNamedMethod(const Playthrough& play, std::string_view name, const Word* argument);

}  // namespace Playtest
