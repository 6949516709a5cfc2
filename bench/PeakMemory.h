// The resident-memory high-water mark of this process, reset before a timed case so that each
// case reports its own peak even when several run in one process (Linux /proc).
#pragma once

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace quoin::bench {

/// Kilobytes of the /proc/self/status line `field` ("VmHWM", "VmRSS"); 0 when it cannot be read.
inline std::int64_t StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

/// Hands the heap's free pages back and lowers the high-water mark to the present resident size;
/// false when the kernel refuses, in which case the peak read afterwards is the process's
/// whole-life peak.
inline bool ResetPeakResident() {
  malloc_trim(0);
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

inline double PeakResidentMegabytes() {
  return static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0;
}

inline double ResidentMegabytes() {
  return static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0;
}

}  // namespace quoin::bench
