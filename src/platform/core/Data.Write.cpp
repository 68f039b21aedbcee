/*
 * Writes a Data as JSON by walking it recursively and appending to one string. The compact and the
 * pretty form share all the code and differ only in where lines break. Finish moves the string
 * out, so a writer serves for one value.
 */
#include "platform/core/Data.h"

namespace Platform {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(bool pretty) : pretty(pretty) {}

    std::string Finish(const Data& data) {
        Write(data);
        return std::move(out);
    }

private:
    void Write(const Data& data) {
        if (data.IsNull()) {
            out += "null";
        } else if (data.IsBool()) {
            out += data.AsBool() ? "true" : "false";
        } else if (data.IsInteger()) {
            // Comes before the test for IsNumber, which integers also pass: as doubles, those
            // beyond 2^53 could lose digits.
            out += fmt::to_string(data.AsInteger());
        } else if (data.IsNumber()) {
            WriteNumber(data.AsNumber());
        } else if (data.IsText()) {
            WriteText(data.AsText());
        } else if (data.IsList()) {
            // Even in pretty form a list of plain values, such as [1, 2, 3], stays on one line;
            // one map or list inside it breaks it up.
            const bool nested =
                std::ranges::any_of(data.AsList(), [](const Data& e) { return e.IsMap() || e.IsList(); });
            WriteAll(data.AsList(), "[]", pretty && nested);
        } else {
            WriteAll(data.AsMap(), "{}", pretty && !data.AsMap().empty());
        }
    }

    void Write(const Data::Map::Entry& entry) {
        WriteText(entry.first);
        out += ": ";
        Write(entry.second);
    }

    template <class Elements>
    void WriteAll(const Elements& elements, std::string_view brackets, bool linePerElement) {
        out += brackets.front();
        ++depth;
        bool first = true;
        for (const auto& element : elements) {
            if (!std::exchange(first, false)) out += linePerElement ? "," : ", ";
            if (linePerElement) BreakLine();
            Write(element);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it.
        --depth;
        if (linePerElement) BreakLine();
        out += brackets.back();
    }

    void WriteNumber(double number) {
        // JSON has no such numbers, so they go out in quotes and are read back as text.
        if (!std::isfinite(number))
            return WriteText(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
        // A number that came from a float is written as one: 0.1, not 0.10000000149.
        const auto narrow = static_cast<float>(number);
        out += narrow == number ? fmt::to_string(narrow) : fmt::to_string(number);
    }

    void WriteText(std::string_view text) {
        out += '"';
        for (const char c : text) {
            // Only the backslash is added here; the character itself follows in the last branch
            // below.
            if (c == '"' || c == '\\') out += '\\';
            if (c == '\n') {
                out += "\\n";
            } else if (static_cast<unsigned char>(c) < ' ') {
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                out += c;
            }
        }
        out += '"';
    }

    void BreakLine() { out.append("\n").append(2 * depth, ' '); }

    bool pretty;
    size_t depth = 0;
    std::string out;
};

}  // namespace

std::string Data::ToJson() const {
    return JsonWriter(false).Finish(*this);
}

std::string Data::ToPrettyJson() const {
    return JsonWriter(true).Finish(*this);
}

}  // namespace Platform
