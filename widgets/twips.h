#pragma once

// The windows are laid out in twips, as they were drawn: 1440 to the inch,
// 15 to the pixel at 96 dots per inch.

#include <QRect>

inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
