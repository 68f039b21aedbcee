#pragma once

#include "foundation/Game.h"

namespace Game {

/// A parsed JSON text in the dialect of saves, road maps and quests. That dialect has escapes of its own and nests as
/// deep as a road is long, which is why this is one flat list of nodes and not a Data.
class JsonDocument {
public:
    enum class Kind { Null, True, False, Number, Text, List, Object };

    /// A node is followed by everything inside it.
    struct Node {
        Kind Is = Kind::Null;
        std::string Key;   ///< as a member of an object
        std::string Text;  ///< of a text, or a number as it was written
        size_t Span = 1;   ///< itself and all nodes inside it
        size_t Count = 0;  ///< its own elements or members

        /// Null when it has no such member.
        const Node* Find(std::string_view key) const;

        template <class Visit>
        void ForEach(Visit&& visit) const {
            for (const Node* child = this + 1; child != this + Span; child += child->Span) visit(*child);
        }
    };

    /// Raises an error when the text is empty or malformed.
    explicit JsonDocument(std::string_view json);

    /// What a damaged text holds before its first fault, or after its first value: the containers still open there
    /// are closed, and a member cut short is left out. `end` is where reading stopped. None when not even the first
    /// value begins well.
    static std::optional<JsonDocument> Prefix(std::string_view json, size_t& end);

    const Node& Root() const { return nodes.front(); }
    std::span<const Node> Nodes() const { return nodes; }

private:
    explicit JsonDocument(std::vector<Node> parsed) : nodes(std::move(parsed)) {}

    std::vector<Node> nodes;
};

using JsonNode = JsonDocument::Node;

}  // namespace Game
