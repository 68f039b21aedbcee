/*
 * Builds values from a parsed JSON document. ReadRoot makes the root object and puts it on a list
 * of unread objects, then works through that list until it is empty. While one object is read, its
 * codec can call back into Read for nested values and into ReadPointer for pointers, which makes
 * further objects and adds them to the list. Limits on depth and on total reads stop a document
 * that would grow without end. An error leaves the counters and lists as they were, so a reader
 * that has raised one can't be used again.
 */
#include "foundation/serialization/KorvaCodecs.h"
#include "platform/core/Text.h"

namespace Game {
namespace {

using Kind = JsonDocument::Kind;

constexpr int DeepestValue = 64;

/// A reference to a value, as opposed to an object, reads its nodes again. Without a limit, a few lines of references
/// to references would fill the memory.
constexpr int ReadsPerNode = 64;

/// For a value that names no "$type", as in a document written by hand.
const StoredType& TypeByShape(const JsonNode& node) {
    switch (node.Is) {
        case Kind::Object: return StoredTypeOf<AnyValue::Map>();
        case Kind::List: return StoredTypeOf<AnyValue::List>();
        case Kind::Text: return StoredTypeOf<std::string>();
        // A number that does not parse as an int, such as 3000000000, becomes a double.
        case Kind::Number: return ParseNumber<int>(node.Text) ? StoredTypeOf<int>() : StoredTypeOf<double>();
        // Null would end up here too, but ReadAny returns an empty value before it asks for a
        // shape.
        default: return StoredTypeOf<bool>();
    }
}

const StoredType& NamedTypeOr(const JsonNode& node, const StoredType& otherwise) {
    const JsonNode* name = node.Find("$type");
    return name ? StoredType::Named(name->Text) : otherwise;
}

}  // namespace

KorvaReader::KorvaReader(const JsonDocument& document)
    : document(document),
      owned(std::make_shared<std::vector<std::shared_ptr<void>>>()),
      budget(std::ssize(document.Nodes()) * ReadsPerNode) {
    for (const JsonNode& node : document.Nodes()) {
        // Ids are indexed before any value is read, so a reference may stand ahead of its object.
        // If an id occurs twice, emplace keeps the first.
        if (const JsonNode* id = node.Find("$id")) definitions.emplace(id->Text, &node);
    }
}

std::shared_ptr<void> KorvaReader::ReadRoot(const StoredType& type) {
    const JsonNode& root = document.Root();
    const SharedObject result{&root, &type, Own(type, root)};
    if (&type != &StoredTypeOf<AnyValue>()) shared.emplace(&root, result);
    unread.push_back(result);
    while (!unread.empty()) {
        // Copied before the pop, as Read can add to the list and move its elements.
        const SharedObject next = unread.back();
        unread.pop_back();
        Read(*next.Definition, *next.Type, next.Address);
    }
    // Points at the root but shares ownership of the whole list, so objects that point at each
    // other in a circle are still freed together.
    return {owned, result.Address};
}

void KorvaReader::Read(const JsonNode& node, const StoredType& type, void* value) {
    const JsonNode& definition = Resolve(node);
    // A node with a Count of 3 and a text of 130 characters costs 1 + 3 + 2 = 6.
    budget -= 1 + static_cast<std::int64_t>(definition.Count + definition.Text.size() / ReadsPerNode);
    // Depth 64 still passes, 65 raises. Each object from the unread list starts at depth 0 again,
    // so only nesting by recursion counts. A spent budget raises the same error.
    if (++depth > DeepestValue || budget < 0) throw Error("values are nested too deeply");
    // A value of any type has to see the "$type" beside the content first.
    const JsonNode* content = &type == &StoredTypeOf<AnyValue>() ? nullptr : definition.Find("$content");
    type.Read(*this, content ? *content : definition, value);
    --depth;
}

AnyValue KorvaReader::ReadAny(const JsonNode& node) {
    if (node.Is == Kind::Null) return {};
    const StoredType& type = NamedTypeOr(node, TypeByShape(node));
    // Owned by the returned AnyValue alone; it does not join the owned list.
    std::shared_ptr<void> value = type.Make();
    if (!value) Reject(node, "a type that can be made");
    Read(node, type, value.get());
    return {type, std::move(value)};
}

const JsonNode& KorvaReader::Resolve(const JsonNode& node) const {
    const JsonNode* reference = node.Find("$ref");
    if (!reference) return node;
    const auto found = definitions.find(reference->Text);
    if (found == definitions.end()) throw Error("no object has the id \"{}\"", reference->Text);
    return *found->second;
}

KorvaReader::SharedObject KorvaReader::Share(const JsonNode& node, const StoredType& declared) {
    if (const auto found = shared.find(&node); found != shared.end()) return found->second;
    const StoredType& type = NamedTypeOr(node, declared);
    // The object is only made and queued here. The caller gets its address while its fields still
    // hold what Make gave them.
    return shared[&node] = unread.emplace_back(SharedObject{&node, &type, Own(type, node)});
}

void* KorvaReader::Own(const StoredType& type, const JsonNode& node) {
    std::shared_ptr<void> object = type.Make();
    if (!object) Reject(node, "a \"$type\"");
    // The list holds pointers, so this address stays valid when the list grows.
    return owned->emplace_back(std::move(object)).get();
}

std::int64_t KorvaReader::Integer(const JsonNode& node) {
    Expect(node, Kind::Number);
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(node.Text);
    if (!number) Reject(node, "a whole number");
    return *number;
}

double KorvaReader::Real(const JsonNode& node) {
    Expect(node, Kind::Number);
    return *ParseNumber<double>(node.Text);
}

float KorvaReader::Float(const JsonNode& node) {
    // The largest float means "no limit", and must come back exactly from its 7 digits.
    constexpr float LargestAsWritten = 3.402823e38f;
    const auto number = static_cast<float>(Real(node));
    // Has to come before the next step, which would turn infinity into the largest float. 1e39
    // ends here.
    if (std::isinf(number)) Reject(node, "a number that fits 32 bits");
    return std::abs(number) < LargestAsWritten ? number : std::copysign(std::numeric_limits<float>::max(), number);
}

void KorvaReader::Expect(const JsonNode& node, Kind kind) {
    if (node.Is != kind) Reject(node, EnumName(kind));
}

bool KorvaReader::IsReserved(std::string_view key) {
    return key == "$type" || key == "$id";
}

void KorvaReader::Reject(const JsonNode& node, std::string_view wanted) {
    throw Error("\"{}\": expected {}, found {} {}", node.Key, wanted, EnumName(node.Is), node.Text);
}

}  // namespace Game
