/*
 * A small colour value whose arithmetic works on each channel by itself, opacity included. Nothing
 * is clamped, so a sum or a difference may leave the range from 0 to 1.
 */
#pragma once

/// Red, green, blue and opacity, each 0 to 1 and not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Opacity is scaled too: white times 0.5 is a grey that is half transparent.
    friend constexpr Color operator*(Color x, float k) { return x * Color{k, k, k, k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
/// What everything is outlined in.
inline constexpr Color kInk{0x16 / 255.0f, 0x12 / 255.0f, 0x26 / 255.0f, 1};
