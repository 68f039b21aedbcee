/*
 * Writes a value as JSON in two passes. First the root and then each object found through a
 * pointer is written into a fragment of its own, with a hole recorded for each pointer. Nest then
 * copies the fragments into one text, filling each hole with an object or a reference. The objects
 * and their ids stay in the writer, so each document needs a new one.
 */
#include "foundation/serialization/KorvaWriter.h"

#include "foundation/serialization/JsonText.h"

namespace Game {
namespace {

/// Adds a member to the object that `out` ends with.
void AddLastMember(std::string& out, std::string_view key, std::string_view text) {
    // The closing brace is taken off and put back after the new member. An empty object gets no
    // comma: {} becomes {"$type":"..."}.
    out.pop_back();
    out += out.back() == '{' ? "\"" : ",\"";
    out.append(key).append("\":");
    JsonText::AppendQuoted(out, text);
    out += '}';
}

}  // namespace

std::string KorvaWriter::WriteRoot(const StoredType& type, const void* value) {
    WriteTyped(type, value);
    const Fragment root = std::exchange(current, {});
    // Writing one object may find more.
    for (size_t i = 0; i < objects.size(); ++i) {
        // Indexed afresh on each line, as Write can add to the list and move its elements.
        objects[i].Type->Write(*this, objects[i].Address);
        objects[i].Written = std::exchange(current, {});
    }
    return Nest(root);
}

void KorvaWriter::WriteTyped(const StoredType& type, const void* value) {
    constexpr std::string_view Wrapper = "{\"$content\":";
    const size_t start = current.Text.size();
    const size_t firstHole = current.Holes.size();
    type.Write(*this, value);
    // A plain 5 becomes {"$content":5,"$type":"System.Int32"}. The wrapper pushes the text 12
    // characters on, so holes made by this value move along, while earlier ones lie before it and
    // stay.
    if (current.Text[start] != '{') {
        current.Text.insert(start, Wrapper).append("}");
        for (Hole& hole : std::span(current.Holes).subspan(firstHole)) hole.Offset += Wrapper.size();
    }
    AddLastMember(current.Text, "$type", type.Name());
}

void KorvaWriter::BeginElement() {
    // The last character tells whether this is the first element, so the opening bracket must
    // already be written.
    if (current.Text.back() != '[' && current.Text.back() != '{') current.Text += ',';
}

void KorvaWriter::BeginMember(std::string_view key) {
    BeginElement();
    JsonText::AppendQuoted(current.Text, key);
    current.Text += ':';
}

void KorvaWriter::LeaveHole(const StoredType& type, const void* address, bool needsType) {
    const auto [entry, isNew] = objectAt.emplace(address, objects.size());
    if (isNew) objects.push_back({&type, address});
    ++objects[entry->second].References;
    // The need for a type belongs to the hole, not the object, as pointers of different types may
    // lead to the same object.
    current.Holes.push_back({current.Text.size(), entry->second, needsType});
    // Only a placeholder: holes are found by offset, so a question mark inside a stored text does
    // no harm.
    current.Text += '?';
}

/// Depth first: an object stands in full where it is first met, and as a reference wherever it is met again.
std::string KorvaWriter::Nest(const Fragment& root) {
    struct Visit {
        const Fragment* Source;
        const Hole* Fills;  ///< none for the root
        size_t NextHole = 0;
        size_t Copied = 0;
    };
    std::string out;
    int nextId = 0;
    std::vector<Visit> path{{&root, nullptr}};
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.NextHole == visit.Source->Holes.size()) {
            out.append(visit.Source->Text, visit.Copied);
            if (visit.Fills) {
                const SharedObject& object = objects[visit.Fills->Object];
                // Ids are given to all objects but written only for those with several pointers,
                // so the numbers in a document may have gaps.
                if (object.References > 1) AddLastMember(out, "$id", std::to_string(object.Id));
                if (visit.Fills->NeedsType) AddLastMember(out, "$type", object.Type->Name());
            }
            path.pop_back();
            continue;
        }

        const Hole& hole = visit.Source->Holes[visit.NextHole++];
        out.append(visit.Source->Text, visit.Copied, hole.Offset - visit.Copied);
        visit.Copied = hole.Offset + 1;
        SharedObject& object = objects[hole.Object];
        if (object.Id >= 0) {
            out += fmt::format("{{\"$ref\":\"{}\"}}", object.Id);
        } else {
            // The id is set before the object's own holes are filled, so a circle that leads back
            // here ends in a "$ref". The push may move the visits, so `visit` must not be used
            // after it.
            object.Id = nextId++;
            path.push_back({&object.Written, &hole});
        }
    }
    return out;
}

}  // namespace Game
