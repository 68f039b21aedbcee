/*
 * Joins a shader file and everything it includes into one string, depth first. The #line
 * directives make the compiler count lines as each file does.
 */
#include "platform/render/Shader.h"

#include "platform/core/Text.h"

namespace Platform {
namespace {

void Append(const AssetFile& file, std::string& source, int depth) {
    constexpr int DeepestInclude = 8;
    // Files that include each other would recurse forever; any chain nested deeper than 8 stops
    // here.
    if (depth > DeepestInclude) throw Error("{} includes itself", file.RelativePath);
    const std::string text = file.ReadBytes();
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        if (line.starts_with("#include")) {
            // Takes what stands between the first two quotes.
            const std::string_view name = SplitOnce(SplitOnce(line, '"').second, '"').first;
            const AssetFile* included = Content::Current().Find(name, Shader::Endings);
            if (!included) throw Error("{}: there is no shader \"{}\" to include", file.RelativePath, name);
            Append(*included, source += "#line 1\n", depth + 1);
            source += fmt::format("#line {}\n", number + 1);
        } else {
            (source += line) += '\n';
        }
    }
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const AssetFile& file) {
    auto shader = std::make_shared<Shader>(Shader{file.RelativePath});
    Append(file, shader->Source, 0);
    return shader;
}

}  // namespace Platform
