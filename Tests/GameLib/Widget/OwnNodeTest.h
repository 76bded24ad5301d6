// A scene in which a test makes the plain pictures that its nodes need.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

class OwnNodeTest : public SceneTest {
protected:
    std::string picture(const std::string& name, engine::PixelSize size = {40, 40}, engine::Rgba color = {}) const {
        engine::Image(size, color).savePng(files.path(name));
        return name;
    }

    TestFiles files;
};
