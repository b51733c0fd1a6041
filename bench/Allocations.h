// How many times the process took memory from the heap through `new`: ours and the peers' C++
// libraries. The C libraries' own mallocs (the rasteriser's, HarfBuzz's) are not counted.
#pragma once

#include <cstddef>

namespace bench {

std::size_t heapAllocations();

}  // namespace bench
