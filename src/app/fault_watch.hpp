#pragma once

#include "engine/core/scope.hpp"

#include <set>

namespace plotmere {

struct Foundation;

/// Counts uncaught errors and low-memory warnings in the record, and reports each distinct error once.
class FaultWatch {
public:
    explicit FaultWatch(Foundation& base);
    ~FaultWatch();

    /// Until the record is in use, faults are survived but neither counted nor reported.
    void startReporting() { isReporting = true; }
    /// The distinct errors of this run, by their beginnings.
    const std::set<std::string>& uncaughtErrors() const { return seen; }

private:
    bool onUncaughtError(const engine::UncaughtError& error);
    void onLowMemory();

    Foundation& base;
    bool isReporting = false;
    std::set<std::string> seen;
    engine::Scope scope;
};

} // namespace plotmere
