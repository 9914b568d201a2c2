#include "picture/Graphic.h"

void TGraphic::LoadFromBytes(std::vector<std::uint8_t> bytes)
{
    file_ = std::move(bytes);
    ReadHeader();
}
