/*
 * Finds pictures by name, flattens each into one piece of markup, and has SDL_image draw that at a
 * wanted size. Source finds the file and element behind a name; Composer writes the element out,
 * follows use and image references through further Sources, and gathers gradients beside the body.
 * Opened files sit in a shared cache that all of these point into, so Load and SvgMembers trim it
 * only when their work is done. An SvgError carries a fault up to those two.
 */
#include "platform/draw/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace {

// Counts contents within contents, the outermost included, so a picture that refers to itself ends
// in an error and not in endless recursion.
constexpr int MAX_NESTING = 8;
/// A parsed file takes many times its size, and the sprites keep what was made of it: only the files used last stay.
constexpr size_t KEPT_FILES = 16;
constexpr std::string_view STOCK_PREFIX = "icon/";

struct SvgError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct SvgFile {
    pugi::xml_document document;
    /// Keeps its gradients' ids apart from those of other files.
    std::string idPrefix;
    // The count of openings at the last use, not a time.
    uint64_t lastOpened = 0;
};

/// Stay put until `ForgetOldFiles`.
std::map<std::string, SvgFile>& Files() {
    static std::map<std::string, SvgFile> files;
    return files;
}

const SvgFile& OpenFile(const std::string& name) {
    static uint64_t openings = 0;
    auto& files = Files();
    if (const auto known = files.find(name); known != files.end()) {
        known->second.lastOpened = ++openings;
        return known->second;
    }

    const bool stock = name.starts_with(STOCK_PREFIX);
    // The name icon/star leads to icons/star.svg, and ui/panel to data/art/ui/panel.svg.
    const std::string path = AssetPath(stock ? "icons/" + name.substr(STOCK_PREFIX.size()) : "data/art/" + name);
    // The count rises with each opening, so a file that was dropped and is read again gets a new
    // prefix.
    SvgFile file{.idPrefix = Indexed("f", static_cast<int>(openings)) + '_', .lastOpened = ++openings};
    if (const auto result = file.document.load_file((path + ".svg").c_str()); !result) {
        throw SvgError(fmt::format("{}.svg: {}", path, result.description()));
    }
    // Stored only once parsed, so a file that failed is tried again at the next request.
    return files[name] = std::move(file);
}

/// Only between compositions, which hold on to the files they use.
void ForgetOldFiles() {
    auto& files = Files();
    while (files.size() > KEPT_FILES) {
        files.erase(std::ranges::min_element(files, {}, [](const auto& entry) { return entry.second.lastOpened; }));
    }
}

/// The element that a name stands for, and its file.
struct Source {
    Source(const std::string& name, const SvgFile* referrer) {
        const size_t hash = name.find('#');
        // The name ui/panel#corner opens ui/panel and seeks corner in it, while #corner alone
        // stays in the referring file.
        file = hash == 0 && referrer ? referrer : &OpenFile(name.substr(0, hash));
        element = file->document.document_element();
        if (hash == std::string::npos) return;

        const std::string id = name.substr(hash + 1);
        element = element.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
        if (!element) throw SvgError("there is no " + name);
    }

    // An element without a viewBox takes the nearest one above it. The four numbers have to be
    // separated by spaces.
    Rect ViewBox() const {
        pugi::xml_node holder = element;
        while (holder && !holder.attribute("viewBox")) holder = holder.parent();
        Vec2 min, size;
        std::istringstream(holder.attribute("viewBox").value()) >> min.x >> min.y >> size.x >> size.y;
        if (size.x <= 0 || size.y <= 0) throw SvgError("it has no viewBox");
        return {min, min + size};
    }

    Vec2 Origin() const {
        Vec2 origin;
        const std::string transform = Replace(element.attribute("transform").value(), ",", " ");
        // Only a leading translate counts, and 10 is the length of its name with the bracket:
        // translate(12,34) gives (12, 34).
        if (transform.starts_with("translate(")) std::istringstream(transform.substr(10)) >> origin.x >> origin.y;
        return origin;
    }

    const SvgFile* file;
    pugi::xml_node element;
};

/// The transform that centres a view box in a box at the given scale.
std::string Fitting(const Rect& viewBox, const Rect& box, float scale) {
    const Vec2 shift = box.Centre() - viewBox.Centre() * scale;
    return fmt::format("<g transform=\"translate({:.4f} {:.4f}) scale({:.6f})\">", shift.x, shift.y, scale);
}

/// Writes elements out again, with each reference replaced by what it names.
class Composer {
public:
    std::string Compose(const Source& source) {
        // Has to run before the strings are joined, since it fills both.
        Whole(source);
        return "<defs>" + gradients + "</defs>" + body;
    }

private:
    // Keeps the element's own attributes, such as its transform, which Content leaves out.
    void Whole(const Source& source) {
        body += OpeningTag("g", source.element, *source.file);
        Content(source);
        body += "</g>";
    }

