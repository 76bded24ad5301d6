#include "GameLib/Game/Widget/WidgetSkinXMLparse.h"

#include "Engine/Graphics/SpriteFrame.h"
#include "GameLib/Game/Widget/FerxActionInfo.h"
#include "GameLib/Game/Widget/LayoutReader.h"
#include "GameLib/Game/Widget/SkinAttributes.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using engine::XmlAttributes;

namespace {

class SkinReader final : public LayoutReader {
private:
    /// The innermost open template and step. Sharing the template keeps one that the registry has turned down alive
    /// until its element closes.
    struct Scope {
        std::shared_ptr<WidgetInfo> widget;
        FerxActionInfo* step = nullptr;
    };

    bool openElement(std::string_view name, const XmlAttributes& attributes) override {
        Scope scope = m_scopes.back();
        parseAction(name, attributes, scope);
        if (!parseSkin(name, attributes, scope)) return false;

        if (name == "LoadPlist")
            engine::SpriteFrameCache::instance().addAtlas(attributes.value("Plist"), attributes.value("Texture"));
        if (name == "LoadSkin") SkinReader().read(attributes.value("Skin"));
        m_scopes.push_back(std::move(scope));
        return true;
    }

    void closeElement() override { m_scopes.pop_back(); }

    static void parseAction(std::string_view name, const XmlAttributes& attributes, Scope& scope) {
        std::unique_ptr<FerxActionInfo> step = FerxActionInfo::create(name, SkinAttributes(attributes));
        if (!step || !scope.widget) return;

        FerxActionInfo* const parent = std::exchange(scope.step, step.get());
        step->parent = parent;
        if (parent)
            parent->children.push_back(std::move(step));
        else
            scope.widget->actionRoots.push_back(std::move(step));
    }

    /// False for a copy of a template that does not exist.
    static bool parseSkin(std::string_view name, const XmlAttributes& attributes, Scope& scope) {
        if (name == "WidgetSkinChild") {
            const WidgetInfo* source = WidgetManager::Instance()->getWidgetInfo(attributes.value("SkinTempName"));
            if (!source) return false;
            openWidget(source->copyAll(), attributes, scope);
        } else if (std::shared_ptr<WidgetInfo> widget = WidgetManager::createWidgetInfo(name)) {
            widget->read(SkinAttributes(attributes));
            openWidget(std::move(widget), attributes, scope);
        } else if (scope.widget) {
            attach(name, {attributes.value("Key"), attributes.value("Value")}, *scope.widget);
        }
        return true;
    }

    static void openWidget(std::shared_ptr<WidgetInfo> widget, const XmlAttributes& attributes, Scope& scope) {
        widget->name = attributes.value("Name");
        widget->oder = utility::parseInt(attributes.value("Oder"));
        if (scope.widget)
            scope.widget->children.push_back(widget);
        else
            WidgetManager::Instance()->addWidgetInfo(widget);
        scope.widget = std::move(widget);
    }

    static void attach(std::string_view element, const stringKeyValue& entry, WidgetInfo& widget) {
        if (element == "Property") widget.properties.push_back(entry);
        if (element == "UserInfo") widget.userInfo.try_emplace(entry.key, entry.value);
        if (element == "Action") widget.actions.push_back(entry);
    }

    std::vector<Scope> m_scopes{Scope{}};
};

} // namespace

WidgetSkinXMLparse::WidgetSkinXMLparse(const std::string& file, bool stopsAtFault)
    : m_whole(
          SkinReader().read(file, stopsAtFault ? LayoutReader::Faults::StopReading : LayoutReader::Faults::ReadOn)) {}
