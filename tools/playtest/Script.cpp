/*
 * Turns a script into one flat list of lines, each split into words and matched to its command.
 * Reader.Read goes through a file's text and Add takes each line; for an include, Add calls Read
 * again, so the included lines land where the include stood.
 */
#include "playtest/Script.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Takes one word off the front of `rest`. Quotes may also stand inside a word: `"Main Menu":Image.Color`.
Word TakeWord(std::string_view& rest) {
    // Quotes are dropped but mark the whole word: `a"b c"d` becomes the text `ab cd`, with Quoted
    // set.
    Word word;
    bool inQuotes = false;
    for (; !rest.empty() && (inQuotes || !IsBlank(rest.front())); rest.remove_prefix(1)) {
        if (rest.front() == '"') {
            inQuotes = !inQuotes;
            word.Quoted = true;
            continue;
        }
        if (inQuotes && (rest.starts_with("\\\"") || rest.starts_with("\\\\"))) rest.remove_prefix(1);
        word.Text += rest.front();
    }
    if (inQuotes) throw ScriptError("a quote is never closed");
    return word;
}

/// Splits the line's source into words, and drops its comment.
void SplitWords(Line& line) {
    std::string_view rest = line.Source;
    for (; !rest.empty() && rest.front() != '#'; rest = Trim(rest)) line.Words.push_back(TakeWord(rest));
    // What is left starts at the comment, so its length tells where to cut: `wait 3 # x` has 10
    // characters, 3 of them left over, and keeps `wait 3`. A # inside a word, as in `a#b`, starts
    // no comment.
    line.Source = std::string(Trim(std::string_view(line.Source).substr(0, line.Source.size() - rest.size())));
}

class Reader {
public:
    std::vector<Line> Lines;

    void Read(const fs::path& file, const std::string& text) {
        // Holds just the files now being read, so a file may be included twice in a row, but not
        // from within itself.
        open.push_back(fs::weakly_canonical(file));
        int number = 0;
        for (const std::string_view source : Split(text, '\n')) {
            Add({.Place = fmt::format("{}:{}", file.string(), ++number), .Source = std::string(Trim(source))}, file);
        }
        open.pop_back();
    }

private:
    void Add(Line line, const fs::path& file) {
        fs::path included;
        std::string text;
        try {
            SplitWords(line);
            if (line.Words.empty()) return;
            line.Meaning = &MatchCommand(line.Words);
            if (line.Text(0) != "include") return Lines.push_back(std::move(line));

            // Relative to the file with the include, not to the working folder.
            included = file.parent_path() / line.Text(1);
            text = ReadFile(included);
            if (std::ranges::count(open, fs::weakly_canonical(included)) > 0) throw Error("it includes itself");
        } catch (const Error& error) {
            throw ScriptError("{}", line.Blame(error.what()));
        }
        // Outside the try, so that an error in the included file names its own line and is not
        // blamed on the include as well.
        Read(included, text);
    }

    std::vector<fs::path> open;
};

}  // namespace

double Line::Number(size_t index) const {
    return ParseNumber<double>(Text(index)).value();
}

std::vector<Line> ReadScript(const fs::path& file) {
    try {
        Reader reader;
        reader.Read(file, ReadFile(file));
        return std::move(reader.Lines);
    } catch (const Error& error) {
        // A script that cannot be read counts as the script's mistake too.
        throw ScriptError("{}", error.what());
    }
}

}  // namespace Playtest
