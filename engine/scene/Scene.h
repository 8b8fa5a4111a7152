/// The root of what the window shows.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

class Scene final : public Node {
public:
    Scene() { setContentSize(winSize()); }

    /// A scene that holds the layer, if one is given.
    static Scene* create(Node* layer = nullptr) {
        auto* scene = make<Scene>();
        if (layer) scene->addChild(layer);
        return scene;
    }
};

}  // namespace engine
