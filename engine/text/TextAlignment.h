/// Where lines stand within a label.
#pragma once

namespace engine {

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

/// The share of the spare room that goes before the text.
template <class Alignment>
constexpr float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace engine
