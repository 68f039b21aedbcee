/*
 * Turns JSON text into a tree of Data directly from the events of the nlohmann parser. A container
 * is placed in its parent as soon as it opens, and a stack of pointers to the open ones tells
 * where the next value goes. A handler that returns false stops the parser, and the text left in
 * Problem becomes the error that Data::Parse throws. ParseLoosely drops that text and keeps the
 * input as a plain string.
 */
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Data.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace Platform {

/// Builds a Data from the parser's events.
class JsonReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Data Result;
    std::string Problem;

    explicit JsonReader(std::string_view fileName) : file(Intern(fileName)) {}

    bool Read(std::string_view json) {
        // The two flags demand that nothing follows the value, and let comments pass.
        return nlohmann::json::sax_parse(json, this, nlohmann::json::input_format_t::json, true, true);
    }

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Whole numbers above the signed 64-bit range become doubles, which may round them.
        return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Map()); }
    bool start_array(size_t) override { return Open(Data::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        if (open.back()->Find(key)) return Fail(fmt::format("the key \"{}\" is written twice", key));
        pendingKey = std::move(key);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // The library's message opens with its own identifier in square brackets, which is cut
        // off.
        std::string problem(Trim(SplitOnce(error.what(), ']').second));
        // A number too large for any field has no line and column, so it is placed by the keys around it.
        if (error.id == NumberOverflow) problem += fmt::format(", under {}", Where());
        return Fail(std::move(problem));
    }

private:
    /// Whatever walks a value recurses, so the depth is limited here, once.
    static constexpr size_t DeepestNesting = 128;
    /// The parser's own number for it.
    static constexpr int NumberOverflow = 406;

    static const std::string* Intern(std::string_view name) {
        static std::mutex mutex;
        static std::set<std::string, std::less<>> names;
        const std::scoped_lock lock(mutex);
        // A set never moves its elements and none is removed here, so a Data can carry the bare
        // pointer and outlive its reader.
        return &*names.emplace(name).first;
    }

    // Returns the value at its final place, which Open keeps a pointer to. That pointer stays
    // valid because a parent grows only after its open child has closed: in [[1], 2], the inner
    // list is off the stack before adding 2 can move it.
    Data& Place(Data data) {
        data.file = file;
        if (open.empty()) return Result = std::move(data);
        if (open.back()->IsList()) return open.back()->Append(std::move(data));
        return open.back()->AsMap().Append(std::move(pendingKey), std::move(data));
    }

    bool Put(Data data) {
        Place(std::move(data));
        return true;
    }

    /// The key or the index under which the next value goes.
    std::string NextName() const {
        if (open.empty()) return {};
        return open.back()->IsList() ? std::to_string(open.back()->AsList().size()) : pendingKey;
    }

    // For the second number in {"a": {"b": [1, 1e999]}} this gives "a > b > 1".
    std::string Where() const {
        std::string where;
        for (const std::string& name : names) where.append(where.empty() ? "" : " > ").append(name);
        return where.append(where.empty() ? "" : " > ").append(NextName());
    }

    bool Open(Data container) {
        // The name is taken before Place, which moves the pending key away.
        if (!open.empty()) names.push_back(NextName());
        open.push_back(&Place(std::move(container)));
        // The outermost container counts too: 128 may be open at once, and the next one fails.
        return open.size() <= DeepestNesting || Fail("nested too deeply");
    }

    bool Close() {
        open.pop_back();
        // The outermost container has no name, so names is one shorter than open, and closing that
        // container removes nothing.
        if (!names.empty() && names.size() >= open.size()) names.pop_back();
        return true;
    }

    bool Fail(std::string problem) {
        Problem = std::move(problem);
        return false;
    }

    const std::string* file;
    std::vector<Data*> open;
    std::vector<std::string> names;  ///< of the containers that are open, below the outermost
    std::string pendingKey;
};

Data Data::Parse(std::string_view json, std::string_view fileName) {
    JsonReader reader(fileName);
    if (!reader.Read(json)) throw Error("{}{}{}", fileName, fileName.empty() ? "" : ": ", reader.Problem);
    return std::move(reader.Result);
}

// 12 becomes an integer, while hello, an unfinished list or an empty input stays text.
Data Data::ParseLoosely(std::string_view text) {
    JsonReader reader({});
    return reader.Read(text) ? std::move(reader.Result) : Data(text);
}

}  // namespace Platform
