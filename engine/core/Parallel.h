// Work spread over a few threads, for start-up jobs that share nothing (drawing pictures, making
// sounds). The caller waits until every job is done.
#pragma once

#include <functional>

namespace engine {

// Runs work(0) .. work(count - 1), each once, on up to `threads` threads (0: as many as the machine
// has cores, at most eight); the calling thread takes jobs too. Jobs start in index order, so put the
// longest first.
void ParallelFor(int count, const std::function<void(int)>& work, int threads = 0);

}  // namespace engine
