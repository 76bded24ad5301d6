// Nodes as large as the window: the scene, which is the root of the tree, and layers, which can take input.
#pragma once

#include "Engine/Input/InputNode.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

class Layer : public InputNode {
public:
    static Layer* create();
    Layer();
};

} // namespace engine
