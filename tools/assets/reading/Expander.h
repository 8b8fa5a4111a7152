/// Turns a source file into plain descriptions: symbols are drawn out, loops unrolled and expressions worked out.
#pragma once

#include <map>
#include <string>

#include "tools/assets/reading/Xml.h"

namespace art {

class Expander {
public:
    /// Takes in the file's `let`, `symbol` and `style` elements, which must outlive the expander. A copy of the
    /// expander that has learnt the shared files learns each other file, whose own names so stay its own.
    void learn(Element root);
    void setGlobal(const std::string& name, std::string value) { m_globals.set(name, std::move(value)); }
    void expand(Element root, Element target) const;

private:
    /// Where an element is being read: its names, and what `<content/>` stands for.
    struct Context {
        const Scope& scope;
        Element content;
        int depth = 0;
    };

    void expandChildren(Element source, Element target, const Context& outer) const;
    void expandElement(Element source, Element target, const Context& context) const;
    void repeat(Element loop, Element target, const Context& context) const;
    void drawSymbol(Element symbol, Element use, Element target, const Context& context) const;
    void applyStyle(Element element) const;

    Scope m_globals;
    std::map<std::string, Element> m_symbols;
    std::map<std::string, Element> m_styles;
};

}  // namespace art
