/*
 * Checks how a path is split into file name, base name and extension, and how the extension
 * decides the picture kind, with slash, backslash and colon all ending the folder part.
 */
#include "document/PathName.h"

#include <gtest/gtest.h>

namespace {

TEST(PathName, GraphicKindByExtension)
{
    // Case is ignored, but only .gif and .jpg count: .jpeg, .jpe and a trailing space give no
    // kind.
    const struct {
        const char* path;
        TGraphicKind kind;
    } cases[] = {
        {"photo.GIF", gkGIF},          {"PHOTO.Jpg", gkJPEG},           {"C:\\maps\\a.gif", gkGIF},
        {"/home/u/a.b.jpg", gkJPEG},   {"photo.jpeg", gkNone},          {"photo.jpe", gkNone},
        {"photo.bmp", gkNone},         {"photo", gkNone},               {"dir.gif/photo", gkNone},
        {"C:\\x.gif\\photo", gkNone},  {"c:photo.gif", gkGIF},          {"", gkNone},
        {"photo.gif ", gkNone},        {".gif", gkGIF},
    };
    for (const auto& c : cases) EXPECT_EQ(GraphicKind(c.path), c.kind) << c.path;
}

TEST(PathName, FileNamePartsAfterAnySeparator)
{
    EXPECT_EQ(FileNameOf("C:\\maps\\plan.gif"), "plan.gif");
    EXPECT_EQ(FileNameOf("/home/u/my pictures/plan.gif"), "plan.gif");
    EXPECT_EQ(FileNameOf("c:plan.gif"), "plan.gif");
    // Only the last extension is removed, so inner dots survive.
    EXPECT_EQ(FileNameWithoutExtension("/p/my.site.logo.gif"), "my.site.logo");
    EXPECT_EQ(FileNameWithoutExtension("/p/.gif"), "");
    EXPECT_EQ(FileNameWithoutExtension("/p.d/noext"), "noext");
    EXPECT_EQ(ExtensionOf("/p.d/noext"), "");
}

} // namespace
