// A running scene into which a test reads skins and scene files, written on the spot or packaged.
#pragma once

#include "Engine/Graphics/Image.h"
#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/Game/Widget/WidgetSkinXMLparse.h"
#include "Tests/Support/AudioCapture.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

/// The main skin and the script values, as the client reads them at start-up.
inline void loadPackagedScripts() {
    WidgetSkinXMLparse{"Script/LumoWidgetSkin.xml"};
    for (const char* suffix : {"", "Str", "Same"})
        ScriptXMLparse{std::string("Script/LumoScriptValue") + suffix + ".xml"};
}

class WidgetTest : public SceneTest {
protected:
    /// Provides pictures for small skins, so that their tests do not hang on the packaged art.
    WidgetTest() {
        engine::Image({16, 16}).savePng(files.path("small.png"));
        engine::Image({64, 64}).savePng(files.path("large.png"));
        engine::Image({64, 64}).savePng(files.path("other.png"));
    }

    /// Each of these takes the elements of a file without its root element.
    void writeXml(const std::string& file, const std::string& elements) const {
        files.write(file, "<Root>" + elements + "</Root>");
    }
    void loadSkin(const std::string& elements) const {
        writeXml("TestSkin.xml", elements);
        WidgetSkinXMLparse{"TestSkin.xml"};
    }
    void loadScene(const std::string& elements) const {
        writeXml("TestScene.xml", elements);
        WidgetScenceXMLparse{"TestScene.xml", root};
    }

    /// Null when the scene has no such widget.
    engine::Node* find(std::string_view name) const { return WidgetFun::getChildWidget(scene, name); }

    /// Throws, which ends the test, when the widget is missing or of another class.
    template <class T = engine::Node>
    T& widget(std::string_view name) const {
        T* const found = dynamic_cast<T*>(find(name));
        if (!found) throw std::logic_error("no such widget: " + std::string(name));
        return *found;
    }

    std::string textOf(std::string_view name) const { return WidgetFun::getText(scene, name); }
    void tapWidget(std::string_view name) const { tap(&widget(name)); }

    TestFiles files;
    AudioCapture audio;
    engine::Node* const root = add(engine::Node::create());
};
