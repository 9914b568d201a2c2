/*
 * Stores the whole file in file_ before the subclass's ReadHeader runs; a failed read throws
 * before the assignment, so the earlier bytes stay.
 */
#include "editor/Graphic.h"

#include "editor/PictureFile.h"

void TGraphic::LoadFromFile(const std::string& path)
{
    file_ = ReadPictureFile(path);
    ReadHeader();
}
