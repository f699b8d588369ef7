/*
 * Scans the kernel's status lines for the resident size, leaving stoul to skip the padding and
 * stop at the unit.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <string>

size_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6));
    }
    return 0;
}
