/*
 * Reads the driver's JSON into a tree of plain values and searches it. parse checks the root,
 * fromJson builds the nodes recursively, and the queries share walk, which visits a node before
 * its children. Results are copies, so they stay valid after the tree is gone.
 */
#include "Tests/Support/WidgetTree.h"

#include <rapidjson/document.h>

#include <functional>
#include <stdexcept>

namespace {

std::string textOf(const rapidjson::Value& node, const char* key) {
    // An absent key reads as empty text, which collect then leaves out.
    return node.HasMember(key) ? node[key].GetString() : "";
}

// Each node must carry a box of four numbers and a children array, even an empty one. The other
// keys are optional.
WidgetTree fromJson(const rapidjson::Value& node) {
    const auto box = node["box"].GetArray();
    WidgetTree tree{textOf(node, "name"),
                    textOf(node, "text"),
                    textOf(node, "image"),
                    {{box[0].GetFloat(), box[1].GetFloat()}, {box[2].GetFloat(), box[3].GetFloat()}},
                    {}};
    for (const rapidjson::Value& child : node["children"].GetArray())
        tree.children.push_back(fromJson(child));
    if (node.HasMember("stretch")) tree.stretch = node["stretch"].GetFloat();
    return tree;
}

void walk(const WidgetTree& tree, const std::function<void(const WidgetTree&)>& visit) {
    visit(tree);
    for (const WidgetTree& child : tree.children)
        walk(child, visit);
}

// The member pointer selects the field, so texts and images share one traversal.
std::vector<std::string> collect(const WidgetTree& tree, std::string WidgetTree::*field) {
    std::vector<std::string> values;
    walk(tree, [&](const WidgetTree& node) {
        if (!(node.*field).empty()) values.push_back(node.*field);
    });
    return values;
}

} // namespace

WidgetTree WidgetTree::parse(const std::string& json) {
    rapidjson::Document document;
    // Valid JSON such as [] or 1 is refused too, since fromJson looks up members.
    if (document.Parse(json.c_str()).HasParseError() || !document.IsObject())
        throw std::runtime_error("not a widget tree: " + json);
    return fromJson(document);
}

std::vector<WidgetTree> WidgetTree::findAll(std::string_view wanted) const {
    std::vector<WidgetTree> found;
    walk(*this, [&](const WidgetTree& node) {
        if (node.name == wanted) found.push_back(node);
    });
    return found;
}

WidgetTree WidgetTree::find(std::string_view wanted) const {
    std::vector<WidgetTree> found = findAll(wanted);
    // The last name is this node's own, and tells which subtree was searched.
    if (found.empty()) throw std::runtime_error("no visible widget " + std::string(wanted) + " in " + name);
    return std::move(found.front());
}

std::vector<std::string> WidgetTree::texts() const {
    return collect(*this, &WidgetTree::text);
}

std::vector<std::string> WidgetTree::images() const {
    return collect(*this, &WidgetTree::image);
}
