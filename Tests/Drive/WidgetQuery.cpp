/*
 * Finds widgets by name and describes them as JSON, reading the scene without changing it. Names
 * and user info come from the WidgetUserInfo that a node may carry; texts and images come from the
 * node's concrete type. collect walks the tree for findVisibleWidgets, while writeNode and
 * writeChildren call each other to print it for describeTree. Both walks pass over an invisible
 * child together with all that is below it.
 */
#include "Tests/Drive/WidgetQuery.h"

#include "Engine/Base/Numeric.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Nodes/AtlasLabel.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CheckBox.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/RichText.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Widget/WidgetUserInfo.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

using namespace engine;

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// The least stretch that the tree tells.
constexpr double kLeastStretch = 0.001;

// Null both for a node without a user object and for one whose user object is of another type.
const WidgetUserInfo* recordOf(const Node& node) {
    return dynamic_cast<const WidgetUserInfo*>(node.userObject());
}

// The view points into the node's record, so it must not be kept longer than that. Nodes without a
// record count as nameless.
std::string_view nameOf(const Node& node) {
    const WidgetUserInfo* const record = recordOf(node);
    return record ? std::string_view(record->name) : std::string_view();
}

/// The outer name is empty once an ancestor has matched it.
void collect(Node* node, std::string_view outer, std::string_view inner, std::vector<Node*>& found) {
    if (!node->isVisible()) return;
    // The match comes before the outer name is cleared, so a node never counts as its own
    // ancestor: "Key:Key" needs one Key inside another. outer is a copy, so clearing it affects
    // this node's descendants but not its siblings.
    if (outer.empty() && nameOf(*node) == inner) found.push_back(node);
    if (nameOf(*node) == outer) outer = {};
    for (Node* child : node->children())
        collect(child, outer, inner, found);
}

// nullopt means that the type carries no text at all; a text that is merely empty comes back as an
// empty string.
std::optional<std::string> ownText(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->string();
    if (const auto* atlas = dynamic_cast<const AtlasLabel*>(&node)) return atlas->string();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->titleText();
    if (const auto* editBox = dynamic_cast<const EditBox*>(&node)) return editBox->text();
    if (const auto* richText = dynamic_cast<const RichText*>(&node)) return richText->text();
    return std::nullopt;
}

std::string imageOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->imageName();
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node); slice && slice->texture())
        return slice->texture()->file();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->imageFile(Button::State::Normal);
    if (const auto* box = dynamic_cast<const CheckBox*>(&node))
        return box->imageFile(box->isChecked() ? CheckBox::Image::Mark : CheckBox::Image::Box);
    return {};
}

void writeText(JsonWriter& json, const char* key, std::string_view text) {
    // Decoding and encoding again replaces invalid bytes, which would otherwise make the JSON
    // invalid.
    const std::string valid = encodeUtf8(decodeUtf8(text));
    json.Key(key);
    json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void writeNode(JsonWriter& json, const Node& node);

void writeChildren(JsonWriter& json, const Node& node) {
    for (const Node* child : node.children()) {
        if (!child->isVisible()) continue;
        // A node with no name, text or image tells a reader nothing, so its children are listed in
        // its place, at whatever depth.
        if (nameOf(*child).empty() && !ownText(*child) && imageOf(*child).empty())
            writeChildren(json, *child);
        else
            writeNode(json, *child);
    }
}

/// Whatever the turn, how much wider than high its own units are drawn on the screen; 1 when it keeps its shape.
float stretchOf(const Node& node) {
    const Transform toWorld = node.toWorldTransform();
    const float height = toWorld.yAxis.length();
    // A node scaled to no height would divide by zero; it counts as keeping its shape.
    return height > 0 ? toWorld.xAxis.length() / height : 1;
}

void writeNode(JsonWriter& json, const Node& node) {
    json.StartObject();
    writeText(json, "name", nameOf(node));
    // Includes the captions of nameless labels directly below, unlike the test in writeChildren,
    // which asks only for the node's own text.
    const auto text = widgetText(node);
    if (text) writeText(json, "text", *text);
    const std::string image = imageOf(node);
    if (!image.empty()) writeText(json, "image", image);
    // To a thousandth, and only where it is not 1: the common case stays as short as it was.
    if (const float stretch = stretchOf(node); (text || !image.empty()) && std::abs(stretch - 1) >= kLeastStretch) {
        json.Key("stretch");
        json.Double(std::round(static_cast<double>(stretch) / kLeastStretch) * kLeastStretch);
    }

    const Rect box = node.worldBoundingBox();
    json.Key("box");
    json.StartArray();
    // Rounded before the conversion, which alone would cut 159.6 down to 159.
    for (const float value : {box.left(), box.bottom(), box.size.width, box.size.height})
        json.Int(truncateTo(std::round(value)));
    json.EndArray();

    json.Key("children");
    json.StartArray();
    writeChildren(json, node);
    json.EndArray();
    json.EndObject();
}

} // namespace

std::vector<Node*> findVisibleWidgets(Node* root, std::string_view name) {
    const std::size_t colon = name.find(':');
    const bool nested = colon != std::string_view::npos;
    const std::string_view inner = nested ? name.substr(colon + 1) : name;
    std::vector<Node*> found;
    // "Panel:Key" splits into Panel and Key; without a colon the outer name is empty and any place
    // will do. An empty inner name finds nothing, as it would otherwise match every nameless node.
    if (root && !inner.empty()) collect(root, name.substr(0, nested ? colon : 0), inner, found);
    return found;
}

bool hasUserInfo(const Node& widget, std::string_view key, std::string_view value) {
    const WidgetUserInfo* const record = recordOf(widget);
    if (!record) return false;
    const auto found = record->userInfo.find(key);
    return found != record->userInfo.end() && found->second == value;
}

std::optional<std::string> widgetText(const Node& widget) {
    std::optional<std::string> text = ownText(widget);
    // The node's own text wins even when it is empty. Otherwise the visible nameless labels among
    // its direct children are joined without a separator, and without such labels there is no
    // text.
    if (text) return text;
    for (const Node* child : widget.children()) {
        const auto* const label = dynamic_cast<const Label*>(child);
        if (label && label->isVisible() && nameOf(*label).empty()) text = text.value_or("") + label->string();
    }
    return text;
}

std::string describeTree(const Node& root) {
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    // The root is written even if it is nameless and bare, so the result is always a single
    // object.
    writeNode(json, root);
    return {buffer.GetString(), buffer.GetSize()};
}
