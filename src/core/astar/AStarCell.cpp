#include "astar/AStarCell.h"

// AStarCell is a plain value with inline accessors; this unit keeps the one-class-per-file layout.
