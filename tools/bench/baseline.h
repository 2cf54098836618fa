#pragma once

#include "bench/measure.h"

class dtNavMesh;

/// The same load with nothing of ours: Box2D bodies for the walkers and the shots, a DetourCrowd walking the walkers
/// to the middle of the mesh, and a ray along every shot's step, as the game sweeps them. Returns the CPU time of each
/// measured step.
Samples RunBareLoad(const dtNavMesh& mesh, int enemies, int shots, int warm_up_steps, int steps);
