#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Widget/LayoutReader.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetSkinXMLparse.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

/// Stands in for a template that does not exist.
constexpr std::string_view kErrorTemplate = "Error";

/// What the elements inside an element apply to.
struct Scope {
    Node* root = nullptr;
    Node* node = nullptr;  ///< Null when the element has found or made no widget, and is to be skipped.
    std::string_view type; ///< Of the innermost open Widget element; empty outside them all.
};

void openWidget(const XmlAttributes& attributes, Scope& scope) {
    const std::string templateName = attributes.value("SkinTempName");
    const WidgetInfo* info = WidgetManager::Instance()->getWidgetInfo(templateName);
    if (!info) info = WidgetManager::Instance()->getWidgetInfo(kErrorTemplate);

    scope.node = WidgetManager::createWidget(info, scope.node);
    if (!scope.node) return;
    scope.type = info->type;
    WidgetUserInfo* const record = WidgetFun::getUserInfo(scope.node);
    record->name = attributes.value("Name");
    record->skinTempName = templateName;
}

void moveToWidget(const XmlAttributes& attributes, Scope& scope) {
    const std::string name = attributes.value("Name");
    scope.node = WidgetFun::getChildWidget(scope.root, name);
    if (!scope.node) logError("MoveWidget finds no widget named %s", name.c_str());
}

bool checkInsideWidget(const Scope& scope) {
    return VERIFY(!scope.type.empty(), "m_pAddNodes");
}

void applyProperty(const XmlAttributes& attributes, Scope& scope) {
    if (!checkInsideWidget(scope)) return;
    WidgetManager::changePropertyByType(scope.node, scope.type, attributes.value("Key"), attributes.value("Value"));
}

void applyChildProperty(const XmlAttributes& attributes, Scope& scope) {
    WidgetFun::setWidgetProperty(scope.node, attributes.value("Name"), attributes.value("Key"),
                                 attributes.value("Value"));
}

void setUserInfo(const XmlAttributes& attributes, Scope& scope) {
    checkInsideWidget(scope);
    WidgetFun::setWidgetUserInfo(scope.node, attributes.value("Key"), attributes.value("Value"));
}

void addButtonAction(const XmlAttributes& attributes, Scope& scope) {
    checkInsideWidget(scope);
    WidgetFun::getUserInfo(scope.node)->actions.push_back({attributes.value("Key"), attributes.value("Value")});
}

void loadSkin(const XmlAttributes& attributes, Scope& /*scope*/) {
    WidgetSkinXMLparse(attributes.value("Skin"));
}

void preloadSound(const XmlAttributes& attributes, Scope& /*scope*/) {
    SoundFun::Instance()->playEffect(attributes.value("SoundName"), true);
}

void includeScene(const XmlAttributes& attributes, Scope& scope) {
    WidgetScenceXMLparse(attributes.value("File"), scope.node);
}

struct Element {
    std::string_view name;
    void (*open)(const XmlAttributes& attributes, Scope& scope);
};

constexpr auto kElements = std::to_array<Element>({
    {"Widget", openWidget},
    {"MoveWidget", moveToWidget},
    {"Property", applyProperty},
    {"ChildProperty", applyChildProperty},
    {"UserInfo", setUserInfo},
    {"Action", addButtonAction},
    {"LoadSkin", loadSkin},
    {"ReloadSound", preloadSound},
    {"ScenceXml", includeScene},
});

class SceneReader final : public LayoutReader {
public:
    explicit SceneReader(Node* root) : m_scopes{{root, root, {}}} {}

private:
    bool openElement(std::string_view name, const XmlAttributes& attributes) override {
        Scope scope = m_scopes.back();
        const auto* const element = std::ranges::find(kElements, name, &Element::name);
        if (element != kElements.end()) element->open(attributes, scope);
        if (scope.node) m_scopes.push_back(scope);
        return scope.node != nullptr;
    }

    void closeElement() override { m_scopes.pop_back(); }

    std::vector<Scope> m_scopes;
};

} // namespace

WidgetScenceXMLparse::WidgetScenceXMLparse(const std::string& file, Node* root) {
    if (!VERIFY(root)) return;
    auto* const record = make<WidgetUserInfo>();
    record->isSceneRoot = true;
    root->setUserObject(record);
    m_whole = SceneReader(root).read(file);
}
