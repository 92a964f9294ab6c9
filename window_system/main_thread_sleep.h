// SPDX-License-Identifier: MIT
// Whether the program's main thread is asleep in one and the same wait, as another thread sees
// it (Linux).
#pragma once

#include <cstdint>
#include <optional>

/// If the main thread is asleep (waiting for something), the number of times it has gone to
/// sleep so far: the same number at two looks means it slept all along between them. Nothing
/// when it is running, or when the system does not tell.
std::optional<std::uint64_t> MainThreadSleeps();
