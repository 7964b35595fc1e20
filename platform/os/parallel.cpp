/*
 * Shares items through an atomic counter, so a thread that finishes early takes the next index.
 */
#include "platform/os/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace plat {

void ParallelFor(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    // hardware_concurrency may report 0, hence the floor of one; 3 items get at most 3 threads.
    const int threads = std::min({count, 8, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))});
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(run);
    run();
    for (std::thread& h : helpers) h.join();
}

}  // namespace plat
