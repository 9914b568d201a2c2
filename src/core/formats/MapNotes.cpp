/*
 * Builds the shared note sentences as translatable templates with their arguments kept apart. An
 * argument may itself be a TMessage, so a sentence from one of the other functions can be nested
 * as `what` in RegionNote.
 */
#include "formats/MapNotes.h"

#include "base/Translatable.h"

#include <utility>

TMessage RegionNote(std::int32_t region, TMessage what)
{
    // Zero has a template of its own, without a number to fill in.
    if (region == 0) return {TRANSLATABLE("TMessage", "default: %1"), {std::move(what)}};
    return {TRANSLATABLE("TMessage", "region %1: %2"), {region, std::move(what)}};
}

TMessage CutNote(TMessage what, std::size_t capacity, std::size_t kept)
{
    return {TRANSLATABLE("TMessage", "%1 is longer than the %2 bytes a map holds; it was cut to %3."),
            {std::move(what), capacity, kept}};
}

TMessage FrameNote(const std::string& frame)
{
    return {TRANSLATABLE("TMessage", "its target frame \"%1\" cannot be written in this format; its link opens where "
                                     "the picture is shown."),
            {frame}};
}

TMessage TextLeftOutNote(TMessage whose, const std::string& text)
{
    return {TRANSLATABLE("TMessage", "%1 \"%2\" cannot be written in this format; it was left out."),
            {std::move(whose), text}};
}
