// The groups of measurements that mahjong-bench runs, and the rows of the summary that it prints after them.
#pragma once

#include <string>

namespace bench {

void addReadyListBenchmarks();
/// The client in this process, at the fullest table and through real hands.
void addTableBenchmarks();
/// The client's programs, started as a player starts them. They are looked for beside this one.
void addProcessBenchmarks();

/// A row of the summary. The floor is what the client is measured against, or empty for a plain limit; the limit
/// applies to the client's figure over the floor's (a ratio), to their difference, or to the client's figure alone.
struct Comparison {
    enum class Kind { Ratio, Difference, Absolute };
    std::string what;
    std::string client; ///< The name of a benchmark, or of a counter after a slash: "Memory/Client:resident_MB".
    std::string floor;
    Kind kind;
    double limit;
    std::string unit;
};

void compare(Comparison row);

} // namespace bench
