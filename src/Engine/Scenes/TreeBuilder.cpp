/*
 * Turns scene and template files into object trees in two passes. The first walks the
 * descriptions, making objects and attaching components, and expands a template directly onto the
 * object that uses it, before that object's own entries. Component fields are not read on the way
 * but queued as assignments. Finish then settles the transforms and reads the queue in order. One
 * builder serves one call, and its deques keep uses and template scopes at fixed addresses while
 * more are added.
 */
#include "Engine/Scenes/TreeBuilder.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Data/ComponentTypes.h"
#include "Engine/Scenes/Template.h"

namespace Engine {
namespace {

// Templates that nest can multiply; no real scene comes near this.
constexpr int MaxObjects = 50'000;

// The n-th description of a class sets the n-th component of that class, so that a template's can be overridden.
Component* NthOfType(const SceneObject& object, const TypeInfo& type, std::size_t ordinal) {
    // Only exact matches lower the ordinal: for 1, the first match takes it to 0 and the second is
    // returned. A derived class does not count.
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &type && ordinal-- == 0) return component.get();
    }
    return nullptr;
}

}  // namespace

std::vector<std::unique_ptr<SceneObject>> TreeBuilder::BuildScene(const Document& document) {
    TreeBuilder builder;
    std::vector<std::unique_ptr<SceneObject>> roots;
    NameScope scope;
    for (const Reader& description : Reader(document).Items()) {
        scope.roots.push_back(roots.emplace_back(builder.MakeObject(description)).get());
        builder.Apply(*roots.back(), description, scope);
    }
    builder.Finish(scope);
    return roots;
}

std::unique_ptr<SceneObject> TreeBuilder::BuildTemplate(const std::string& name) {
    TreeBuilder builder;
    // For "ui/Button" the root is called Button; without a slash, npos + 1 wraps to 0 and keeps
    // the whole name.
    auto root = std::make_unique<SceneObject>(name.substr(name.rfind('/') + 1));
    builder.ApplyTemplate(*root, name);
    // Only tells Finish where to start; the descriptions were applied with the scope that
    // ApplyTemplate made.
    NameScope scope({root.get()});
    builder.Finish(scope);
    return root;
}

std::unique_ptr<SceneObject> TreeBuilder::MakeObject(const Reader& description) {
    // Counted over the whole build, nested templates included, so the 50,001st object fails before
    // it is made.
    if (++objectCount > MaxObjects) description.Fail("there are too many objects");
    const bool namedAfterTemplate = description.Has("template") && !description.Has("name");
    const std::string& name = description[namedAfterTemplate ? "template" : "name"].Text();
    return std::make_unique<SceneObject>(namedAfterTemplate ? name.substr(name.rfind('/') + 1) : name);
}

void TreeBuilder::Apply(SceneObject& object, const Reader& description, const NameScope& scope) {
    const Reader reader = description.For(object, scope);
    if (reader.Has("template")) {
        const Reader name = reader["template"];
        // openTemplates holds only the chain now being expanded, so A within B within A fails,
        // while using B twice side by side is allowed.
        if (std::ranges::count(openTemplates, name.Text()) > 0) name.Fail(name.Text() + " contains itself");
        if (!Assets().Files().Exists(Template::Files.PathOf(name.Text()))) name.FailExpecting("an existing template");
        currentUse = &uses.emplace_back(name, currentUse);
        try {
            ApplyTemplate(object, name.Text());
        } catch (const LocatedContentError& error) {
            name.FailWithin(error);
        }
        currentUse = currentUse->outer;
    }
    for (const Reader& entry : reader.Entries()) {
        const std::string& key = entry.Key();
        if (key == "active") {
            object.activeSelf = entry.As<bool>();
        } else if (key == "tag") {
            object.tag = entry.Text();
        } else if (key == "layer") {
            object.layer = entry.As<int>();
            if (object.layer < 0 || object.layer >= LayerCount) entry.FailExpecting("a layer from 0 to 31");
        } else if (key == "children") {
            for (const Reader& child : entry.Items()) Apply(object.Adopt(MakeObject(child)), child, scope);
        } else if (key == "overrides") {
            for (const Reader& change : entry.Entries()) Apply(Overridden(reader, change), change, scope);
        } else if (key != "name" && key != "template") {
            ApplyComponents(object, entry);
        }
    }
}

