// A picture in memory, read with GDI+ from a file of any format that it knows or from a bitmap resource.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Picture {
  SIZE size{};
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row from the top
};

// Nothing for a picture that is missing or damaged, or too large for a window or for a 32-bit process.
std::optional<Picture> ReadPictureFile(const std::wstring& path);
std::optional<Picture> ReadPictureResource(HINSTANCE module, UINT id);
