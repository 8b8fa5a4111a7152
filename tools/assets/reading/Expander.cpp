/*
 * Walks a source tree and writes a plain copy of it into a target tree. expandChildren opens a
 * scope for each list of children and hands each child to expandElement, which copies it, repeats
 * it or draws a symbol, and these come back to expandChildren for what lies inside. A Context
 * carries the names in force, the content given to the current symbol and the depth of symbols
 * within symbols. The learnt globals, symbols and styles are only read during expansion, so learn
 * must come first.
 */
#include "tools/assets/reading/Expander.h"

#include <set>

#include "tools/assets/ArtError.h"

namespace art {
namespace {

// Only drawing a symbol adds to the depth; groups and loops do not.
constexpr int kDeepestNesting = 40;

// On a group, a label or the use of a symbol these become a wrapping group's transform and
// opacity. On other elements, such as a rect, they are copied as ordinary attributes.
const std::set<std::string_view> kPlacement{"x", "y", "scale", "rotate", "flip", "opacity"};

/// Anything else is taken for a misspelt symbol, which would otherwise draw nothing without a word.
const std::set<std::string_view> kKnownElements{"sheet",
                                                "frame",
                                                "caption",
                                                "texture",
                                                "pages",
                                                "numbers",
                                                "glyphs",
                                                "font",
                                                "particles",
                                                "skeleton",
                                                "movement",
                                                "bone",
                                                "key",
                                                "texts",
                                                "entry",
                                                "label",
                                                "g",
                                                "path",
                                                "rect",
                                                "circle",
                                                "ellipse",
                                                "line",
                                                "polyline",
                                                "polygon",
                                                "defs",
                                                "use",
                                                "clipPath",
                                                "mask",
                                                "pattern",
                                                "linearGradient",
                                                "radialGradient",
                                                "stop",
                                                "filter",
                                                "feGaussianBlur",
                                                "feColorMatrix",
                                                "feOffset",
                                                "feFlood",
                                                "feComposite",
                                                "feMorphology",
                                                "feMerge",
                                                "feMergeNode"};

// Each value is set before the next is worked out, so a="2" b="{a*3}" makes b 6.
void define(Element let, Scope& scope) {
    for (const auto attribute : let.attributes()) scope.set(attribute.name(), scope.substitute(attribute.value()));
}

/// A group that moves, turns and scales what is put into it as the element asks; the target itself if it does not.
Element placed(Element source, Element target, const Scope& scope) {
    if (!source.find_attribute([](auto attribute) { return kPlacement.contains(attribute.name()); })) return target;
    const auto value = [&](const char* name, const char* otherwise) {
        return scope.substitute(textOf(source, name, otherwise));
    };
    const Element group = target.append_child("g");
    // SVG applies the rightmost step first: the flip, then the scale, the turn and the move. With
    // x="10" and flip="1" the text is "translate(10 0) rotate(0) scale(1) scale(-1 1)". Any flip
    // other than "0" mirrors.
    setAttribute(group, "transform",
                 "translate(" + value("x", "0") + " " + value("y", "0") + ") rotate(" + value("rotate", "0") +
                     ") scale(" + value("scale", "1") + (value("flip", "0") == "0" ? ")" : ") scale(-1 1)"));
    if (source.attribute("opacity")) setAttribute(group, "opacity", value("opacity", "1"));
    return group;
}

}  // namespace

// An id learnt again replaces the earlier one, so a file can put its own symbol or style in place
// of a shared one.
void Expander::learn(Element root) {
    for (const Element let : root.children("let")) define(let, m_globals);
    for (const Element symbol : root.children("symbol")) m_symbols[textOf(symbol, "id")] = symbol;
    for (const Element style : root.children("style")) m_styles[textOf(style, "id")] = style;
}

void Expander::expand(Element root, Element target) const {
    // Outside symbols the content is a null element, and a `content` there adds nothing.
    expandChildren(root, target, {m_globals});
}

void Expander::expandChildren(Element source, Element target, const Context& outer) const {
    // A `let` is seen by the siblings after it and by what they hold, and ends with its parent.
    // The context refers to this same scope, so names defined during the loop are in force at
    // once.
    Scope scope(&outer.scope);
    const Context context{scope, outer.content, outer.depth};
    for (const Element child : source.children()) {
        if (child.type() != pugi::node_element || is(child, "symbol") || is(child, "style")) continue;
        try {
            // The condition comes before anything else, so the expressions in a skipped element
            // are never worked out. With n at 1, when="{n>1}" gives 0 and the child is left out.
            if (toNumber(scope.substitute(textOf(child, "when", "1"))) == 0) continue;
            if (is(child, "let"))
                define(child, scope);
            else
                expandElement(child, target, context);
        } catch (const ArtError& error) {
            // Each level puts its element in front on the way out, so the message reads from the
            // outermost element to the faulty one. Groups would only lengthen it.
            if (is(child, "g")) throw;
            const std::string name = child.attribute("name") ? " " + textOf(child, "name") : "";
            throw ArtError("<" + std::string(child.name()) + name + "> " + error.what());
        }
    }
}

void Expander::expandElement(Element source, Element target, const Context& context) const {
    if (is(source, "each")) return repeat(source, target, context);
    if (is(source, "content")) {
        // The content was expanded in drawSymbol before the symbol's body, so it is copied as it
        // is, as often as the symbol asks.
        for (const Element child : context.content.children()) target.append_copy(child);
        return;
    }
    if (!kKnownElements.contains(source.name())) {
        const auto symbol = m_symbols.find(source.name());
        if (symbol == m_symbols.end()) throw ArtError("is not a symbol");
        return drawSymbol(symbol->second, source, target, context);
    }

    const bool placeable = is(source, "g") || is(source, "label");
    const Element copy = (placeable ? placed(source, target, context.scope) : target).append_child(source.name());
    Scope scope(&context.scope);
    for (const auto attribute : source.attributes()) {
        const std::string name = attribute.name();
        if (name == "when" || (placeable && kPlacement.contains(name))) continue;
        // Worked out in the outer scope, so an element's attributes do not see its own w and h.
        const std::string value = context.scope.substitute(attribute.value());
        // An empty result drops the attribute, so a symbol can pass on an optional parameter that
        // was not given.
        if (!value.empty()) setAttribute(copy, name.c_str(), value);
        // Children can measure by their parent: inside w="80", "{w/2}" is 40.
        if (name == "w" || name == "h") scope.set(name, value);
    }
    // Must follow the copying of the attributes, because a style fills only those still absent.
    if (is(copy, "label") || is(copy, "caption") || is(copy, "numbers") || is(copy, "glyphs") || is(copy, "font"))
        applyStyle(copy);
    expandChildren(source, copy, {scope, context.content, context.depth});
}

/// Walks the loop's lists side by side; "1..6" is a list too.
void Expander::repeat(Element loop, Element target, const Context& context) const {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto attribute : loop.attributes()) {
        if (std::string_view(attribute.name()) == "when") continue;
        const std::string text = context.scope.substitute(attribute.value());
        auto& list = lists[attribute.name()];
        // Both ends count and the step is one: "1..6" gives six entries, "3..2" none.
        if (const std::size_t dots = text.find(".."); dots == text.npos)
            list = wordsOf(text);
        else
            for (double n = toNumber(text.substr(0, dots)); n <= toNumber(text.substr(dots + 2)); ++n)
                list.push_back(toText(n));
        // Among two or more lists, the first or the last by name is one checked earlier, so
        // comparing with both finds any difference in length.
        if (list.size() != lists.begin()->second.size() || list.size() != lists.rbegin()->second.size())
            throw ArtError("has lists of different lengths");
    }
    if (lists.empty()) throw ArtError("has no list");
    for (std::size_t i = 0; i < lists.begin()->second.size(); ++i) {
        // A fresh scope for each round keeps a `let` in the body from reaching the next one. With
        // x="0 40" n="1..2" the rounds see x 0 with n 1, then x 40 with n 2.
        Scope scope(&context.scope);
        for (const auto& [name, list] : lists) scope.set(name, list.at(i));
        expandChildren(loop, target, {scope, context.content, context.depth});
    }
}

