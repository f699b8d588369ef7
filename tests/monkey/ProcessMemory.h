#pragma once
// The process's resident memory, as the kernel reports it.

#include <cstddef>

// VmRSS from /proc/self/status, in kilobytes; 0 when it cannot be read.
size_t ResidentKilobytes();
