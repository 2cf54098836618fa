#pragma once

#include "platform/graphics/listed.h"

/// Makes the drawables below it sort as one figure, by this object's y, and among themselves by their order.
class SortGroup : public Listed<SortGroup> {};
