#include "platform/core/Names.h"

#include <cctype>

#include "platform/core/Text.h"

namespace Platform {
namespace {

/// What a signature such as "const char* OfType() [with T = Game::Player]" says its template argument is.
std::string_view TemplateArgument(std::string_view signature) {
    const size_t start = signature.find(" = ") + 3;
    return signature.substr(start, signature.rfind(']') - start);
}

std::string_view Unqualified(std::string_view name) {
    const size_t colon = name.substr(0, name.find('<')).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::string_view Signatures::ParseType(std::string_view signature) {
    return Unqualified(TemplateArgument(signature));
}

std::vector<EnumMember> Signatures::ParseMembers(std::string_view signature, int firstValue) {
    // The list reads "{(Kind)-1, Kind::First, Kind::Second, (Kind)2}": a value that is no member shows as a cast.
    const std::string_view list = TemplateArgument(signature);
    std::vector<EnumMember> members;
    int value = firstValue;
    for (const std::string_view item : Split(list.substr(1, list.size() - 2), ',')) {
        const std::string_view name = Trim(item.substr(item.find_last_of(":)") + 1));
        if (std::isalpha(static_cast<unsigned char>(name.front()))) members.push_back({value, name});
        ++value;
    }
    return members;
}

std::string EnumName(std::span<const EnumMember> members, int value) {
    for (const EnumMember& member : members) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

}  // namespace Platform
