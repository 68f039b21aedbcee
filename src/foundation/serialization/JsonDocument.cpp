/*
 * Parses JSON into one flat list in which a container stands before its contents and Span tells
 * where they end. Parser opens containers in ReadValue and closes them in ContinueContainer, with
 * a stack of indices in place of recursion, so deep nesting costs no call stack. A fault raises an
 * Error, which the constructor passes on and ParsePrefix catches to keep the nodes read so far.
 */
#include "foundation/serialization/JsonDocument.h"

#include "foundation/serialization/JsonText.h"
#include "platform/core/Text.h"

namespace Game {
namespace {

using Kind = JsonDocument::Kind;

class Parser {
public:
    explicit Parser(std::string_view json) : rest(json) {}

    std::vector<JsonNode> Parse() {
        ReadValue({});
        while (!open.empty()) ContinueContainer();
        if (!Trim(rest).empty()) Fail("the end");
        return std::move(nodes);
    }

    std::vector<JsonNode> ParsePrefix(size_t& end) {
        const std::string_view whole = rest;
        try {
            std::vector<JsonNode> parsed = Parse();
            end = whole.size();
            return parsed;
        } catch (const Error&) {
            for (const size_t index : open) {
                JsonNode& container = nodes[index];
                container.Span = nodes.size() - index;
                container.Count = 0;
                container.ForEach([&](const JsonNode&) { ++container.Count; });
            }
        }
        // Reading may also stop after a complete first value: for '1 x' the end is 1, just behind
        // the number.
        end = static_cast<size_t>(rest.data() - whole.data());
        return std::move(nodes);
    }

private:
    /// Closes the innermost open container, or reads its next value.
    void ContinueContainer() {
        // The reference must not be used after ReadValue, which adds to nodes and may move them.
        JsonNode& container = nodes[open.back()];
        const bool isObject = container.Is == Kind::Object;
        if (Accept(isObject ? "}" : "]")) {
            // For [1,[2,3]] the inner list sits at index 2 and closes with 5 nodes read, so its
            // Span is 3; the outer one's is 5.
            container.Span = nodes.size() - open.back();
            open.pop_back();
            return;
        }
        if (container.Count++ > 0) Expect(",");
        ReadValue(isObject ? ReadKey() : std::string());
    }

    std::string ReadKey() {
        SkipBlanks();
        std::string key = JsonText::TakeQuoted(rest);
        Expect(":");
        return key;
    }

    /// A container is only opened.
    void ReadValue(std::string key) {
        JsonNode node{.Key = std::move(key)};
        if (Accept("{")) {
            node.Is = Kind::Object;
        } else if (Accept("[")) {
            node.Is = Kind::List;
        } else if (Accept("true")) {
            node.Is = Kind::True;
        } else if (Accept("false")) {
            node.Is = Kind::False;
        } else if (rest.starts_with('"')) {
            node.Is = Kind::Text;
            node.Text = JsonText::TakeQuoted(rest);
        } else if (!Accept("null")) {
            node.Is = Kind::Number;
            node.Text = TakeNumber();
        }
        // The index is the one that the node gets on the next line. A fault earlier in this method
        // adds no node, so a text or number cut short never enters the list.
        if (node.Is == Kind::Object || node.Is == Kind::List) open.push_back(nodes.size());
        nodes.push_back(std::move(node));
    }

    std::string_view TakeNumber() {
        // The character set only finds where the number ends; ParseNumber decides whether it is
        // one.
        const std::string_view number = rest.substr(0, rest.find_first_not_of("0123456789+-.eE"));
        if (!ParseNumber<double>(number)) Fail("a value");
        rest.remove_prefix(number.size());
        return number;
    }

    // The search gives npos when only blanks are left, and min turns that into the whole rest.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    bool Accept(std::string_view token) {
        SkipBlanks();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(token);
    }

    [[noreturn]] void Fail(std::string_view wanted) const {
        constexpr size_t LongestQuote = 30;
        throw Error("malformed JSON: expected {} at '{}'", wanted, rest.substr(0, LongestQuote));
    }

    std::string_view rest;
    std::vector<JsonNode> nodes;
    std::vector<size_t> open;
};

}  // namespace

JsonDocument::JsonDocument(std::string_view json) : nodes(Parser(json).Parse()) {}

std::optional<JsonDocument> JsonDocument::Prefix(std::string_view json, size_t& end) {
    std::vector<JsonNode> nodes = Parser(json).ParsePrefix(end);
    if (nodes.empty()) return std::nullopt;
    return JsonDocument(std::move(nodes));
}

const JsonNode* JsonDocument::Node::Find(std::string_view key) const {
    if (Is != Kind::Object) return nullptr;
    const Node* found = nullptr;
    ForEach([&](const Node& member) {
        // The search goes on after a match, so of two members with the same key the last counts.
        if (member.Key == key) found = &member;
    });
    return found;
}

}  // namespace Game
