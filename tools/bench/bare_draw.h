#pragma once

#include <memory>
#include <span>

#include "bench/measure.h"
#include "platform/math.h"

struct Vertex;

/// The same quads with nothing of ours and nothing of SDL's renderer: one vertex buffer, a fixed index buffer and a
/// shader of two lines on an OpenGL context of its own, the whole frame in one draw. What any renderer of ours would
/// still pay the driver for them.
class BareDraw {
public:
    /// Throws `std::runtime_error` when there is no OpenGL to be had.
    explicit BareDraw(glm::ivec2 size);
    ~BareDraw();

    /// Adds the CPU time of handing over each frame to `samples`, from the clear to the flush.
    void Run(std::span<const Vertex> corners, int frames, Samples& samples);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};
