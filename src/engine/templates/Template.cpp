/*
 * Builds a template from a YAML file, with includes and overrides already worked in. Load hands
 * the root to Apply, which lays the included template down first, then merges the node's own
 * properties and components over it, and last treats its children the same way through ApplyChild.
 * Values keep the file and line they were read from, so later reports lead to the right file. The
 * list of templates being loaded is shared by nested loads.
 */
#include "engine/templates/Template.h"

#include "engine/Assets.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {
namespace {

/// The templates being read, outermost first, to catch one that includes itself.
std::vector<std::string> loading;

// Declared early because Apply and ApplyChild call each other.
void Apply(Assets& assets, const Data& node, Template& target);

bool IsRemoval(const Data& data) {
    return data.kind == Data::Kind::Scalar && data.text == "remove";
}

/// Puts a member into a list of members. Two maps of one name are merged; anything else is replaced.
void Merge(std::vector<Data>& members, const Data& member) {
    const auto old = std::ranges::find(members, member.key, &Data::key);
    if (old == members.end()) {
        members.push_back(member);
    } else if (old->kind == Data::Kind::Map && member.kind == Data::Kind::Map) {
        // Merging goes down level by level: {a: 1, b: 2} overlaid with {b: 3} gives {a: 1, b: 3}.
        for (const Data& item : member.items)
            Merge(old->items, item);
    } else {
        *old = member;
    }
}

Template* FindChild(Template& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children, name, &Template::name);
    return found == parent.children.end() ? nullptr : &*found;
}

// Adding a child may move the others in memory, so references to them taken earlier must not be
// used afterwards.
Template& ChildNamed(Template& parent, std::string_view name) {
    if (Template* child = FindChild(parent, name))
        return *child;
    parent.children.emplace_back().name = name;
    return parent.children.back();
}

// Lays a copy of the source over the target, matching components by key and children by name. The
// target keeps its own name.
void Overlay(const Template& source, Template& target) {
    // Data::Find and Fields find members only in a map, so the kind is set even when there are no
    // properties.
    target.properties.kind = Data::Kind::Map;
    for (const Data& property : source.properties.items)
        Merge(target.properties.items, property);
    for (const Data& component : source.components)
        Merge(target.components, component);
    for (const Template& child : source.children)
        Overlay(child, ChildNamed(target, child.name));
}

void Include(Assets& assets, const Data& path, Template& target) {
    // Tested before the assets are asked, since asking could start the same load again. If A
    // includes B and B includes A, the second A is reported and B goes on without it.
    if (std::ranges::find(loading, path.text) != loading.end())
        path.Report(fmt::format("\"{}\" includes itself", path.text));
    else if (const Template* included = assets.Get<Template>(path.text))
        Overlay(*included, target);
    else
        path.Report(fmt::format("cannot include \"{}\"", path.text));
}

void MoveBefore(Template& parent, const Template& child, const Data& siblingName) {
    const Template* sibling = FindChild(parent, siblingName.text);
    if (!sibling) {
        siblingName.Report(fmt::format("there is no object \"{}\"", siblingName.text));
        return;
    }
    // The child must be an element of parent.children, as its index comes from its address.
    const auto from = parent.children.begin() + (&child - parent.children.data());
    const auto to = parent.children.begin() + (sibling - parent.children.data());
    // Rotating shifts only the objects in between. In a, b, c, d, moving d before b gives a, d, b,
    // c, and moving a before d gives b, c, a, d.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to);
}

/// The key is a name or a slash path; every object on the way to the last must exist already.
void ApplyChild(Assets& assets, const Data& node, Template& root) {
    std::vector<std::string_view> path = Split(node.key, '/');
    const std::string_view name = path.back();
    path.pop_back();
    Template* parent = &root;
    for (const std::string_view step : path)
        parent = parent ? FindChild(*parent, step) : nullptr;

    // A missing last name is created, unless the node asks for its removal.
    if (!parent || (IsRemoval(node) && !FindChild(*parent, name))) {
        node.Report(fmt::format("the path \"{}\" leads nowhere", node.key));
    } else if (IsRemoval(node)) {
        std::erase_if(parent->children, [name](const Template& child) { return child.name == name; });
    } else {
        Template& child = ChildNamed(*parent, name);
        Apply(assets, node, child);
        // Comes last because the move shifts the children, after which the child reference may
        // name a different object.
        if (const Data* sibling = node.Find("before"))
            MoveBefore(*parent, child, *sibling);
    }
}

// Removing a component that the target lacks does nothing and, unlike with a child, is not
// reported.
void ApplyComponent(const Data& component, Template& target) {
    if (IsRemoval(component))
        std::erase_if(target.components, [&](const Data& old) { return old.key == component.key; });
    else
        Merge(target.components, component);
}

// Null is allowed so that a name with nothing after it stands for an object without changes.
bool IsMapOrEmpty(const Data& data) {
    if (data.kind == Data::Kind::Map || data.kind == Data::Kind::Null)
        return true;
    data.Report("expected a map");
    return false;
}

void Apply(Assets& assets, const Data& node, Template& target) {
    if (!IsMapOrEmpty(node))
        return;
    target.properties.kind = Data::Kind::Map;
    // The include goes first so that the node's own members override it.
    if (const Data* path = node.Find("include"))
        Include(assets, *path, target);
    for (const Data& member : node.items) {
        if (member.key == "include" || member.key == "before" || member.key == "children")
            continue;
        // A capital first letter marks a component, as in "Image"; other keys, such as "position",
        // are properties.
        if (member.key[0] >= 'A' && member.key[0] <= 'Z')
            ApplyComponent(member, target);
        else
            Merge(target.properties.items, member);
    }
    // Children follow the include because their paths, removals and "before" may name objects that
    // it brought in.
    if (const Data* children = node.Find("children"); children && IsMapOrEmpty(*children)) {
        for (const Data& child : children->items)
            ApplyChild(assets, child, target);
    }
}

} // namespace

std::unique_ptr<Template> Template::Load(Assets& assets, std::string_view path) {
    const std::optional<Data> root = assets.ReadYaml(fmt::format("{}.yaml", path));
    if (!root || !IsMapOrEmpty(*root))
        return nullptr;
    auto result = std::make_unique<Template>();
    // The object is named after the last part of the path: "Scenes/Town" gives "Town".
    result->name = Split(path, '/').back();
    // The path has to be listed while Apply runs, as that is when nested includes check for it.
    loading.emplace_back(path);
    Apply(assets, *root, *result);
    loading.pop_back();
    return result;
}

} // namespace lapfield
