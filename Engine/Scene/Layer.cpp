/*
 * Builds the two window-sized node kinds; each takes the director's window size once, when it is
 * constructed.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    Node::setContentSize(Director::instance().windowSize());
}

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Director::instance().windowSize());
}

} // namespace engine
