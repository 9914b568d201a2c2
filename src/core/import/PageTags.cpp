#include "import/PageTags.h"

#include <gumbo.h>

#include <cstdint>
#include <memory>

namespace {

TTag TagOf(const GumboElement& element)
{
    TTag tag;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        tag.Attributes.emplace(attribute->name, attribute->value); // the first of a repeated name counts
    }
    return tag;
}

// Walks the tree without recursion, so that deeply nested markup cannot
// exhaust the stack.
void Collect(const GumboNode* root, TPageTags& tags)
{
    constexpr std::size_t NoMap = SIZE_MAX;
    struct Visit {
        const GumboNode* node;
        std::size_t map; // the index of the MAP the node lies in, or NoMap
    };
    std::vector<Visit> pending = {{root, NoMap}};
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        if (visit.node->type != GUMBO_NODE_ELEMENT && visit.node->type != GUMBO_NODE_TEMPLATE) continue;
        const GumboElement& element = visit.node->v.element;
        std::size_t map = visit.map;
        if (element.tag == GUMBO_TAG_MAP) {
            tags.Maps.push_back({TagOf(element), {}});
            map = tags.Maps.size() - 1;
        } else if (element.tag == GUMBO_TAG_AREA) {
            (map == NoMap ? tags.LooseAreas : tags.Maps[map].Areas).push_back(TagOf(element));
        } else if (element.tag == GUMBO_TAG_IMG) {
            tags.Images.push_back(TagOf(element));
        }
        // Children in reverse, so that they come off the stack in document order.
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back({static_cast<const GumboNode*>(element.children.data[i]), map});
    }
}

} // namespace

std::string TTag::Get(const std::string& name) const
{
    const auto found = Attributes.find(name);
    return found == Attributes.end() ? std::string() : found->second;
}

TPageTags ReadPageTags(std::string_view page)
{
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
        [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    TPageTags tags;
    Collect(output->root, tags);
    return tags;
}