// What an override changes, in the copy of the object's template. When it is not there, the template may be what is
// damaged, so the error names it too.
SceneObject& TreeBuilder::Overridden(const Reader& object, const Reader& change) {
    try {
        return change.FindObject(change.Key());
    } catch (const LocatedContentError& error) {
        if (!object.Has("template")) throw;
        throw LocatedContentError(fmt::format("{}; the object is made from {}", error.what(),
                                              Template::Files.PathOf(object["template"].Text())));
    }
}

void TreeBuilder::ApplyTemplate(SceneObject& object, const std::string& name) {
    openTemplates.push_back(name);
    // Every use gets a fresh scope rooted at this object, so two copies of one template do not
    // share their names.
    Apply(object, Reader(Assets().Parsed(Template::Files.PathOf(name))),
          templateScopes.emplace_back(std::vector{&object}));
    openTemplates.pop_back();
}

void TreeBuilder::ApplyComponents(SceneObject& object, const Reader& entry) {
    const TypeInfo* type = World::Current().Types().Find(entry.Key());
    if (!type) entry.Fail("expected a component class, or name, template, active, tag, layer, children or overrides");

    if (type->isTransform) {
        // Naming the plain class attaches nothing, but it stops ChooseTransforms from giving the
        // object a rect merely because its parent has one.
        if (type == &TypeOf<Transform>()) {
            plainByChoice.insert(&object);
        } else {
            object.Attach(*type);
        }
        assignments.push_back({&object, nullptr, entry, currentUse});
        return;
    }
    const auto descriptions = entry.IsList() ? entry.Items() : std::vector{entry};
    for (std::size_t ordinal = 0; ordinal < descriptions.size(); ++ordinal) {
        // Say the template brought one such component and the list here has two: ordinal 0 finds
        // the template's, ordinal 1 finds none and attaches a second.
        Component* existing = NthOfType(object, *type, ordinal);
        assignments.push_back(
            {&object, existing ? existing : &object.Attach(*type), descriptions[ordinal], currentUse});
    }
}

void TreeBuilder::ChooseTransforms(SceneObject& object, bool parentHasRect) const {
    const bool needsRect =
        std::ranges::any_of(object.components, [](const auto& component) { return component->GetType().needsRect; });
    if (needsRect || (parentHasRect && !plainByChoice.contains(&object))) {
        object.Attach(TypeOf<RectTransform>());
    }
    // Parents go first, as a child follows what its parent ended up with; below an object that
    // stayed plain, no rect is inherited.
    for (const auto& child : object.children) ChooseTransforms(*child, object.GetTransform().AsRect() != nullptr);
}

// Fields are read last, when everything that they may refer to exists; a template's before those that override them.
void TreeBuilder::Finish(NameScope& scope) {
    // Comes before the assignments, which ask for each object's transform and must get the final
    // one.
    for (SceneObject* root : scope.roots) ChooseTransforms(*root, false);
    scope.isComplete = true;
    for (NameScope& templateScope : templateScopes) templateScope.isComplete = true;
    for (const Assignment& assignment : assignments) {
        Component* component = assignment.component ? assignment.component : &assignment.object->GetTransform();
        try {
            component->GetType().ReadFields(component, assignment.fields);
        } catch (const LocatedContentError& error) {
            // The catch blocks of the walk were left long ago, so the chain of uses is taken from
            // the assignment.
            FailWithin(assignment.use, error);
        }
    }
}

// Take a field in B, used in A, used in the scene: the error is widened by B's place in A, then by
// A's place in the scene, and thrown once no outer use is left.
void TreeBuilder::FailWithin(const Use* use, const LocatedContentError& error) {
    if (!use) throw error;
    try {
        use->name.FailWithin(error);
    } catch (const LocatedContentError& wider) {
        FailWithin(use->outer, wider);
    }
}

}  // namespace Engine
