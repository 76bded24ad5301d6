// The record that every widget carries as its node's user object: its name, its settings and its button actions.
#pragma once

#include "Engine/Base/RefCounted.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct WidgetInfo;

struct stringKeyValue {
    std::string key;
    std::string value;
};

using UserInfoMap = std::map<std::string, std::string, std::less<>>;

/// Made with engine::make() and owned by its node.
struct WidgetUserInfo final : engine::RefCounted {
    WidgetUserInfo() = default;
    explicit WidgetUserInfo(std::string widgetName) : name(std::move(widgetName)) {}

    std::string type; ///< Empty unless the node was built from a template.
    std::string name;
    std::string skinTempName;
    UserInfoMap userInfo;
    std::vector<stringKeyValue> actions; ///< Run in this order when the widget is released.
    bool isSceneRoot = false;
    /// The template that the widget was built from. Shared, so that it outlasts a reload of the skins.
    std::shared_ptr<const WidgetInfo> widgetInfo;
};
