#pragma once
// Points and rectangles in pixels. A rectangle's right and bottom edges are exclusive:
// a work area of 1024 pixels starting at 0 has right == 1024.

struct WPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WPoint&, const WPoint&) = default;
};

struct WRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int GetWidth() const { return right - left; }
    int GetHeight() const { return bottom - top; }
    friend bool operator==(const WRect&, const WRect&) = default;
};