void Expander::drawSymbol(Element symbol, Element use, Element target, const Context& context) const {
    if (context.depth > kDeepestNesting) throw ArtError("draws itself without end");
    // The symbol's attributes are its parameters and their values the defaults. An unknown one is
    // an error, so that a misspelt parameter is not passed over.
    for (const auto attribute : use.attributes()) {
        const std::string name = attribute.name();
        if (name != "when" && !kPlacement.contains(name) && !symbol.attribute(name.c_str()))
            throw ArtError("has no parameter " + name);
    }
    // The outer scope is the globals, not the caller's, so a symbol sees nothing of where it is
    // used except through its parameters.
    Scope scope(&m_globals);
    for (const auto parameter : symbol.attributes()) {
        // A given value is read with the caller's names, a default with the symbol's. A default
        // can thus use the parameters before it: with w="80" h="{w}", a use that gives w="40" gets
        // h 40 too.
        const auto given = use.attribute(parameter.name());
        scope.set(parameter.name(),
                  given ? context.scope.substitute(given.value()) : scope.substitute(parameter.value()));
    }
    pugi::xml_document content;
    // What stands inside the use belongs to the caller, so it is expanded with the caller's names,
    // and a `content` in it means the caller's own.
    expandChildren(use, content, context);
    expandChildren(symbol, placed(use, target, context.scope), {scope, content, context.depth + 1});
}

/// The element's own attributes hold over its style's.
void Expander::applyStyle(Element element) const {
    // An element that names no style takes "body", which must then have been learnt.
    const auto style = m_styles.find(textOf(element, "style", "body"));
    if (style == m_styles.end()) throw ArtError("has an unknown style");
    // Expressions in a style see the globals only, not the names around the element.
    for (const auto attribute : style->second.attributes())
        if (!element.attribute(attribute.name()))
            setAttribute(element, attribute.name(), m_globals.substitute(attribute.value()));
}

}  // namespace art
