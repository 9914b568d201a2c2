#include "import/PageTags.h"

#include "base/Exception.h"
#include "import/PageBounds.h"

#include <gumbo.h>

#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

TSpan SpanOf(const GumboStringPiece& piece, const char* text)
{
    const auto start = static_cast<std::size_t>(piece.data ? piece.data - text : 0);
    return {start, start + piece.length};
}

TTag TagOf(const GumboElement& element, const char* text)
{
    TTag tag;
    tag.Source = SpanOf(element.original_tag, text);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        if (!tag.Attributes.emplace(attribute->name, attribute->value).second) continue; // the first of a name counts
        tag.List.push_back({attribute->name, attribute->value});
        tag.Values.push_back(SpanOf(attribute->original_value, text));
    }
    return tag;
}

// Walks the tree without recursion, so that deeply nested markup cannot
// exhaust the stack.
void Collect(const GumboNode* root, const char* text, TPageTags& tags)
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
            tags.Maps.push_back({TagOf(element, text), {}, SpanOf(element.original_end_tag, text)});
            map = tags.Maps.size() - 1;
        } else if (element.tag == GUMBO_TAG_AREA) {
            (map == NoMap ? tags.LooseAreas : tags.Maps[map].Areas).push_back(TagOf(element, text));
        } else if (element.tag == GUMBO_TAG_IMG) {
            tags.Images.push_back(TagOf(element, text));
        } else if (element.tag == GUMBO_TAG_META && element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            tags.Metas.push_back(TagOf(element, text));
        }
        // Children in reverse, so that they come off the stack in document order.
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back({static_cast<const GumboNode*>(element.children.data[i]), map});
    }
}

// All the parser's memory, in one list, so that a parse given up half-way
// leaves nothing behind; and the parse's budget of memory and time, checked
// as it asks for memory, which it does for every tag and attribute.
struct TParseArena {
    struct Block {
        Block* previous;
        Block* next;
        std::size_t size;
        std::max_align_t data[1];
    };
    Block* blocks = nullptr;
    std::size_t used = 0;
    std::size_t calls = 0;
    std::chrono::steady_clock::time_point deadline;
    bool overTime = false, overMemory = false;
    std::jmp_buf giveUp;
};

constexpr std::size_t ParseMemory = 384 << 20;
constexpr std::chrono::milliseconds ParseTime(1500);

void* Allocate(void* userdata, size_t size)
{
    auto* arena = static_cast<TParseArena*>(userdata);
    if (++arena->calls % 256 == 0 && std::chrono::steady_clock::now() > arena->deadline) arena->overTime = true;
    if (arena->used + size > ParseMemory) arena->overMemory = true;
    auto* block = arena->overTime || arena->overMemory
                      ? nullptr
                      : static_cast<TParseArena::Block*>(std::malloc(offsetof(TParseArena::Block, data) + size));
    if (!block) {
        arena->overMemory = !arena->overTime;
        std::longjmp(arena->giveUp, 1); // back to Parse, past the parser's frames
    }
    block->size = size;
    block->previous = nullptr;
    block->next = arena->blocks;
    if (arena->blocks) arena->blocks->previous = block;
    arena->blocks = block;
    arena->used += size;
    return block->data;
}

void Deallocate(void* userdata, void* pointer)
{
    if (!pointer) return;
    auto* arena = static_cast<TParseArena*>(userdata);
    auto* block = reinterpret_cast<TParseArena::Block*>(static_cast<char*>(pointer) - offsetof(TParseArena::Block, data));
    (block->previous ? block->previous->next : arena->blocks) = block->next;
    if (block->next) block->next->previous = block->previous;
    arena->used -= block->size;
    std::free(block);
}

void FreeAll(TParseArena& arena)
{
    while (arena.blocks) Deallocate(&arena, arena.blocks->data);
}

// Runs the parser; null when it went past its budget. Holds no object with
// a destructor, since the allocator jumps back into it.
GumboOutput* Parse(const GumboOptions* options, std::string_view page, TParseArena* arena)
{
    if (setjmp(arena->giveUp)) return nullptr;
    return gumbo_parse_with_options(options, page.data(), page.size());
}

} // namespace

std::string TTag::Get(const std::string& name) const
{
    const auto found = Attributes.find(name);
    return found == Attributes.end() ? std::string() : found->second;
}

TPageTags ReadPageTags(std::string_view page, const std::string& name)
{
    CheckPageBounds(page, name);
    TParseArena arena;
    arena.deadline = std::chrono::steady_clock::now() + ParseTime;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = Allocate;
    options.deallocator = Deallocate;
    options.userdata = &arena;
    options.max_errors = 0; // each error keeps a copy of the open elements
    GumboOutput* output = Parse(&options, page, &arena);
    if (!output) {
        FreeAll(arena);
        throw Exception(name + (arena.overTime ? " takes longer than 1.5 s to read" : " needs more than 384 MB to read") +
                        ", more than this editor allows for a page.");
    }
    TPageTags tags;
    Collect(output->root, page.data(), tags);
    gumbo_destroy_output(&options, output);
    return tags;
}