    void Content(const Source& source) {
        if (++depth > MAX_NESTING) throw SvgError("it includes itself");
        // However many references lead to a file, its gradients go in once, as their ids would
        // otherwise repeat.
        if (seen.insert(source.file).second) CollectGradients(*source.file);
        for (const pugi::xml_node child : source.element.children()) Element(child, *source.file);
        --depth;
    }

    void Element(pugi::xml_node element, const SvgFile& file) {
        const std::string tag = element.name();
        // Text and comments have no name, and definitions are drawn only where something refers to
        // them.
        if (tag.empty() || tag == "defs" || tag == "symbol" || tag.ends_with("Gradient")) return;

        const bool reference = tag == "use" || tag == "image";
        // A reference becomes a group, so that its attributes still apply to what it brings in.
        body += OpeningTag(reference ? "g" : tag, element, file);
        if (reference) {
            const Source target(element.attribute("href").as_string(element.attribute("xlink:href").value()), &file);
            tag == "use" ? Use(element, target) : Image(element, target);
        }
        for (const pugi::xml_node child : element.children()) Element(child, file);
        body += reference ? "</g>" : "</" + tag + '>';
    }

    void Use(pugi::xml_node use, const Source& target) {
        // This shift lies inside the reference's own transform; a missing x or y counts as 0.
        body += fmt::format("<g transform=\"translate({} {})\">", use.attribute("x").as_float(),
                            use.attribute("y").as_float());
        Content(target);
        body += "</g>";
    }

    void Image(pugi::xml_node image, const Source& target) {
        const auto number = [&](const char* name) { return image.attribute(name).as_float(); };
        const Vec2 corner{number("x"), number("y")};
        const Rect box{corner, corner + Vec2{number("width"), number("height")}};
        const Vec2 ratio = box.Size() / target.ViewBox().Size();
        // The smaller ratio keeps the whole target in the box: 24 by 24 in 48 by 96 is scaled by
        // 2, not 4.
        body += Fitting(target.ViewBox(), box, std::min(ratio.x, ratio.y));
        Whole(target);
        body += "</g>";
    }

    void CollectGradients(const SvgFile& file) {
        for (const auto& found : file.document.select_nodes("//linearGradient | //radialGradient")) {
            const pugi::xml_node gradient = found.node();
            gradients += OpeningTag(gradient.name(), gradient, file);
            for (const pugi::xml_node stop : gradient.children("stop")) {
                gradients += OpeningTag("stop", stop, file) + "</stop>";
            }
            gradients += fmt::format("</{}>", gradient.name());
        }
    }

    // Ids and the url(#...) values that name them get the same prefix, so they still match. The
    // caller has to close the tag.
    static std::string OpeningTag(std::string_view tag, pugi::xml_node element, const SvgFile& file) {
        std::string opening = '<' + std::string(tag);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = name == "id" ? file.idPrefix + attribute.value() : attribute.value();
            opening += fmt::format(" {}=\"{}\"", name, Replace(value, "url(#", "url(#" + file.idPrefix));
        }
        return opening + '>';
    }

    std::string gradients;
    std::string body;
    std::set<const SvgFile*> seen;
    int depth = 0;
};

}  // namespace

std::optional<Svg> Svg::Load(const std::string& name, std::string& error) {
    std::optional<Svg> svg;
    try {
        const Source source(name, nullptr);
        svg = Svg{source.ViewBox(), source.Origin(), Composer().Compose(source)};
    } catch (const SvgError& fault) {
        error = fault.what();
    }
    // Needed after a failure too. The result holds no pointers into the files by now.
    ForgetOldFiles();
    return svg;
}

Bitmap Svg::Rasterise(int width, int height) const {
    const Rect box{{}, {float(width), float(height)}};
    // The larger ratio leaves no bare edge and crops the overhang: a view box of 100 by 100 drawn
    // at 101 by 100 is scaled by 1.01 and loses half a pixel at the top and bottom.
    const Vec2 ratio = box.Size() / viewBox.Size();
    const std::string text = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}{3}</g></svg>)",
                                         width, height, Fitting(viewBox, box, std::max(ratio.x, ratio.y)), markup);
    // Reads `text` in place, so the string has to outlive the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // Markup that cannot be drawn gives a null surface, and so an empty bitmap.
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return bitmap;
}

std::vector<std::string> SvgMembers(const std::string& name) {
    std::vector<std::string> ids;
    try {
        // Takes only direct children of the root, so groups deeper down are not listed.
        for (const auto& member : OpenFile(name).document.select_nodes("/svg/symbol[@id] | /svg/g[@id]")) {
            ids.emplace_back(member.node().attribute("id").value());
        }
    } catch (const SvgError&) {
        // Loading the picture reports it.
    }
    ForgetOldFiles();
    return ids;
}
