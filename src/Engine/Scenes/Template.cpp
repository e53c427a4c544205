/*
 * Wraps the tree that TreeBuilder makes from a named template file in an asset for copying.
 */
#include "Engine/Scenes/Template.h"

#include "Engine/Scenes/TreeBuilder.h"

namespace Engine {

std::shared_ptr<Template> Template::Load(AssetLibrary&, const std::string& name) {
    auto loaded = std::make_shared<Template>();
    loaded->root = TreeBuilder::BuildTemplate(name);
    return loaded;
}

}  // namespace Engine
