#include "import/PageTags.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "import/PageBounds.h"

#include <gumbo.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// gumbo reads the control characters of a page's text as U+FFFD, where
// the HTML standard keeps them. They pass through it as private-use
// characters of plane 15, U+F0001 to U+F009F, and are put back after, in
// the values read and in the places found; a page that holds such
// characters itself keeps gumbo's reading.
class TShieldedPage {
public:
    explicit TShieldedPage(std::string_view page) : shielded_(!HoldsShieldCharacters(page))
    {
        if (!shielded_) {
            text_ = page;
            return;
        }
        text_.reserve(page.size());
        for (std::size_t i = 0; i < page.size(); ++i) {
            const auto byte = static_cast<unsigned char>(page[i]);
            const auto next = i + 1 < page.size() ? static_cast<unsigned char>(page[i + 1]) : 0;
            if (byte < 0x80 && IsShielded(byte)) {
                Shield(byte, 1);
            } else if (byte == 0xC2 && next >= 0x80 && IsShielded(next)) {
                Shield(next, 2);
                ++i;
            } else {
                text_ += page[i];
            }
        }
    }

    // What gumbo reads.
    std::string_view Text() const { return text_; }

    // Where a place in Text() lies in the page.
    std::size_t InPage(std::size_t at) const
    {
        const auto after = std::upper_bound(grown_.begin(), grown_.end(), at,
                                            [](std::size_t a, const TGrowth& g) { return a < g.After; });
        return at - (after == grown_.begin() ? 0 : (after - 1)->Total);
    }

    TSpan SpanOf(const GumboStringPiece& piece) const
    {
        const auto start = static_cast<std::size_t>(piece.data ? piece.data - text_.data() : 0);
        return {InPage(start), InPage(start + piece.length)};
    }

    // A value gumbo read, its control characters put back.
    std::string Value(std::string_view value) const
    {
        if (!shielded_) return std::string(value);
        std::string text;
        text.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value.substr(i).starts_with(Lead) && i + 3 < value.size()) {
                const std::uint32_t point = (static_cast<unsigned char>(value[i + 2]) & 0x3F) << 6 |
                                            (static_cast<unsigned char>(value[i + 3]) & 0x3F);
                if (IsShielded(point)) {
                    if (point >= 0x80) text += '\xC2';
                    text += static_cast<char>(point);
                    i += 3;
                    continue;
                }
            }
            text += value[i];
        }
        return text;
    }

private:
    static constexpr std::string_view Lead = "\xF3\xB0";

    static bool IsShielded(std::uint32_t point)
    {
        return (point >= 0x01 && point <= 0x08) || point == 0x0B || (point >= 0x0E && point <= 0x1F) ||
               (point >= 0x7F && point <= 0x9F);
    }

    static bool HoldsShieldCharacters(std::string_view page)
    {
        for (std::size_t at = page.find(Lead); at != std::string_view::npos; at = page.find(Lead, at + 1))
            if (at + 2 < page.size() && (static_cast<unsigned char>(page[at + 2]) & 0xFC) == 0x80) return true;
        return false;
    }

    // U+F0000 and the code point, in place of the `bytes` the character took.
    void Shield(std::uint32_t point, std::size_t bytes)
    {
        text_ += Lead;
        text_ += static_cast<char>(0x80 | (point >> 6));
        text_ += static_cast<char>(0x80 | (point & 0x3F));
        const std::size_t total = (grown_.empty() ? 0 : grown_.back().Total) + 4 - bytes;
        grown_.push_back({text_.size(), total});
    }

    // From `After` on in the text, it is `Total` bytes longer than the page.
    struct TGrowth {
        std::size_t After;
        std::size_t Total;
    };
    bool shielded_;
    std::string text_;
    std::vector<TGrowth> grown_;
};

TTag TagOf(const GumboElement& element, const TShieldedPage& page)
{
    TTag tag;
    tag.Source = page.SpanOf(element.original_tag);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        if (tag.Has(attribute->name)) continue; // the first of a name counts
        tag.List.push_back({attribute->name, page.Value(attribute->value)});
        tag.Values.push_back(page.SpanOf(attribute->original_value));
        tag.Names.push_back(page.SpanOf(attribute->original_name));
    }
    return tag;
}

// Walks the tree without recursion, so that deeply nested markup cannot
// exhaust the stack.
void Collect(const GumboNode* root, const TShieldedPage& page, TPageTags& tags)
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
            tags.Maps.push_back({TagOf(element, page), {}, page.SpanOf(element.original_end_tag)});
            map = tags.Maps.size() - 1;
        } else if (element.tag == GUMBO_TAG_AREA) {
            (map == NoMap ? tags.LooseAreas : tags.Maps[map].Areas).push_back(TagOf(element, page));
        } else if (element.tag == GUMBO_TAG_IMG) {
            tags.Images.push_back(TagOf(element, page));
        } else if (element.tag == GUMBO_TAG_META && element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            tags.Metas.push_back(TagOf(element, page));
        } else if (element.tag == GUMBO_TAG_HTML && element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            tags.Lang = TagOf(element, page).Get("lang");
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

const TAttribute* TTag::Find(const std::string& name) const
{
    const auto found = std::find_if(List.begin(), List.end(), [&](const TAttribute& a) { return a.Name == name; });
    return found == List.end() ? nullptr : &*found;
}

std::string TTag::Get(const std::string& name) const
{
    const TAttribute* found = Find(name);
    return found ? found->Value : std::string();
}

TPageTags ReadPageTags(std::string_view page, const TMessage& name)
{
    CheckPageBounds(page, name);
    TParseArena arena;
    arena.deadline = std::chrono::steady_clock::now() + ParseTime;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = Allocate;
    options.deallocator = Deallocate;
    options.userdata = &arena;
    options.max_errors = 0; // each error keeps a copy of the open elements
    const TShieldedPage shielded(page);
    GumboOutput* output = Parse(&options, shielded.Text(), &arena);
    if (!output) {
        FreeAll(arena);
        if (arena.overTime)
            throw Exception({TRANSLATABLE("TMessage", "%1 takes longer than 1.5 s to read, more than this editor allows "
                                                      "for a page."),
                             {name}});
        throw Exception({TRANSLATABLE("TMessage", "%1 needs more than %2 MB to read, more than this editor allows for a page."),
                         {name, ParseMemory >> 20}});
    }
    TPageTags tags;
    Collect(output->root, shielded, tags);
    gumbo_destroy_output(&options, output);
    return tags;
}
