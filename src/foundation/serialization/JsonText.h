#pragma once

#include <string>
#include <string_view>

/// Texts and numbers as the serializer spells them. Saves depend on every character.
namespace Game::JsonText {

/// In quotes and in ASCII.
void AppendQuoted(std::string& out, std::string_view utf8);

/// Takes a quoted text off the front of `rest`. Raises an error when there is none.
std::string TakeQuoted(std::string_view& rest);

/// Always with a point or an exponent. What is not finite has no spelling, and becomes null.
void AppendReal(std::string& out, double number);
/// Rounded to 7 significant digits first.
void AppendReal(std::string& out, float number);

}  // namespace Game::JsonText
