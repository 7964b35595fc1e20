#pragma once
// Work that splits into independent items (decoding several pictures) done
// on a few threads at once. The calling thread takes part and the call
// returns when every item is done, so the threads never outlive it and
// nothing outside platform/ sees them.
#include <functional>

namespace plat {

// Runs work(i) for every i in [0, count), on up to as many threads as the
// CPU has (at most eight), in no particular order.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace plat
