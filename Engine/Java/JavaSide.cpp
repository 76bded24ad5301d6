/*
 * Keeps a pointer to the JavaSide made last, and clears it when that one is destroyed.
 */
#include "Engine/Java/JavaSide.h"

namespace engine {
namespace {

JavaSide* currentSide = nullptr;

} // namespace

JavaSide::JavaSide() {
    currentSide = this;
}

JavaSide::~JavaSide() {
    if (currentSide == this) currentSide = nullptr;
}

JavaSide* JavaSide::current() {
    return currentSide;
}

} // namespace engine
