#pragma once

#include <memory>

#include "bench/measure.h"

class dtNavMesh;

/// The same load with nothing of ours: Box2D bodies for the walkers and the shots, a DetourCrowd walking the walkers
/// to the middle of the mesh, and a ray along every shot's step, as the game sweeps them.
class BareLoad {
public:
    BareLoad(const dtNavMesh& mesh, int enemies, int shots);
    ~BareLoad();

    /// Adds the CPU time of each step to `samples`.
    void Run(int steps, Samples* samples = nullptr);

private:
    class Moving;
    std::unique_ptr<Moving> m_moving;
};
