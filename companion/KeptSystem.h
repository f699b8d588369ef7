#pragma once
// The system typed on the companion's window, and the practice chain, kept in the user's settings
// (QSettings, "Kelvano/Kelvano_Act") as it is typed, so that Escape, closing
// the window or a crash lose nothing: the window reads it back when it
// opens, and «Очистити» empties it as it empties the window. Each store is
// written at once and atomically (QSettings writes a new file and renames
// it), so a kill never leaves half a system.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QSettings>

#include "companion/linalg/Work.h"

// The companion's own settings: the window's place and the kept system.
inline QSettings CompanionSettings() { return QSettings(QStringLiteral("Kelvano"), QStringLiteral("Kelvano_Act")); }

struct KeptSystem {
    int equations = 2;
    int unknowns = 2;
    // Every cell and field, shown or not, as the window holds them (Windows-1251).
    std::array<std::array<std::string, linalg::kLargestSize>, linalg::kLargestSize> cells{};  // [row][column]
    std::array<std::string, linalg::kLargestSize> fields{};
    friend bool operator==(const KeptSystem&, const KeptSystem&) = default;
};

void StoreSystem(const KeptSystem& system);
// The system last stored; nothing when none was, or what is stored is not one.
std::optional<KeptSystem> StoredSystem();

// The practice chain: the matrix it started from (entries as exact texts,
// "-3/4"), its shape (linalg::PracticeShape) and the steps in force as the
// reports write them ("R2 − 3R1 → R2"), stored after every step.
struct KeptChain {
    int shape = 0;
    std::vector<std::vector<std::string>> start;
    std::vector<std::string> operations;
    friend bool operator==(const KeptChain&, const KeptChain&) = default;
};

void StoreChain(const KeptChain& chain);
// The chain last stored; nothing when none was or what is stored is not one.
std::optional<KeptChain> StoredChain();
